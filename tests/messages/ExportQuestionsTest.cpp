/*
 * Checks the question asked before an export that would include hidden events. One table goes
 * through export kinds with the opening, advice and height each must give, the other checks the
 * title on both sides of a density limit. Each row queues one answer, calls
 * askExportPrivateDetails and reads the last recorded box.
 */
#include "messages/ExportQuestions.h"

#include "HintTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ExportQuestions : public HintTest {};

bool mentions(const std::string& i_text, const std::string& i_part)
{
    return i_text.find(i_part) != std::string::npos;
}

}  // namespace

// The export of all events names itself and tells the user not to use it; the others offer to
// cancel. Where hidden events may lie depends on the kind.
TEST_F(ExportQuestions, PrivateDetailsQuestionByExportKind)
{
    struct Case {
        // Picks the wording: 0 and 3 speak of shown events, 1 of all events.
        int trigger;
        bool inShownPeriod;
        std::string opening;
        std::string advice;
        int height;
    };
    const std::string cancelAdvice = w1252("dann wählen Sie \"Export abbrechen\", deaktivieren Sie dann die Anzeige"_w1252);
    // With kind 0 the second argument alone changes the opening: false adds that hidden events are
    // exported only if they lie in the current view, true states it without that condition. Kind 1
    // has other advice and expects a height of 685 instead of 620.
    const Case cases[] = {
        {0, false,
         w1252("Sie möchten angezeigte Events exportieren, aber Sie haben die Anzeige verborgener Events aktiviert. "
               "Damit würden auch verborgene Events mit exportiert, sofern sich solche im Zeitraum der aktuellen "
               "Bildschirmansicht befinden.\n\n"_w1252),
         cancelAdvice, 620},
        {0, true, w1252("Sie möchten angezeigte Events exportieren, aber Sie haben die Anzeige verborgener Events "
                        "aktiviert. Damit würden auch verborgene Events mit exportiert.\n\n"_w1252),
         cancelAdvice, 620},
        {1, false,
         w1252("Sie möchten alle insgesamt vorhandenen Events exportieren, aber es gibt verborgene Events unter den "
               "vorhandenen Events. Damit würden auch verborgene Events mit exportiert.\n\n"_w1252),
         w1252("dann dürfen Sie die Funktion \"Export aller Events insgesamt\" nicht nutzen."_w1252), 685},
        {3, false,
         w1252("Sie möchten angezeigte Events exportieren, aber Sie haben die Anzeige verborgener Events aktiviert. "
               "Damit würden auch verborgene Events mit exportiert, sofern sich solche in dem von Ihnen gewählten "
               "Anzeigezeitraum befinden.\n\n"_w1252),
         cancelAdvice, 620},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // The code of the third button must come back unchanged as the result.
        queue({BUTTON3_MBRESULT});
        EXPECT_EQ(askExportPrivateDetails(c.trigger, c.inShownPeriod), BUTTON3_MBRESULT);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.text.rfind(c.opening, 0), 0u);
        EXPECT_TRUE(mentions(box.text, c.advice));
        EXPECT_EQ(box.height, c.height);
        EXPECT_TRUE(box.keepButton3Height);
    }
}

// A dense screen leaves the warning line out of the title.
TEST_F(ExportQuestions, PrivateDetailsTitleByDensity)
{
    const std::string question = theStringMgr().getStr(160);
    // 155 is the last density with the warning line, 156 the first without; the question itself,
    // string 160, stays in both titles.
    const std::pair<int, std::string> cases[] = {
        {155, "  " + std::string(theStringMgr().getStr(159)) + "  " + question}, {156, "  " + question}};
    for (const auto& [dpi, title] : cases) {
        screenDpiX = dpi;
        queue({IDYES_MBRESULT});
        askExportPrivateDetails(2, false);
        EXPECT_EQ(boxes.shown().back().title, title) << dpi;
    }
}
