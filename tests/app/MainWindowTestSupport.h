#pragma once

#include "app/ExitProcedure.h"
#include "app/StartupProcedure.h"
#include "app/WindowPlacement.h"
#include "common/FixedScreenInfo.h"
#include "common/ScopedUserFolders.h"
#include "fileformats/JsonFile.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/OptionValueTexts.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsStoreState.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The start of every test of the main window and the start-up: a user of the test's own with a
// calendar folder, a 1920 x 1080 screen, a fixed clock, scripted boxes, and the settings and the
// start-up's state put back afterwards. The settings are those of a later start of the same
// version that asks nothing on its own.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        initProgNameAndVersionTexts();
        std::filesystem::create_directories(calendarFolder());
        evDataFileFullPathStr = (calendarFolder() / "Termine.qzv").string();
        settingsFilePathStr = (calendarFolder() / "zandrel.ini").string();
        settingsFileWasRead = true;
        CfgVars::canShowAutoStartContradiction = false;
        CfgVars::doShowPreferMaximizeHint = false;
        CfgVars::doShowCalFileCheckHintOnInit = false;
        CfgVars::doShowMonScaleTooBigHintAgain = false;
        // The calendar files' default application is taken without the question of a first start.
        CfgVars::doShowDifferentQzvFileProgLink = false;
        CfgVars::doShowDifferentIcsFileProgLink = false;
        CfgVars::lastProgStartDateTime.clear();
        CfgVars::actView = 2;
        // The calendar's format as this program writes it, whatever file an earlier test read.
        jsonDataFmtVersDataFile = progDataFmtNumber;
        isViewDrawnOnce = false;
        resetExitState();
    }
    ~MainWindowTest() override
    {
        resetExitState();
        isReadOnlyDataMode = false;
        viewsReady = false;
        eventArraysReady = false;
        settingsFileWasRead = false;
        areEventArraysLoaded = false;
        isEventFileOpen = false;
        isEventFileLoadIncomplete = false;
        windowPlacementRestored = false;
        isViewDrawnOnce = false;
        settingsChanged = false;
    }

    // The window's stored normal-position rectangle, shown normally.
    static void storePlacement(int i_left, int i_top, int i_right, int i_bottom)
    {
        CfgVars::mainWindowPosLeft = i_left;
        CfgVars::mainWindowPosTop = i_top;
        CfgVars::mainWindowPosRight = i_right;
        CfgVars::mainWindowPosBottom = i_bottom;
        CfgVars::mainWindowState = SW_SHOWNORMAL;
    }

    std::filesystem::path calendarFolder() const { return user.home() / "kalender"; }
    // Puts the fixture calendar i_name of the test data in place of the calendar file.
    void useCalendar(const char* i_name) const
    {
        std::filesystem::copy_file(std::filesystem::path(ZANDREL_TEST_DATA_DIR) / i_name, evDataFileFullPathStr);
    }

    const std::vector<platform::MsgBoxDesc>& boxesShown() const { return state.boxes.shown(); }

    ScopedUserFolders user;
    FixedScreenInfo screen;
    CfgVarsSnapshot settings;
    ViewStateGuard state;

private:
    RestoreOnExit<std::string, std::string, int, int, int> restore{
        evDataFileFullPathStr, settingsFilePathStr, runningVersionNumber, previousVersionNumber,
        jsonDataFmtVersDataFile};
};

// The main window over the calendar of 2024, placed at 1600 x 1000, on 27 March 2024 at 9:30.
class MainWindowOf2024Test : public MainWindowTest {
protected:
    MainWindowOf2024Test()
    {
        state.clock.setLocal(2024, 3, 27, 9, 30);
        todayDate.setToday();
        buildNumberStringTable();
        useCalendar("views/calendar-2024.qzv");
        storePlacement(0, 0, 1600, 1000);
    }
};
