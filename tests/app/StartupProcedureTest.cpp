// The start-up over calendar files as users have them: how a start ends for each outcome of the
// loading, and what the start-up does for a first start, an update and the previous run's end.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/FwApp.h"
#include "app/LastRunTimes.h"
#include "app/StartupProcedure.h"
#include "common/FakeNavPane.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/CalendarBackups.h"
#include "store/CalendarLockFile.h"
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
        {"unreadable", "", {}, true, 0, true},
        {"newer format, read-only chosen", replaced(calendar, "\"DATA_FMT_VERS\":\"1.7\"", "\"DATA_FMT_VERS\":\"1.8\""),
         {IDYES_MBRESULT}, true, 0, true},
    };
    const std::string calendarPath = evDataFileFullPathStr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A closed calendar leaves no path behind.
        evDataFileFullPathStr = calendarPath;
        std::filesystem::remove_all(calendarFolder());
        std::filesystem::create_directories(calendarFolder());
        if (c.fileText.empty())
            std::filesystem::create_directory(evDataFileFullPathStr);
        else
            writeCalendar(c.fileText);
        for (const int answer : c.answers)
            state.boxes.queueAnswer(answer);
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
        const bool isDamageTold =
            std::any_of(boxesShown().begin() + static_cast<std::ptrdiff_t>(shownBefore), boxesShown().end(),
                        [](const platform::MsgBoxDesc& i_box) { return i_box.title == "Kalenderdatei besch\xE4" "digt"; });
        EXPECT_EQ(isDamageTold, c.isClosed);
        EXPECT_NE(lockFileExists(), c.isClosed);
        app.reset();
        EXPECT_FALSE(lockFileExists());
        if (c.isClosed) {
            EXPECT_EQ(folderContents(calendarFolder()).at(calendarPath), c.fileText) << "the file is kept as it is";
        }
        viewsReady = false;
    }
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
        EXPECT_FALSE(std::filesystem::exists(evDataFileFullPathStr));
    }
    std::ifstream file(evDataFileFullPathStr, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"EVENT_DATA\""), std::string::npos);
    EXPECT_FALSE(lockFileExists());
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
