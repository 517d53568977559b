#include "app/StartupChecks.h"

#include "app/ChangedCalendarChoice.h"
#include "app/DataConfigLocation.h"
#include "app/DataFileChoice.h"
#include "app/LockAtStart.h"
#include "app/ProgramEnd.h"
#include "system/ProgramExit.h"
#include "app/StartupKindHints.h"
#include "app/StartupProcedure.h"
#include "messages/BackupRestoreNotices.h"
#include "messages/CalFileStartNotices.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "messages/StartupHints.h"
#include "fileformats/BackupRestore.h"
#include "foundation/FileChecks.h"
#include "foundation/InstalledHook.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsStoreState.h"
#include "store/BackupChangeCount.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarFileProbe.h"
#include "store/ChecksumFile.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "system/FileTypeLinkCheck.h"
#include "system/SystemQueries.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <optional>
#include <string>
#include <utility>

std::atomic<bool> eventArraysReady{false};
std::int64_t evtFileLoadTimeMs = 0;

namespace {

InstalledHook<> startupChecks;

constexpr int firstCheckedVersion = 1752;
constexpr int backupBeforeCheckedVersionTextNum = 318;

int numCalendarEvents()
{
    return numNormEvts + numSerEvts;
}

void makeDatedBackupIfDue()
{
    if (isPermanentBackupDue()) {
        std::string path;
        makeDatedFullBackup(path, "");
    }
}

// Before the calendar is loaded: a backup when the settings come from a version older than the
// checks of the file, else the probe, with the notice that the file was restored from its
// last-state copy, or the choice for a file that reads whole.
void checkCalendarFileBeforeLoad()
{
    if (previousVersionNumber < firstCheckedVersion) {
        if (runningVersionNumber >= firstCheckedVersion) {
            std::string path;
            makeDatedFullBackup(path, theStringMgr().getStr(backupBeforeCheckedVersionTextNum));
        }
        return;
    }
    std::string backupName;
    const int result = probeQzvFileHeader(evDataFileFullPathStr, backupName);
    if (result == RESTORED_PROBE)
        showCalFileProbeNotice(evDataFileFullPathStr, backupName);
    else if (result == READ_WHOLE_PROBE)
        chooseBetweenChangedFileAndLastState(evDataFileFullPathStr);
}

// Ends the start as the load's outcome asks; true when the start goes on.
bool acceptLoadOutcome(EventLoadResult i_result)
{
    switch (i_result) {
    case EventLoadResult::dataError:
        requestProgramEnd(1);
        return false;
    case EventLoadResult::conversionDeclined:
        requestProgramEnd(0);
        return false;
    // A file that cannot be read stays unread (isEventFileLoadIncomplete): no save writes over it.
    case EventLoadResult::unreadable:
    case EventLoadResult::loaded:
    case EventLoadResult::damaged:
        return true;
    }
    return true;
}

void offerDemoEvents(DocBase& io_document)
{
    // Sample events would be lost in a calendar read in part, which is never saved.
    if (isEventFileLoadIncomplete)
        return;
    if (isDemoEventsOfferDue(settingsFileWasRead, numCalendarEvents(), io_document.hasDemoEvents()))
        askAddDemoEvents([&io_document] { io_document.insertSampleEvents(); });
}

bool isEventFileWritable()
{
    return areEventArraysLoaded && !isEventFileLoadIncomplete && !isReadOnlyDataMode;
}

// The calendar file was written of the backup's events before the load, which read them.
void tellRestoreDone(const RestorePlan& i_plan)
{
    const int numEvents = settleRestoredCalendar(i_plan.source);
    showRestoreDone(i_plan.targetPath, i_plan.backupPath, numEvents, i_plan.keptCopy);
}

// A calendar made at this start is written at once: from the next start on, the settings that
// name it tell that it was there, and a missing file is asked about.
void writeNewCalendarAtOnce(DocBase& io_document)
{
    io_document.saveEventFile();
}

void showStartHints()
{
    hintFilterActiveAtStart();
    hintSpanBarsHiddenAtStart();
    if (CfgVars::doShowBirth || anyEventKindShown)
        hintHiddenEventKindsAtStart();
    else
        hintNoEventKindShownAtStart();
}

// The calendar is loaded: the kept copy given to the start goes the way of Datei > Öffnen, whose
// question and take-in it shares.
void takeKeptCopyGivenAtStart()
{
    const std::string kept = std::exchange(keptCopyGivenAtStart, std::string());
    if (!kept.empty() && activeViewController != nullptr)
        activeViewController->openKeptAfterTakeOver(kept);
}

// The copies kept after a take-over that a run left when it ended without its close (the desktop
// session gone, a kill): no box has named them, so this start does, whatever calendar they are of.
void offerKeptCopiesLeftUnnamed()
{
    if (activeViewController != nullptr)
        activeViewController->offerKeptCopiesLeftUnnamed(std::string());
}

void runChecksAfterViewCreation()
{
    try {
        exitIfWindowsTooOld();
        checkLockFileAtStart(activeViewController != nullptr ? activeViewController->createDocuments() : nullptr);
        if (requestedProgramEnd)
            return;
        takeKeptCopyGivenAtStart();
        offerKeptCopiesLeftUnnamed();
        showStartHints();
        checkAndRegisterFileTypeLinks();
        makeDatedBackupIfDue();
    } catch (const ProgramExit& exit) {
        requestProgramEnd(exit.getExitCode());
    }
}

}  // namespace

StartupChecks setStartupChecks(StartupChecks i_checks)
{
    return startupChecks.install(std::move(i_checks));
}

void runStartupChecksAfterViewCreation()
{
    startupChecks();
}

void installStartupChecks()
{
    setStartupChecks(runChecksAfterViewCreation);
}

void checkLockFileAtStart(DocBase* i_document)
{
    if (i_document == nullptr) {
        requestProgramEnd(1);
        return;
    }
    verifyLockFileAtStart();
    enterReadOnlyModeIfNotWritable(evDataFileFullPathStr);
    if (isInBackupFolder(evDataFileFullPathStr))
        showCalendarIsBackupNotice(evDataFileFullPathStr);
    if (CfgVars::doShowCalFileCheckHintOnInit)
        showCalFileCheckHintOnInit();
    // A calendar file that a backup is about to fill is neither checked nor put back.
    std::optional<RestorePlan> restore = std::exchange(restoreAtStart, std::nullopt);
    if (restore && !isOpenCalendarFile(restore->targetPath))
        restore.reset();
    if (!restore)
        checkCalendarFileBeforeLoad();
    const bool isMissing = !fileExists(evDataFileFullPathStr);

    const std::int64_t startMs = platform::clock().monotonicMs();
    const EventLoadResult result = i_document->loadEventFile(0, nullptr);
    evtFileLoadTimeMs = platform::clock().monotonicMs() - startMs;
    if (!acceptLoadOutcome(result))
        return;
    // A last-state copy beside a calendar missing at the load is one the check could not put back:
    // nothing is written over it unless it was kept.
    if (isMissing && isEventFileWritable() && !keepLastStateOfMissingCalendar(evDataFileFullPathStr))
        enterReadOnlyModeLastStateNotKept(evDataFileFullPathStr, lastStateFilePath(evDataFileFullPathStr));
    if (restore && areEventArraysLoaded && !isEventFileLoadIncomplete)
        tellRestoreDone(*restore);
    else if (isMissing && isEventFileWritable())
        writeNewCalendarAtOnce(*i_document);
    offerDemoEvents(*i_document);
    int numInvalid = 0;
    i_document->checkLoadedEvents(false, numInvalid);
    renewStaleCompanionFiles(evDataFileFullPathStr);
    eventArraysReady = true;
    i_document->buildDisplayEventArray(displayPeriodStart, displayPeriodEnd, 0);
}
