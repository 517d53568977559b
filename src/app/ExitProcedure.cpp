#include "app/ExitProcedure.h"

#include "app/BackgroundSave.h"
#include "app/CheckTimerEvents.h"
#include "app/GuiTimerWork.h"
#include "app/StartupProcedure.h"
#include "dialogs/MsgWithYesNoAndCheckBoxDialog.h"
#include "dialogs/SaveWaitBox.h"
#include "dialogs/SaveWaitMsgDialog.h"
#include "messages/TrayAndExitQuestions.h"
#include "datetime/NowStamps.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/FindCommands.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/Persistent.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsStoreState.h"
#include "store/CalendarBackups.h"
#include "store/CalendarLockFile.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/UnsavedAfterTakeOver.h"
#include "views/FwView.h"
#include "views/PaintPassState.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"
#include "views/ViewVert.h"

#include <QEventLoop>
#include <QTimer>

bool exitRequested = false;
bool endSignalReceived = false;
InstalledHook<> cloudDisconnectAtExit;

namespace {

constexpr int savingAtExitText = 356;
constexpr int lastStateBackupNameText = 316;
constexpr int retryButton = IDYES_MBRESULT;

bool exitProcedureRan = false;

bool isDataUnsaved()
{
    return !isReadOnlyDataMode && isEventDataModified && !isEventFileLoadIncomplete && currentDoc != nullptr;
}

bool isStillSaving(bool i_withSettings)
{
    return isDataSaveAwaited() || isBackupRunning || (i_withSettings && isSettingsSaveAwaited());
}

// Waits while the background thread saves, at most saveWaitMaxRounds rounds; once the wait has
// lasted saveWaitBoxAfterMs the user is told to wait (the box's own time does not count).
void waitForBackgroundSave(ExitSteps& io_steps, bool i_withSettings)
{
    bool isBoxShown = false;
    for (int round = 1; round <= saveWaitMaxRounds && isStillSaving(i_withSettings); ++round) {
        io_steps.waitRound();
        if (!isBoxShown && round * saveWaitRoundMs >= saveWaitBoxAfterMs && isStillSaving(i_withSettings)) {
            isBoxShown = true;
            io_steps.showSaveWaitBox(isDataUnsaved());
        }
    }
    timerWork::clearStatusLineMsg(false);
}

bool areSettingsUnsaved()
{
    return areSettingsUnwritten() && thePersistent != nullptr;
}

// The last saves, prepared here and handed to the thread, which writes them during the wait.
void prepareFinalSaves()
{
    if (thePersistent != nullptr && hasEnoughDiskSpace() && !settingsSaveRunning) {
        // A full drive found now is not asked about any more: the settings then stay unsaved.
        askOnFullDrive = false;
        markSettingsChanged();
        requestImmediateSettingsSave();
        prepareBackgroundSettingsSave();
    }
    requestImmediateDataSave();
    prepareBackgroundDataSave();
}

// True to try the save once more, false to end without it.
bool askRetryUnsavedSave()
{
    std::string text;
    if (isDataUnsaved())
        text += "Die Kalenderdaten konnten nicht gespeichert werden!\n\n"
                "Wenn Sie das Programm jetzt ohne Speichern beenden, gehen die Änderungen seit dem letzten "
                "Speichern verloren.\n\n"_w1252;
    else
        text += "Die Einstellungen konnten nicht gespeichert werden!\n\n"
                "Wenn Sie das Programm jetzt ohne Speichern beenden, gelten beim nächsten Start die zuletzt "
                "gespeicherten Einstellungen.\n\n"_w1252;
    text += "Schaffen Sie bei Bedarf zuerst Platz auf dem Laufwerk oder prüfen Sie den Zugriff auf die Datei, "
            "und wählen Sie dann \"Erneut versuchen\"."_w1252;
    // No way out of the box but the two answers.
    return showYesNoDlgWithCheckBox(applicationNameStr + " beenden: Daten nicht gespeichert", text, 700, 460, false,
                                    "Erneut versuchen", "Ohne Speichern beenden") == retryButton;
}

// The settings of the end are taken before its calendar save is reported: a first save of the
// calendar made there (or reported only during the wait) is written into them as well, or a later
// start would not ask for the calendar when it is gone.
void keepFirstDataSaveInSettings(bool i_wasKnownAtTheEnd, bool i_wasDataUnsaved)
{
    const bool isSavedAtTheEnd = CfgVars::firstDataSaveDone || (i_wasDataUnsaved && !isEventDataModified);
    if (i_wasKnownAtTheEnd || !isSavedAtTheEnd || thePersistent == nullptr || areSettingsReadOnly())
        return;
    CfgVars::firstDataSaveDone = true;
    markSettingsChanged();
    thePersistent->saveSettings();
}

}  // namespace

void ExitSteps::waitRound()
{
    QEventLoop loop;
    QTimer::singleShot(saveWaitRoundMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ExitSteps::showSaveWaitBox(bool i_dataUnsaved)
{
    MsgWithYesNoAndCheckBoxDialog box;
    setupSaveWaitMsgDialog(box, i_dataUnsaved);
    const ScopedSaveWaitBox registered(box, saveWaitBoxTimeoutMs);
    box.doModal();
}

void ExitSteps::stopGuiTimers()
{
    ::stopGuiTimers();
}

void ExitSteps::stopBackgroundThread()
{
    backgroundTimerStop = true;
    if (fwViewWnd != nullptr)
        fwViewWnd->stopTimers();
}

void ExitSteps::freeEventArrays()
{
    // The views' selections point into the arrays, and the command states read them once more
    // after the exit command: they are emptied while their events still exist.
    for (ViewBase* view : {activeViewController, static_cast<ViewBase*>(calendarViewController),
                           static_cast<ViewBase*>(listViewController)}) {
        if (view != nullptr)
            view->getSelectionList()->deselectAllAndClear();
    }
    if (currentDoc != nullptr)
        currentDoc->freeAllEventArrays();
}

void ExitSteps::deleteLockFile()
{
    ::deleteLockFile();
}

std::optional<int> onMainFrameClose(ExitSteps& io_steps)
{
    // The window manager turns Alt+F4 into the same close as the close box: no held F4 is seen here.
    if (!exitRequested && CfgVars::doRedirectCloseButtonToSysTray) {
        minimizeToTray(io_steps, true);
        return std::nullopt;
    }
    if (CfgVars::doShowExitHint) {
        if (!askQuitProgram()) {
            exitRequested = false;
            return std::nullopt;
        }
        paintSuspended = true;
    }
    return exitProcedure(io_steps, true);
}

void minimizeToTray(ExitSteps& io_steps, bool i_fromCloseButton)
{
    // The close box reaches here only while it is redirected to the tray: the same question.
    static_cast<void>(i_fromCloseButton);
    if (!askMoveToSysTray())
        return;
    io_steps.recordWindowPlacement();
    if (isDataUnsaved()) {
        requestImmediateDataSave();
        prepareBackgroundDataSave();
        waitForBackgroundSave(io_steps, false);
    }
    io_steps.hideMainWindowToTray();
}

int exitProcedure(ExitSteps& io_steps, bool i_mayAsk)
{
    exitProcedureRan = true;
    io_steps.stopGuiTimers();
    // The next start shows the normal view, not a search result or another special list.
    if (isSpecialListShown() && savedActView != 0) {
        CfgVars::actView = savedActView;
        CfgVars::actViewCateg = savedActViewCateg;
    }
    if (isDataUnsaved())
        timerWork::showStatusLineMsg(theStringMgr().getStr(savingAtExitText));
    io_steps.recordWindowPlacement();
    CfgVars::softwareVersion = programVersionText;
    CfgVars::isProgFirstTimeCalled = false;
    CfgVars::lastProgEndDateTime = getNowDateTimeSecStr();
    cloudDisconnectAtExit();

    bool isEndWithoutSavingChosen = false;
    const bool wasFirstDataSaveKnown = CfgVars::firstDataSaveDone;
    const bool wasDataUnsaved = isDataUnsaved();
    while (true) {
        prepareFinalSaves();
        waitForBackgroundSave(io_steps, true);
        if (!i_mayAsk || endSignalReceived || !(isDataUnsaved() || areSettingsUnsaved()))
            break;
        if (!askRetryUnsavedSave()) {
            // A box closed by a signal to end is no choice of the user's.
            isEndWithoutSavingChosen = !endSignalReceived;
            break;
        }
    }
    // Nothing is freed and the lock stays until the thread has ended.
    io_steps.stopBackgroundThread();
    finishPreparedSavesAfterStop(!isEndWithoutSavingChosen);
    keepEventsUnsavedAfterTakeOver(i_mayAsk && !endSignalReceived);
    keepFirstDataSaveInSettings(wasFirstDataSaveKnown, wasDataUnsaved);
    if (lastStateBackupOnExit)
        writeLastStateBackup(theStringMgr().getStr(lastStateBackupNameText));
    io_steps.freeEventArrays();
    io_steps.removeTrayIcon();
    io_steps.deleteLockFile();
    return 0;
}

bool hasExitProcedureRun()
{
    return exitProcedureRan;
}

void resetExitState()
{
    exitRequested = false;
    endSignalReceived = false;
    exitProcedureRan = false;
    paintSuspended = false;
}
