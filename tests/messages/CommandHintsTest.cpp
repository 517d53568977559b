/*
 * Tests two hints for commands: the text on the ways to enter a new event, whose blank lines
 * depend on screen height and font sizes, and the question before a time zone note is deleted. The
 * question takes its answer from a queue, and a tick in it can switch off
 * CfgVars::doShowDelTzHint, after which no box appears.
 */
#include "messages/CommandHints.h"

#include "HintTestSupport.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CommandHints : public HintTest {};

bool contains(const std::string& i_text, const std::string& i_part)
{
    return i_text.find(i_part) != std::string::npos;
}

}  // namespace

TEST_F(CommandHints, NewEventWaysLeaveBlankLinesWhereTheScreenHasRoom)
{
    struct Case {
        int screenHeight;
        int msgFont;
        int displayFont;
        bool blankBetweenWays;
        bool blankBeforeListView;
    };
    // With message font 16, the ways are set apart at height 800 but not at 799, where font 15 is
    // needed. The list view gets its blank line at 900 with display font 17, and at 899 with 16.
    const Case cases[] = {
        {799, 16, 17, false, false}, {799, 15, 17, true, false}, {800, 16, 17, true, false},
        {899, 20, 16, true, true},   {900, 20, 17, true, true},  {1080, 12, 12, true, true},
    };
    for (const Case& c : cases) {
        const std::string text = newEventInputWaysText(c.screenHeight, c.msgFont, c.displayFont);
        const std::string trace =
            std::to_string(c.screenHeight) + "/" + std::to_string(c.msgFont) + "/" + std::to_string(c.displayFont);
        for (const char* way : {"\n2. ", "\n3. ", "\n4. ", "\n5. "})
            EXPECT_EQ(contains(text, std::string(".\n") + way), c.blankBetweenWays) << trace << way;
        // The form with and the form without the blank line are both searched for, so a changed
        // wording fails here and cannot pass as a missing blank line.
        EXPECT_EQ(contains(text, "links.\n\nIn der LISTENANSICHT"), c.blankBeforeListView) << trace;
        EXPECT_EQ(contains(text, "links.\nIn der LISTENANSICHT"), !c.blankBeforeListView) << trace;
    }
}

TEST_F(CommandHints, TimeZoneNoteTickStaysOnlyWhenTheNoteIsDeleted)
{
    struct Case {
        ScriptedAnswer answer;
        bool deleted;
        bool hintAfter;
    };
    // A tick given with No, or with an empty answer, is dropped: the hint stays on.
    const Case cases[] = {
        {{IDNO_MBRESULT, true}, false, true},
        {{{}, true}, false, true},
        {{IDYES_MBRESULT, true}, true, false},
        {{IDYES_MBRESULT, false}, true, true},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because a confirmed deletion with the tick switches it off.
        CfgVars::doShowDelTzHint = true;
        queue(c.answer);
        EXPECT_EQ(confirmDelOrigTimeZoneNote(), c.deleted) << c.answer.code;
        EXPECT_EQ(CfgVars::doShowDelTzHint, c.hintAfter) << c.answer.code;
    }
    CfgVars::doShowDelTzHint = false;
    const std::size_t shown = boxes.shown().size();
    EXPECT_TRUE(confirmDelOrigTimeZoneNote()) << "switched off: deleted without asking";
    EXPECT_EQ(boxes.shown().size(), shown);
}
