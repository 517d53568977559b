/*
 * Checks the calendar file object and the helpers around it: the import notice limit that making a
 * file sets from the screen height, the box for a file that cannot be opened, the cutting of
 * overlong event texts and the report on them. The limit and the counters of cut texts are
 * globals, so one test puts the limit back when it ends and another checks that the report clears
 * the counters. Boxes go to a scripted presenter that records them and takes queued answers.
 */
#include "fileformats/EventFile.h"

#include "common/FileBytes.h"
#include "common/FixedScreenInfo.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "fileformats/FileFormatsTestSupport.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EventFileTest, EachFileMadeTakesTheNoticeListLimitFromTheScreenAsItIsNow)
{
    const RestoreOnExit<int> restoreLimit(importNoticeListLimit);
    // The heights stand on both sides of each step: 1400 still gives 8 and 1399 gives 6, 1200
    // gives 6 and 1199 gives 4, 1080 gives 4 and 1079 gives 3.
    const struct {
        int height;
        int limit;
    } cases[] = {{1440, 8}, {1400, 8}, {1399, 6}, {1200, 6}, {1199, 4}, {1080, 4}, {1079, 3}};
    ScopedTempDir tempDir;
    // A screen that changes between two files counts for the later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        platform::ScreenFacts facts;
        facts.heightPx = c.height;
        FixedScreenInfo screen(facts);
        // The constructor sets the limit, so the screen has to be in place before it.
        JsonFile file(fromFsPath(tempDir / "x.qzv"), OUT_FDIR, false);
        EXPECT_EQ(importNoticeListLimit, c.limit);
    }
}

TEST(EventFileTest, OpenFailureIsShownOnlyWhenAsked)
{
    ScopedTempDir tempDir;
    ScriptedMsgBoxPresenter boxes;
    {
        JsonFile quiet(fromFsPath(tempDir / "missing.qzv"), IN_FDIR, false);
        EXPECT_TRUE(quiet.hasOpenFailed);
    }
    EXPECT_TRUE(boxes.shown().empty());

    JsonFile reported(fromFsPath(tempDir / "missing.qzv"), IN_FDIR, true);
    EXPECT_TRUE(reported.hasOpenFailed);
    EXPECT_FALSE(reported.isOpen);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, std::string("Schreiben in Datei nicht möglich"_w1252));
    const std::string opening = "Die Datei \"" + fromFsPath(tempDir / "missing.qzv") +
                                std::string("\" konnte nicht zum Lesen geöffnet werden! "_w1252);
    // rfind from position 0 tests the beginning alone; what follows the opening is left free.
    EXPECT_EQ(boxes.shown()[0].text.rfind(opening, 0), 0u) << boxes.shown()[0].text;
}

TEST(EventFileTest, LimitEventTextLength)
{
    const std::string_view notice = " [CUT]";

    std::string exact(1000, 'a');
    EXPECT_FALSE(limitEventTextLength(exact, 1000, notice));
    EXPECT_EQ(exact.size(), 1000u);

    std::string longer(1001, 'a');
    EXPECT_TRUE(limitEventTextLength(longer, 1000, notice));
    EXPECT_EQ(longer, std::string(994, 'a') + " [CUT]");

    // The cut counts the text without its quote escapes and escapes it again.
    std::string quoted = std::string(8, '\\') + "\"" + std::string(10, 'b');
    // All eight backslashes count as the quote's escape, so the text has 11 characters. Four of
    // them and the notice's 6 make up the limit of 10, and the quote gets one backslash back.
    EXPECT_TRUE(limitEventTextLength(quoted, 10, notice));
    EXPECT_EQ(quoted, "\\\"bbb [CUT]");

    std::string tiny = "abcdefgh";
    // The notice alone would fill the limit of 6, so no cut is reported although the text has 8
    // characters.
    EXPECT_FALSE(limitEventTextLength(tiny, 6, notice));

    // The program's own notice is a text of the text store.
    std::string subject(1001, 'a');
    EXPECT_TRUE(limitEventTextLength(subject, 1000));
    EXPECT_FALSE(textLimitNotice().empty());
    EXPECT_EQ(subject, std::string(1000 - textLimitNotice().size(), 'a') + textLimitNotice());
}

TEST(EventFileTest, TextLengthReport)
{
    ScriptedMsgBoxPresenter boxes;
    EXPECT_EQ(showTextLengthLimitReport(0, ""), 0);
    EXPECT_TRUE(boxes.shown().empty());

    numJsonEventsTextLimited = 2;
    numIcalEventsTextLimited = 1;
    boxes.queueAnswer(6);
    showTextLengthLimitReport(1, "/home/u/backup/events.qzv");
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& text = boxes.shown()[0].text;
    EXPECT_EQ(text.rfind("Die Textfelder von 1 Event mussten", 0), 0u);
    // The path is split at its last slash into folder and file name.
    EXPECT_NE(text.find("im Verzeichnis:   /home/u/backup\nin der Datei:       events.qzv"), std::string::npos);
    EXPECT_EQ(boxes.shown()[0].width, 890);
    EXPECT_EQ(numJsonEventsTextLimited, 0);
    EXPECT_EQ(numIcalEventsTextLimited, 0);
}

}  // namespace
