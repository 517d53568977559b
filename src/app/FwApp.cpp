#include "app/FwApp.h"

#include "app/BackgroundSave.h"
#include "app/CMainFrame.h"
#include "app/DayChangeTimerWork.h"
#include "app/ExitProcedure.h"
#include "app/CommandLine.h"
#include "app/DataConfigLocation.h"
#include "app/LockAtStart.h"
#include "app/ProgramEnd.h"
#include "app/ReminderAlarmDisplay.h"
#include "app/StartWindowMode.h"
#include "app/StartupProcedure.h"
#include "app/WindowPlacement.h"
#include "entry/EventInputSheet.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "options/OptionsDialog.h"
#include "render/ViewLookPalette.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/Persistent.h"
#include "store/CalendarFileMove.h"
#include "store/CalendarLockFile.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/StaleTempFileSweep.h"
#include "system/HtmlPageOpener.h"
#include "app/SysInfo.h"
#include "views/FwView.h"
#include "views/ViewGlobals.h"

namespace {

FwApp* theFwApp = nullptr;

}  // namespace

FwApp* getFwApp()
{
    return theFwApp;
}

FwApp::FwApp()
{
    theFwApp = this;
    resetExitState();
}

FwApp::~FwApp()
{
    endRun();
    if (theFwApp == this)
        theFwApp = nullptr;
}

bool FwApp::InitInstance(const std::vector<std::filesystem::path>& i_arguments, const std::filesystem::path& i_workingDir)
{
    isAutoStartCall = applyCommandLine(parseCommandLine(i_arguments, i_workingDir));
    determineDataAndConfigPaths();
    // A signal to end during the first start's questions: no calendar is loaded for it.
    if (requestedProgramEnd)
        return false;
    return createMainWindow();
}

bool FwApp::createMainWindow()
{
    removeStaleTempFilesAtStart();
    computeViewLookPalette(CfgVars::viewLook);
    getAppLookAccentColour();

    installReminderAlarms();
    installDayChangeTimerWork();
    installStartupChecks();
    installHeldByOtherCopyTeller(tellWhenHeldByOtherCopy);
    installHtmlPageOpener();
    installSysInfoReport();
    installEventInputSheet();
    installOptionsDialog();
    mainFrame = std::make_unique<CMainFrame>();
    if (requestedProgramEnd)
        return false;
    mainWindowShownAtStart = showMainWindowAtStart();
    if (mainWindowShownAtStart)
        restoreWindowPlacement(CfgVars::mainWindowState);
    return true;
}

bool FwApp::showMainWindowAtStart()
{
    switch (decideStartWindowMode(CfgVars::doAutoStart, isAutoStartCall, CfgVars::autoStartType,
                                  desktopHasTray())) {
    case StartWindowMode::shown: return true;
    case StartWindowMode::trayOnly: mainFrame->hideWindowToTray(); break;
    case StartWindowMode::minimizedNoTray: mainFrame->startMinimisedWithoutTray(); break;
    }
    // A window that is not shown is never drawn: the reminders, which wait for the first drawing,
    // must still come from the first minute on.
    isViewDrawnOnce = true;
    return false;
}

int FwApp::ExitInstance()
{
    endRun();
    return requestedProgramEnd.value_or(0);
}

// The close of the main window runs the orderly exit while the main loop still runs. An end that
// did not pass there (a fatal error, a start cut short) still saves what the run changed, once
// the background thread has stopped, and only when the start got so far that the calendar is
// complete. Only then does the lock go.
void FwApp::endRun()
{
    if (!hasExitProcedureRun()) {
        finishBackgroundSaves();
        saveUnsavedChanges();
    }
    viewsReady = false;
    mainFrame.reset();
    deleteLockFile();
}

void FwApp::endRunWithoutDisplay()
{
    // An exit cut short while it waited for its last save: that save ends whole.
    finishBackgroundSaves();
    if (!hasExitProcedureRun())
        saveUnsavedChanges();
    viewsReady = false;
    deleteLockFile();
}

void FwApp::finishBackgroundSaves()
{
    if (mainFrame != nullptr && mainFrame->getFwView() != nullptr)
        mainFrame->getFwView()->stopTimers();
    finishPreparedSavesAfterStop(true);
}

void FwApp::saveUnsavedChanges()
{
    if (!viewsReady)
        return;
    if (isEventDataModified && currentDoc != nullptr)
        currentDoc->saveEventFile();
    if (areSettingsUnwritten() && thePersistent != nullptr)
        thePersistent->saveSettings();
}

int FwApp::restoreWindowPlacement(int i_showCommand)
{
    if (mainFrame == nullptr)
        return 0;
    applyWindowPlacement(*mainFrame, i_showCommand);
    CfgVars::mainWindowState = i_showCommand;
    int answer = 0;
    if (CfgVars::doShowPreferMaximizeHint && i_showCommand != SW_SHOWMAXIMIZED) {
        answer = showYesNoDlgBoundToSetting(
            "Empfehlung zur zu wählenden Fenstergrösse für dieses Programm"_w1252,
            "Es wird empfohlen, das Programm als maximiertes Fenster auszuführen, da viele Anzeigefunktionen dafür "
            "ausgelegt sind"_w1252,
            560, 340, "    OK    ", "Abbrechen", false, true, "Diesen Hinweis nicht mehr anzeigen",
            CfgVars::doShowPreferMaximizeHint, false, 0);
        windowPlacementRestored = true;
    }
    return answer;
}
