#include "messages/StartupHints.h"

#include "HintTestSupport.h"
#include "messages/CalFileStartNotices.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/Utf8Conv.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ReadOnlyDataMode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class StartupHints : public HintTest {};

// The HTML help beside the sources, as the build puts it beside the program (UTF-8).
std::string helpHtml()
{
    std::ifstream in(std::filesystem::path(ZANDREL_TEST_DATA_DIR) / "../../help/Zandrel-Hilfe-de.html",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The hint on the protection of the calendar file sends the user to a chapter of the help by its
// title: the help has that chapter.
TEST_F(StartupHints, TheProtectionHintNamesAChapterOfTheHelp)
{
    showCalFileCheckHintOnInit();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& text = boxes.shown()[0].text;
    const std::string mark = "im Kapitel \"";
    const std::size_t start = text.find(mark);
    ASSERT_NE(start, std::string::npos) << text;
    const std::size_t titleStart = start + mark.size();
    const std::string title = text.substr(titleStart, text.find('"', titleStart) - titleStart);
    EXPECT_EQ(title, "Sicherheitsmaßnahmen zum Schutz Ihrer aktiven Kalenderdatei"_w1252);

    const std::string help = helpHtml();
    ASSERT_FALSE(help.empty());
    EXPECT_NE(help.find(">" + cp1252ToUtf8Plain(title) + "</h2>"), std::string::npos);
}

// 200 % (192) is the limit of a standard screen, 250 % (240) that of a screen of 130 pixels per
// inch or more.
TEST_F(StartupHints, ScalingHintAboveTheLimitOfTheScreen)
{
    struct Case {
        int dpiX;
        int ppi;
        bool outOfRange;
    };
    const Case cases[] = {
        {192, 96, false}, {193, 96, true},  {192, 129, false}, {193, 129, true},
        {193, 130, false}, {240, 130, false}, {241, 130, true}, {241, 200, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWindowsScalingOutOfRange(c.dpiX, c.ppi), c.outOfRange) << c.dpiX << " dpi, " << c.ppi << " ppi";

    desktopScalingDpi = 241;
    boxes.queueAnswer(IDYES_MBRESULT);
    showWindowsScalingOutOfRangeHint();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Bildschirmskalierung von 251% außerhalb des akzeptablen Bereichs"_w1252);
    EXPECT_EQ(boxes.shown()[0].text.rfind("Ihre Bildschirmskalierung von 251%, ", 0), 0u);
    EXPECT_EQ(windowsScalingPercent(120), 125);
}

TEST_F(StartupHints, UpgradeNoticeOnlyWhenCrossingVersion1721)
{
    struct Case {
        int previous;
        int running;
        bool due;
    };
    const Case cases[] = {{1720, 1721, true}, {1721, 1721, false}, {1721, 1800, false}, {1650, 1765, true},
                          {1720, 1720, false}};
    for (const Case& c : cases)
        EXPECT_EQ(isUpgradeNotice1721Due(c.previous, c.running), c.due) << c.previous << " -> " << c.running;
}

TEST_F(StartupHints, DemoOfferForAnAlmostEmptyCalendarAtAFirstStart)
{
    struct Case {
        const char* what;
        bool settingsFileRead;
        int numEvents;
        bool hasDemoEvents;
        bool due;
    };
    const Case cases[] = {
        {"4 events", false, 4, false, true},
        {"5 events", false, 5, false, false},
        {"a settings file read", true, 4, false, false},
        {"demo events present", false, 0, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDemoEventsOfferDue(c.settingsFileRead, c.numEvents, c.hasDemoEvents), c.due) << c.what;
}

// Only "  NEIN  " keeps the calendar as it is; the box cannot be closed otherwise, but whatever
// ends it inserts.
TEST_F(StartupHints, EveryAnswerButNoInsertsTheDemoEvents)
{
    struct Case {
        ScriptedAnswer answer;
        int insertions;
    };
    const Case cases[] = {{{IDNO_MBRESULT}, 0}, {{IDYES_MBRESULT}, 1}, {{}, 1}};
    for (const Case& c : cases) {
        int insertions = 0;
        queue(c.answer);
        askAddDemoEvents([&insertions] { ++insertions; });
        EXPECT_EQ(insertions, c.insertions) << "answer " << c.answer.code;
    }
}

TEST_F(StartupHints, ReadOnlyStartByTheAnswerSequence)
{
    struct Case {
        const char* what;
        std::vector<ScriptedAnswer> answers;
        bool readOnlyBefore;
        bool readOnlyAfter;
    };
    const Case cases[] = {
        {"read-only at once", {{IDYES_MBRESULT}}, false, true},
        {"normal start twice", {{IDNO_MBRESULT}, {IDNO_MBRESULT}}, false, false},
        // The mode a foreign lock set on opening stays: a normal start must not write over the
        // other copy's file.
        {"normal start twice, the file locked elsewhere", {{IDNO_MBRESULT}, {IDNO_MBRESULT}}, true, true},
        {"normal, then read-only", {{IDNO_MBRESULT}, {IDYES_MBRESULT}}, false, true},
    };
    for (const Case& c : cases) {
        isReadOnlyDataMode = c.readOnlyBefore;
        const std::size_t shownBefore = boxes.shown().size();
        for (const ScriptedAnswer& answer : c.answers)
            queue(answer);
        askReadOnlyStartForNewerDataFormat();
        EXPECT_EQ(isReadOnlyDataMode.load(), c.readOnlyAfter) << c.what;
        EXPECT_EQ(boxes.shown().size() - shownBefore, c.answers.size()) << c.what;
    }
}

// Each reason for the mode gives its own notice; only a newer data format names the data format,
// and only the lock's reasons the lock file.
TEST_F(StartupHints, ReadOnlyNoticeNamesWhyTheModeIsOn)
{
    const StringMgr& texts = theStringMgr();
    const struct {
        ReadOnlyReason reason;
        std::string textStart;
        bool namesLock;
    } cases[] = {
        {ReadOnlyReason::notWritable,
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei nicht geschrieben werden kann: ",
         false},
        {ReadOnlyReason::lockTakenOver,
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da ein anderes Zandrel-Programm die Lock-Datei", true},
        {ReadOnlyReason::newerDataFormat, std::string(texts.getStr(834)) + texts.getStr(836), false},
        {ReadOnlyReason::loadedInPart,
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei beim \xD6""ffnen nicht vollst\xE4ndig "
         "\xFC""bernommen werden konnte. Damit keine ihrer Daten verloren gehen, werden neue Eintr\xE4ge und "
         "\xC4nderungen an Events in dieser Sitzung NICHT in die Kalenderdatei gespeichert.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textStart);
        enterReadOnlyDataMode(c.reason);
        queue({IDYES_MBRESULT});
        showReadOnlyModeNotice();
        isReadOnlyDataMode = false;
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().title, texts.getStr(835));
        EXPECT_TRUE(boxes.shown().back().text.starts_with(c.textStart)) << boxes.shown().back().text;
        const bool isNewerFormat = c.reason == ReadOnlyReason::newerDataFormat;
        EXPECT_EQ(boxes.shown().back().text.find("neueres Datenformat") != std::string::npos, isNewerFormat);
        EXPECT_EQ(boxes.shown().back().text.find("Lock-Datei") != std::string::npos, c.namesLock);
    }
}

TEST_F(StartupHints, ReadOnlyNoticeOnlyInReadOnlyMode)
{
    isReadOnlyDataMode = false;
    EXPECT_EQ(showReadOnlyModeNotice(), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

// The question about a kept copy while another calendar is open names the calendar found for it as
// the one the copy was kept from only where it is: where the copy's record names another, the one
// found is the calendar its events go into, and the box says so once.
TEST_F(StartupHints, KeptCopyQuestionNamesTheFoundCalendarForWhatItIs)
{
    const std::string keptFrom = "Von dieser Kalenderdatei wurde die Kopie aufbewahrt";
    const std::string goesInto = "Diese Kalenderdatei, in die die Events der Kopie kommen, ist nicht die "
                                 "ge\xF6""ffnete Kalenderdatei\n\n/home/ich/Offen.qzv\n\nZandrel \xF6""ffnet dazu die "
                                 "Kalenderdatei gleichen Namens. ";
    const struct {
        const char* what;
        KeptCopyCalendar calendar;
        bool isKeptFrom;
    } cases[] = {
        {"the recorded calendar", {"/home/ich/Zandrel.qzv", "Zandrel.qzv", "", false}, true},
        {"a calendar not on this computer", {"/home/ich/Zandrel.qzv", "Zandrel.qzv", "/mnt/alt/Zandrel.qzv", true},
         false},
        {"another user's calendar", {"/home/ich/Zandrel.qzv", "Zandrel.qzv", "/home/du/Zandrel.qzv", false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto ask : {&askHowToOpenKeptAfterTakeOver, &askTakeInKeptCopyLeftUnnamed}) {
            queue({IDCANCEL_MBRESULT});
            ask("/home/ich/Sicherungen-dauerhaft/Kopie.qzv", c.calendar, "/home/ich/Offen.qzv");
            const std::string& text = boxes.shown().back().text;
            EXPECT_EQ(text.find(keptFrom) != std::string::npos, c.isKeptFrom) << text;
            EXPECT_EQ(text.find(goesInto) != std::string::npos, !c.isKeptFrom) << text;
        }
    }
}
