// The start-up over calendar files as users have them: how a start ends for each outcome of the
// loading, and what the start-up does for a first start, an update and the previous run's end.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/FwApp.h"
#include "app/LastRunTimes.h"
#include "app/StartupProcedure.h"
#include "common/FakeNavPane.h"
#include "common/FileBytes.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SystemErrorText.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/CalendarBackups.h"
#include "store/CalendarLockFile.h"
#include "store/ChecksumFile.h"
#include "store/DocBase.h"
#include "views/ViewGlobals.h"
#include "settings/ScreenDetection.h"
#include "system/AutoStartEntry.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string fixtureCalendarText()
{
    std::ifstream file(ZANDREL_TEST_DATA_DIR "/views/calendar-2024.qzv", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string replaced(std::string i_text, const std::string& i_from, const std::string& i_to)
{
    i_text.replace(i_text.find(i_from), i_from.size(), i_to);
    return i_text;
}

// The fixture's calendar with only its first three events.
std::string threeEventCalendarText()
{
    const std::string calendar = fixtureCalendarText();
    std::size_t end = calendar.find("\"EVENT_DATA\":[");
    for (int line = 0; line < 4; ++line)
        end = calendar.find('\n', end) + 1;
    std::string cut = calendar.substr(0, end) + calendar.substr(calendar.rfind("  ]"));
    cut.erase(cut.rfind("},\r\n  ]") + 1, 1);
    return replaced(cut, "\"NUM_FILE_EVENTS\":\"24\"", "\"NUM_FILE_EVENTS\":\"3\"");
}

// Every file below i_folder with its bytes.
std::map<std::string, std::string> folderContents(const std::filesystem::path& i_folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(i_folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        contents[entry.path().string()] = bytes.str();
    }
    return contents;
}

class StartupTest : public MainWindowTest {
protected:
    StartupTest() { state.clock.setLocal(2024, 3, 27, 9, 30); }

    void writeCalendar(const std::string& i_text) const
    {
        std::ofstream(evDataFileFullPathStr, std::ios::binary) << i_text;
    }

    // A calendar folder of nothing but the calendar file of i_text (empty: a folder in the file's
    // place), and the answers to the boxes of the coming start.
    void prepareStart(const std::string& i_text, const std::vector<int>& i_answers)
    {
        std::filesystem::remove_all(calendarFolder());
        std::filesystem::create_directories(calendarFolder());
        if (i_text.empty())
            std::filesystem::create_directory(evDataFileFullPathStr);
        else
            writeCalendar(i_text);
        for (const int answer : i_answers)
            state.boxes.queueAnswer(answer);
    }

    // Whether a box of that title came after the first i_numBefore boxes.
    bool isShownSince(std::size_t i_numBefore, const std::string& i_title) const
    {
        return std::any_of(boxesShown().begin() + static_cast<std::ptrdiff_t>(i_numBefore), boxesShown().end(),
                           [&](const platform::MsgBoxDesc& i_box) { return i_box.title == i_title; });
    }

    bool anyBoxStartsWith(const std::string& i_start) const
    {
        for (const platform::MsgBoxDesc& box : boxesShown())
            if (box.text.starts_with(i_start) || box.title.starts_with(i_start))
                return true;
        return false;
    }
};

TEST_F(StartupTest, EachLoadOutcomeEndsOrContinuesTheStart)
{
    const std::string calendar = fixtureCalendarText();
    struct Case {
        const char* name;
        std::string fileText;  // empty: a folder stands in the file's place
        std::vector<int> answers;
        bool isStarted;
        int exitCode;
        bool isReadOnly;
        bool isClosed = false;  // started, but the calendar file closed after the load's warning
    };
    const std::vector<Case> cases{
        {"loaded", calendar, {}, true, 0, false},
        {"cut after its last entry", calendar.substr(0, calendar.rfind(']')), {}, true, 0, false, true},
        {"data error", replaced(calendar, "\"STYLE\":0", "\"STYLE\":1234567890123"), {}, false, 1, false},
        {"declined conversion", replaced(calendar, "\"DATA_FMT_VERS\":\"1.7\"", "\"DATA_FMT_VERS\":\"1.0\""),
         {IDYES_MBRESULT}, false, 0, false},
        // Not read-only: that mode and its notices belong to a newer data format. Nothing of it is
        // open, nor is its lock held.
        {"unreadable", "", {}, true, 0, false, true},
        {"newer format, read-only chosen", replaced(calendar, "\"DATA_FMT_VERS\":\"1.7\"", "\"DATA_FMT_VERS\":\"1.8\""),
         {IDYES_MBRESULT}, true, 0, true},
    };
    const std::string calendarPath = evDataFileFullPathStr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A closed calendar leaves no path behind.
        evDataFileFullPathStr = calendarPath;
        prepareStart(c.fileText, c.answers);
        const std::map<std::string, std::string> before = folderContents(calendarFolder());
        requestedProgramEnd.reset();
        isReadOnlyDataMode = false;
        const std::size_t shownBefore = boxesShown().size();

        auto app = std::make_unique<FwApp>();
        EXPECT_EQ(app->createMainWindow(), c.isStarted);
        EXPECT_EQ(isReadOnlyDataMode, c.isReadOnly);
        if (!c.isStarted) {
            EXPECT_EQ(requestedProgramEnd, c.exitCode);
            EXPECT_FALSE(viewsReady);
            app.reset();
            EXPECT_EQ(folderContents(calendarFolder()), before);
            continue;
        }
        EXPECT_FALSE(requestedProgramEnd);
        EXPECT_TRUE(viewsReady);
        const std::string title = app->getMainFrame()->windowTitle().toStdString();
        EXPECT_EQ(title.find(theStringMgr().getStr(833)) != std::string::npos, c.isReadOnly) << title;
        EXPECT_EQ(title.find("Keine Datei mit Eventdaten ge") != std::string::npos, c.isClosed) << title;
        const bool isUnread = c.fileText.empty();
        EXPECT_EQ(isShownSince(shownBefore, "Kalenderdatei besch\xE4" "digt"), c.isClosed && !isUnread);
        EXPECT_NE(lockFileExists(), c.isClosed);
        if (isUnread) {
            // The box says what holds: the system's reason, and that no calendar is open.
            ASSERT_EQ(boxesShown().size(), shownBefore + 1);
            const platform::MsgBoxDesc& box = boxesShown().back();
            EXPECT_EQ(box.title, "Kalenderdatei kann nicht gelesen werden");
            EXPECT_NE(box.text.find("\"" + systemErrorText(std::make_error_code(std::errc::is_a_directory)) + "\""),
                      std::string::npos)
                << box.text;
            EXPECT_TRUE(box.text.ends_with("\n\nEs ist keine Kalenderdatei ge\xF6" "ffnet. Bitte pr\xFC" "fen Sie die "
                                           "Zugriffsrechte oder die Verbindung zum Laufwerk und starten Sie Zandrel "
                                           "danach erneut."))
                << box.text;
            EXPECT_TRUE(isEventFileLoadIncomplete);
            // A change made in the session: the exit still writes nothing where the file could not be read.
            markEventDataModified();
        }
        app.reset();
        EXPECT_FALSE(lockFileExists());
        if (isUnread) {
            EXPECT_TRUE(std::filesystem::is_directory(calendarPath));
        }
        if (c.isClosed) {
            EXPECT_EQ(folderContents(calendarFolder()).at(calendarPath), c.fileText) << "the file is kept as it is";
        }
        viewsReady = false;
    }
}

// A calendar taken only in part at the start (a record of an impossible date dropped, no backup of
// the file possible first) opens read-only with the title's mark, and the exit writes nothing of
// what was changed in the session.
TEST_F(StartupTest, ACalendarTakenInPartStartsReadOnlyAndTheExitLeavesItAsItWas)
{
    const std::string partial = replaced(fixtureCalendarText(), "\"DTSTART\":\"20240115T1000\"",
                                         "\"DTSTART\":\"20241315T1000\"");
    writeCalendar(partial);
    // A file where the backup folder belongs.
    std::ofstream(getBackupFolderPath(), std::ios::binary) << "kein Ordner";

    auto app = std::make_unique<FwApp>();
    ASSERT_TRUE(app->createMainWindow());
    EXPECT_TRUE(std::any_of(boxesShown().begin(), boxesShown().end(), [](const platform::MsgBoxDesc& i_box) {
        return i_box.text.find("NICHT in die Kalenderdatei gespeichert") != std::string::npos;
    }));
    EXPECT_TRUE(isReadOnlyDataMode);
    const std::string title = app->getMainFrame()->windowTitle().toStdString();
    EXPECT_NE(title.find(theStringMgr().getStr(833)), std::string::npos) << title;
    EXPECT_NE(title.find("Termine.qzv"), std::string::npos) << title;
    EXPECT_TRUE(lockFileExists());

    markEventDataModified();
    app.reset();
    EXPECT_EQ(folderContents(calendarFolder()).at(evDataFileFullPathStr), partial);
    EXPECT_FALSE(lockFileExists());
}

// A calendar put back by hand, or brought from another computer, beside the checksum file of
// another file and no last-state copy that could take its place: whole, it reads cleanly and is
// loaded without a word, and its checksum file and last-state copy become its own, so that the next
// start keeps it too. Cut, it is refused, and it and the checksum file stay as they are.
TEST_F(StartupTest, ACalendarBesideAnotherFilesChecksumIsLoadedWhenItReadsCleanly)
{
    const std::string whole = threeEventCalendarText();
    const std::string cut = whole.substr(0, whole.rfind("},"));
    const std::string otherDigest = digestTextToHex(fixtureCalendarText());
    previousVersionNumber = 1765;
    runningVersionNumber = 1765;
    const std::string calendarPath = evDataFileFullPathStr;
    for (const std::string& text : {cut, whole}) {
        const bool isWhole = text == whole;
        SCOPED_TRACE(isWhole ? "whole" : "cut");
        evDataFileFullPathStr = calendarPath;
        prepareStart(text, {});
        std::ofstream(calendarPath + ".checksum", std::ios::binary) << otherDigest;
        const std::size_t shownBefore = boxesShown().size();

        auto app = std::make_unique<FwApp>();
        ASSERT_TRUE(app->createMainWindow());
        // Cut, the load's own box tells it and no calendar is open.
        EXPECT_EQ(boxesShown().size(), shownBefore + (isWhole ? 0 : 1));
        const std::string title = app->getMainFrame()->windowTitle().toStdString();
        EXPECT_EQ(title.find("Keine Datei mit Eventdaten ge") == std::string::npos, isWhole) << title;
        EXPECT_EQ(numNormEvts + numSerEvts, isWhole ? 3 : 0);
        const std::map<std::string, std::string> files = folderContents(calendarFolder());
        EXPECT_EQ(files.at(calendarPath + ".checksum"), isWhole ? digestTextToHex(whole) : otherDigest);
        EXPECT_EQ(files.count(calendarPath + ".lastState"), isWhole ? 1U : 0U);
        app.reset();
        EXPECT_EQ(folderContents(calendarFolder()).at(calendarPath), text);
        viewsReady = false;
    }

    // The next start keeps it, without a box.
    const std::size_t shownBefore = boxesShown().size();
    auto app = std::make_unique<FwApp>();
    ASSERT_TRUE(app->createMainWindow());
    EXPECT_EQ(boxesShown().size(), shownBefore);
    EXPECT_EQ(numNormEvts + numSerEvts, 3);
}

TEST_F(StartupTest, EndingAtTheLockWarningEndsWithCodeOneAndLeavesTheLock)
{
    writeCalendar(fixtureCalendarText());
    const std::string foreignLock = "0123abcd-0000-0000-0000-000000000000\n20240301T080000Z\nandere-maschine anna 4711 1\n";
    std::ofstream(getLockFilePath(), std::ios::binary) << foreignLock;
    state.boxes.queueAnswer(IDYES_MBRESULT);
    {
        FwApp app;
        EXPECT_FALSE(app.createMainWindow());
    }
    EXPECT_EQ(requestedProgramEnd, 1);
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_TRUE(boxesShown()[0].text.starts_with("Es wurde unter dem Pfad"));
    std::ifstream lock(getLockFilePath(), std::ios::binary);
    std::ostringstream bytes;
    bytes << lock.rdbuf();
    EXPECT_EQ(bytes.str(), foreignLock);
}

TEST_F(StartupTest, UpdateKeepsABackupNamedByBothVersions)
{
    writeCalendar(fixtureCalendarText());
    previousVersionNumber = 1752;
    runningVersionNumber = 1765;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_FALSE(CfgVars::doShowFourYearDigitsInListView);  // a screen below 1600 pixels
    EXPECT_TRUE(settingsChanged);
    const std::string suffix = std::string(theStringMgr().getStr(319)) + "1752-to-1765";
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(getBackupFolderPath()))
        backups += entry.path().filename().string().find(suffix) != std::string::npos ? 1 : 0;
    EXPECT_EQ(backups, 1);
}

// From 1721 on no notice comes (UpdateKeepsABackupNamedByBothVersions shows no box at all).
TEST_F(StartupTest, UpdateFromBefore1721ShowsItsNotice)
{
    writeCalendar(fixtureCalendarText());
    previousVersionNumber = 1720;
    runningVersionNumber = 1765;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    EXPECT_TRUE(anyBoxStartsWith(theStringMgr().getStr(633)));
}

// Older versions kept the file used last for search mode 1; it becomes the fixed file and stays
// the file used last, which search mode 2 offers at a later start.
TEST_F(StartupTest, SearchModeOneWithAKeptLastFileBecomesTheFixedFile)
{
    writeCalendar(fixtureCalendarText());
    CfgVars::evDataFileSearchMode = 1;
    CfgVars::lastOpenNewEvDataFilePath = evDataFileFullPathStr;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    EXPECT_EQ(CfgVars::evDataFileSearchMode, 3);
    EXPECT_EQ(CfgVars::evDataFileFixFullPath, evDataFileFullPathStr);
    EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, evDataFileFullPathStr);
    EXPECT_TRUE(settingsChanged);
    EXPECT_TRUE(anyBoxStartsWith(theStringMgr().getStr(640)));
}

TEST_F(StartupTest, LastStateBackupOnlyAfterAnOrderlyEnd)
{
    writeCalendar(fixtureCalendarText());
    struct Case {
        const char* lastStart;
        const char* lastEnd;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{"01.03.2024 10:00:00", "01.03.2024 18:00:00", true},
                                           {"01.03.2024 10:00", "01.03.2024 10:00", true},
                                           {"01.03.2024 18:00:00", "01.03.2024 10:00:00", false},
                                           {"01.03.2024 10:00:30", "01.03.2024 10:00:10", false},
                                           {"01.03.2024 10:00:30", "01.03.2024 10:00", true},
                                           {"02.03.2024 10:00", "kein Datum", false},
                                           {"", "01.03.2024 10:00", false}}) {
        SCOPED_TRACE(std::string(c.lastStart) + " / " + c.lastEnd);
        CfgVars::lastProgStartDateTime = c.lastStart;
        CfgVars::lastProgEndDateTime = c.lastEnd;
        lastStateBackupOnExit = false;
        const int starts = CfgVars::progStartCntr;
        FwApp app;
        ASSERT_TRUE(app.createMainWindow());
        EXPECT_EQ(lastStateBackupOnExit, c.expected);
        EXPECT_EQ(CfgVars::progStartCntr, starts + 1);
        EXPECT_EQ(CfgVars::lastProgStartDateTime, "27.03.2024 09:30:00");
        viewsReady = false;
    }
    EXPECT_TRUE(std::filesystem::exists(getLastStateFolderPath()));
}

// The first-start dialog, which cannot be cancelled, is ended as soon as it shows.
class FirstStartTest : public StartupTest {
protected:
    FirstStartTest()
    {
        settingsFileWasRead = false;
        CfgVars::canShowAutoStartContradiction = true;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->QDialog::done(IDCANCEL_MBRESULT);
        });
        closer.start(10);
    }

    QTimer closer;
};

TEST_F(FirstStartTest, OffersDemoEventsAndAsksNothingAboutAutostart)
{
    state.boxes.queueAnswer(IDNO_MBRESULT);
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(boxesShown()[0].title, "Beispiel-Events eingeben?");
    EXPECT_EQ(numNormEvts + numSerEvts, 0);
    EXPECT_TRUE(viewsReady);
}

TEST_F(FirstStartTest, DemoEventsTakenAreInTheCalendarFileAfterTheRun)
{
    state.boxes.queueAnswer(IDYES_MBRESULT);
    {
        FwApp app;
        ASSERT_TRUE(app.createMainWindow());
        ASSERT_GT(numNormEvts + numSerEvts, 0);
        // The empty calendar of the first start is written at once; the events come with the
        // run's save.
        EXPECT_EQ(readFileBytes(evDataFileFullPathStr).find("\"TEXT\""), std::string::npos);
    }
    std::ifstream file(evDataFileFullPathStr, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"EVENT_DATA\""), std::string::npos);
    EXPECT_FALSE(lockFileExists());
}

// The desktop scales whole windows to 250 % (logical DPI 96, device pixel ratio 2.5, a 3840 x 2160
// screen): too much on a screen of fewer than 130 device pixels per inch, where the start-up names
// the scaling, still acceptable on a denser one. The layout keeps the logical DPI.
TEST_F(StartupTest, AScalingOfWholeWindowsAboveTheLimitIsHinted)
{
    struct RemeasuredAtEnd {
        FixedScreenInfo& screen;
        ~RemeasuredAtEnd()
        {
            screen.facts = {};
            measureScreenSize();
        }
    } const remeasured{screen};
    writeCalendar(fixtureCalendarText());
    for (const auto& [widthMm, heightMm, isHinted] : {std::tuple{1000, 563, true}, std::tuple{527, 296, false}}) {
        SCOPED_TRACE(widthMm);
        CfgVars::doShowMonScaleTooBigHintAgain = true;
        screen.facts = {96, 96, 1536, 864, widthMm, heightMm, 1536, 824, 17, 2.5};
        measureScreenSize();
        const std::size_t shownBefore = boxesShown().size();
        if (isHinted)
            state.boxes.queueAnswer(IDYES_MBRESULT);
        {
            FwApp app;
            ASSERT_TRUE(app.createMainWindow());
        }
        EXPECT_EQ(screenDpiX, 96);
        ASSERT_EQ(boxesShown().size(), shownBefore + (isHinted ? 1 : 0));
        if (isHinted) {
            EXPECT_EQ(boxesShown().back().title, "Bildschirmskalierung von 250% au\xDF""erhalb des akzeptablen Bereichs");
        }
        viewsReady = false;
    }
}

// A calendar without events still has the data format its header names: a newer one is asked about
// as for a full calendar, and the read-only choice keeps the file as it is.
TEST_F(StartupTest, AnEmptyCalendarOfANewerFormatIsAskedAboutAndNotSavedOver)
{
    const std::string calendar = fixtureCalendarText();
    std::string empty = calendar.substr(0, calendar.find('\n', calendar.find("\"EVENT_DATA\":[")) + 1);
    empty += "\r\n  ]\r\n}\r\n";
    empty = replaced(empty, "\"NUM_FILE_EVENTS\":\"24\"", "\"NUM_FILE_EVENTS\":\"0\"");
    empty = replaced(empty, "\"DATA_FMT_VERS\":\"1.7\"", "\"DATA_FMT_VERS\":\"1.8\"");
    prepareStart(empty, {IDYES_MBRESULT});
    isReadOnlyDataMode = false;
    jsonDataFmtVersDataFile = progDataFmtNumber;
    {
        FwApp app;
        ASSERT_TRUE(app.createMainWindow());
        EXPECT_TRUE(anyBoxStartsWith("Ihre Zandrel-Version ist zu alt f\xFCr diese Kalenderdatei"));
        EXPECT_TRUE(isReadOnlyDataMode);
        EXPECT_EQ(numNormEvts + numSerEvts, 0);
        ASSERT_NE(currentDoc, nullptr);
        markEventDataModified();
        EXPECT_FALSE(currentDoc->saveEventFile());
    }
    std::ifstream file(evDataFileFullPathStr, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), empty) << "the file keeps its newer format";
    isReadOnlyDataMode = false;
    viewsReady = false;
}

// At a first start the sample events are offered also for a calendar file of a newer data format,
// which is then opened read-only; not for a file that could not be read, which is never saved.
TEST_F(FirstStartTest, DemoEventsAreOfferedUnlessTheFileCouldNotBeRead)
{
    struct Case {
        const char* name;
        std::string fileText;  // empty: a folder stands in the file's place
        std::vector<int> answers;
        bool isOffered;
        bool isReadOnly;
    };
    const std::vector<Case> cases{
        {"newer format",
         replaced(threeEventCalendarText(), "\"DATA_FMT_VERS\":\"1.7\"", "\"DATA_FMT_VERS\":\"1.8\""),
         {IDNO_MBRESULT, IDYES_MBRESULT}, true, true},
        {"unreadable", "", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareStart(c.fileText, c.answers);
        isReadOnlyDataMode = false;
        jsonDataFmtVersDataFile = progDataFmtNumber;
        const std::size_t shownBefore = boxesShown().size();
        {
            FwApp app;
            ASSERT_TRUE(app.createMainWindow());
            EXPECT_EQ(isReadOnlyDataMode, c.isReadOnly);
            EXPECT_EQ(numNormEvts + numSerEvts, c.isReadOnly ? 3 : 0);
        }
        EXPECT_EQ(isShownSince(shownBefore, "Beispiel-Events eingeben?"), c.isOffered);
        viewsReady = false;
    }
}

TEST_F(StartupTest, ALostAutostartEntryIsAskedForAndWrittenAgain)
{
    writeCalendar(fixtureCalendarText());
    CfgVars::canShowAutoStartContradiction = true;
    CfgVars::doAutoStart = true;
    state.boxes.queueAnswer(IDYES_MBRESULT);
    {
        FwApp app;
        ASSERT_TRUE(app.createMainWindow());
    }
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(boxesShown()[0].title, "Autostart-Eintrag wurde verändert"_w1252);
    EXPECT_TRUE(CfgVars::doAutoStart);
    EXPECT_EQ(getAutoStartProgramPath(), getExecutableFullPathStr());
    // With the entry in place the next start asks nothing.
    viewsReady = false;
    FwApp again;
    ASSERT_TRUE(again.createMainWindow());
    EXPECT_EQ(boxesShown().size(), 1u);
}

TEST(LastRunTimesTest, StartTextDecidesWhetherAnythingIsDecided)
{
    EXPECT_FALSE(didLastRunEndInOrder("1.3.2024 10:00", "01.03.2024 11:00"));
    EXPECT_EQ(didLastRunEndInOrder("31.12.2023 23:59", "01.01.2024 00:00"), true);
    EXPECT_EQ(didLastRunEndInOrder("01.01.2024 00:00", "31.12.2023 23:59"), false);
}

}  // namespace

// Only a month-calendar font of the user's own size asks for a new layout of the pane at start.
TEST(StartupPaneLayoutTest, AUserFontSizeLaysThePaneOut)
{
    const int kept = CfgVars::calCtrlFontSizeUserSpec;
    for (const auto& [size, calls] : {std::pair{11, std::vector<std::string>{}},
                                      std::pair{14, std::vector<std::string>{"layout", "update layout"}}}) {
        CfgVars::calCtrlFontSizeUserSpec = size;
        FakeNavPane pane;
        layoutNavigationPaneForUserFont(&pane);
        EXPECT_EQ(pane.calls, calls) << size;
    }
    layoutNavigationPaneForUserFont(nullptr);
    CfgVars::calCtrlFontSizeUserSpec = kept;
}
