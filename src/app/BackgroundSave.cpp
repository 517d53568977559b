#include "app/BackgroundSave.h"

#include "app/RealThreadTimers.h"
#include "dialogs/SaveWaitBox.h"
#include "event/ReminderScanGuard.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/Persistent.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/UnsavedAfterTakeOver.h"
#include "views/ViewGlobals.h"

#include <limits>
#include <mutex>
#include <optional>
#include <utility>

std::atomic<bool> backgroundTimerStop{false};
std::atomic<bool> backgroundTickRunning{false};
std::atomic<int> dataSaveTickCount{0};
std::atomic<int> settingsSaveTickCount{0};
std::atomic<int> dataSaveMode{1};
std::atomic<int> settingsSaveMode{1};

namespace {

constexpr std::uint64_t noHold = std::numeric_limits<std::uint64_t>::max();

// A calendar save prepared on the GUI thread, waiting for the thread to write it.
struct PreparedDataSave {
    DocBase* doc = nullptr;
    EventSaveJob job;
};

std::mutex handOverMutex;
GuiCallPoster guiCallPoster;
std::optional<PreparedDataSave> preparedDataSave;
std::atomic<bool> isDataSavePrepared{false};
// A request is posted to the GUI thread and not yet answered.
std::atomic<bool> isDataSaveRequested{false};
std::atomic<bool> isKeptCopyRequested{false};
// The copy of what a run made read-only by a take-over holds, taken on the GUI thread.
std::optional<KeptCopyUpdate> preparedKeptCopy;
std::atomic<bool> isSettingsSaveRequested{false};
// The settings' texts are taken and wait to be written.
std::atomic<bool> isSettingsSnapshotReady{false};
// The paths of a numbered backup, asked of the GUI thread and taken there.
std::atomic<bool> isNumberedBackupRequested{false};
std::optional<NumberedBackupJob> preparedNumberedBackup;
// A save that failed or could not be prepared holds further tries back until a change newer than
// this count comes, or dataSaveTicks ticks have passed. Saves the user put off wait for a change
// alone.
std::atomic<std::uint64_t> heldUpToChangeCount{noHold};
// GUI thread: the user has been told about the failing calendar save; not again until one works.
bool isDataSaveFailureTold = false;

void postToGuiThread(GuiCall i_call)
{
    GuiCallPoster poster;
    {
        const std::lock_guard lock(handOverMutex);
        poster = guiCallPoster;
    }
    if (poster)
        poster(std::move(i_call));
}

bool isSavedResult(EventSaveResult i_result)
{
    return i_result == EventSaveResult::saved || i_result == EventSaveResult::savedWithWarning ||
           i_result == EventSaveResult::savedFolderNotSynced;
}

bool isFailedResult(EventSaveResult i_result)
{
    return i_result == EventSaveResult::writeFailed || i_result == EventSaveResult::networkCopyFailed;
}

// Tries are held back; counting starts anew, and an immediate request counts as answered.
void holdDataSaves(std::uint64_t i_changeCount)
{
    heldUpToChangeCount = i_changeCount;
    dataSaveTickCount = 0;
    dataSaveMode = 1;
}

bool isDataSaveHeld()
{
    if (isEventDataModified.areSavesPutOff())
        return true;
    const std::uint64_t held = heldUpToChangeCount;
    return held != noHold && isEventDataModified.getChangeCount() <= held && dataSaveTickCount < dataSaveTicks;
}

bool isDataSaveWanted()
{
    return !isReadOnlyDataMode && isEventDataModified && !isEventFileLoadIncomplete;
}

std::optional<PreparedDataSave> takePreparedDataSave()
{
    const std::lock_guard lock(handOverMutex);
    std::optional<PreparedDataSave> taken = std::exchange(preparedDataSave, std::nullopt);
    isDataSavePrepared = false;
    return taken;
}

// GUI thread: tells the user about the result, a failing save once until one works.
void reportDataSave(DocBase* i_doc, const EventSaveJob& i_job, EventSaveResult i_result)
{
    if (isFailedResult(i_result)) {
        if (std::exchange(isDataSaveFailureTold, true))
            return;
    } else if (isSavedResult(i_result)) {
        isDataSaveFailureTold = false;
    }
    i_doc->reportEventSaveResult(i_job, i_result);
}

// Any thread: writes a prepared save and has it reported on the GUI thread.
void writePreparedDataSave(PreparedDataSave&& io_save, bool i_postReport)
{
    const EventSaveResult result = io_save.doc->writeEventSave(io_save.job);
    if (isSavedResult(result)) {
        heldUpToChangeCount = noHold;
        dataSaveTickCount = 0;
        dataSaveMode = 1;
    } else if (isFailedResult(result)) {
        holdDataSaves(io_save.job.changeCount);
    }
    if (!i_postReport) {
        reportDataSave(io_save.doc, io_save.job, result);
        return;
    }
    postToGuiThread([save = std::make_shared<PreparedDataSave>(std::move(io_save)), result] {
        reportDataSave(save->doc, save->job, result);
    });
}

// Writes what the GUI thread prepared (also before the views are ready: the exit may prepare a
// last save then); true when there was something.
bool writePreparedData()
{
    std::optional<PreparedDataSave> prepared = takePreparedDataSave();
    if (!prepared)
        return false;
    writePreparedDataSave(std::move(*prepared), true);
    return true;
}

std::optional<KeptCopyUpdate> takePreparedKeptCopy()
{
    const std::lock_guard lock(handOverMutex);
    return std::exchange(preparedKeptCopy, std::nullopt);
}

// Writes the copy the GUI thread took; the next follows after the autosave's interval, as after a
// save, also when this one failed (the close or the end tells of a copy that cannot be written).
bool writePreparedKeptCopy()
{
    const std::optional<KeptCopyUpdate> update = takePreparedKeptCopy();
    if (!update)
        return false;
    writeKeptCopyUpdate(*update);
    dataSaveTickCount = 0;
    dataSaveMode = 1;
    return true;
}

// GUI thread: takes the events for their kept copy.
void prepareKeptCopy()
{
    isKeptCopyRequested = false;
    if (reminderCheckRunning)
        return;
    std::optional<KeptCopyUpdate> update = prepareKeptCopyUpdate();
    const std::lock_guard lock(handOverMutex);
    preparedKeptCopy = std::move(update);
}

bool writePreparedSettings()
{
    if (!isSettingsSnapshotReady.exchange(false))
        return false;
    if (thePersistent != nullptr)
        thePersistent->writeSettingsSnapshot();
    settingsSaveTickCount = 0;
    settingsSaveMode = 1;
    postToGuiThread([] {
        if (thePersistent != nullptr)
            thePersistent->reportBackgroundSaveFailure();
    });
    return true;
}

std::optional<NumberedBackupJob> takePreparedNumberedBackup()
{
    const std::lock_guard lock(handOverMutex);
    return std::exchange(preparedNumberedBackup, std::nullopt);
}

// GUI thread: the paths of the numbered backup that the thread makes at its next tick.
void prepareNumberedBackup()
{
    NumberedBackupJob job = takeNumberedBackupJob();
    const std::lock_guard lock(handOverMutex);
    preparedNumberedBackup = std::move(job);
    isNumberedBackupRequested = false;
}

// Rotates the numbered backups with the paths the GUI thread took, or asks for them.
void rotateNumberedBackupsWhenPrepared()
{
    if (std::optional<NumberedBackupJob> job = takePreparedNumberedBackup())
        rotateNumberedBackups(*job);
    else if (!isNumberedBackupRequested.exchange(true))
        postToGuiThread(prepareNumberedBackup);
}

// A calendar save is due: asks the GUI thread to prepare it, or the kept copy of a run made
// read-only by a take-over, or rotates the numbered backups when there is nothing to save.
void requestDataSave()
{
    if (isDataSaveRequested || isKeptCopyRequested)
        return;
    if (isDataSaveWanted() && !isEventSaveRunning) {
        if (isDataSaveHeld()) {
            dataSaveMode = 1;
            return;
        }
        isDataSaveRequested = true;
        postToGuiThread(prepareBackgroundDataSave);
        return;
    }
    // Typed events that no save may write would otherwise live in memory only until the close.
    if (isKeptCopyBehind()) {
        isKeptCopyRequested = true;
        postToGuiThread(prepareKeptCopy);
        return;
    }
    if (!isEventSaveRunning && std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup).load() >= numberedBackupChanges)
        rotateNumberedBackupsWhenPrepared();
}

void requestSettingsSave(bool i_isDue)
{
    const Persistent* const persistent = thePersistent.get();
    if (persistent == nullptr || isSettingsSaveRequested || (!i_isDue && settingsSaveMode != 0))
        return;
    if (settingsSaveMode != 0 && !persistent->isBackgroundSaveDue())
        return;
    isSettingsSaveRequested = true;
    postToGuiThread(prepareBackgroundSettingsSave);
}

}  // namespace

void requestImmediateDataSave()
{
    dataSaveMode = 0;
}

void requestImmediateSettingsSave()
{
    settingsSaveMode = 0;
}

GuiCallPoster setGuiCallPoster(GuiCallPoster i_poster)
{
    const std::lock_guard lock(handOverMutex);
    return std::exchange(guiCallPoster, std::move(i_poster));
}

void prepareBackgroundDataSave()
{
    isDataSaveRequested = false;
    // A reminder check is writing its answers, or the settings save asks about a full drive: the
    // request comes again at the next tick, unheld, and no second box covers the first.
    if (currentDoc == nullptr || !isDataSaveWanted() || isDataSavePrepared || reminderCheckRunning ||
        isDiskFullQuestionOpen())
        return;
    std::optional<EventSaveJob> job = currentDoc->prepareEventSave();
    const std::lock_guard lock(handOverMutex);
    // The calendar file may have moved to another drive with this save: paths taken before are stale.
    preparedNumberedBackup.reset();
    if (!job) {
        // Refused (a full drive, a lost lock, an incomplete load): not again at every tick.
        if (!isEventSaveRunning)
            holdDataSaves(isEventDataModified.getChangeCount());
        return;
    }
    preparedDataSave = PreparedDataSave{currentDoc, std::move(*job)};
    isDataSavePrepared = true;
}

void prepareBackgroundSettingsSave()
{
    isSettingsSaveRequested = false;
    if (thePersistent != nullptr && !isSettingsSnapshotReady && thePersistent->takeSettingsSnapshot())
        isSettingsSnapshotReady = true;
}

bool isDataSaveAwaited()
{
    if (isEventSaveRunning)
        return true;
    return isDataSaveWanted() && (dataSaveMode == 0 || isDataSaveRequested || isDataSavePrepared);
}

bool isSettingsSaveAwaited()
{
    return isSettingsSnapshotReady || isSettingsSaveRequested || settingsSaveRunning ||
           (settingsSaveMode == 0 && thePersistent != nullptr);
}

bool isNothingLeftToSave()
{
    return (isReadOnlyDataMode || !isEventDataModified) && !isEventSaveRunning &&
           (areSettingsReadOnly() || !settingsChanged);
}

void finishPreparedSavesAfterStop(bool i_write)
{
    if (std::optional<PreparedDataSave> prepared = takePreparedDataSave(); prepared && i_write)
        writePreparedDataSave(std::move(*prepared), false);
    if (const std::optional<KeptCopyUpdate> kept = takePreparedKeptCopy(); kept && i_write)
        writeKeptCopyUpdate(*kept);
    if (isSettingsSnapshotReady.exchange(false) && thePersistent != nullptr) {
        thePersistent->writeSettingsSnapshot();
        thePersistent->reportBackgroundSaveFailure();
    }
}

void resetBackgroundSaveState()
{
    backgroundTimerStop = false;
    backgroundTickRunning = false;
    dataSaveTickCount = 0;
    settingsSaveTickCount = 0;
    dataSaveMode = 1;
    settingsSaveMode = 1;
    takePreparedDataSave();
    takePreparedKeptCopy();
    isDataSaveRequested = false;
    isKeptCopyRequested = false;
    isSettingsSaveRequested = false;
    isSettingsSnapshotReady = false;
    isNumberedBackupRequested = false;
    takePreparedNumberedBackup();
    heldUpToChangeCount = noHold;
    isDataSaveFailureTold = false;
}

void RealThreadTimers::onTick()
{
    if (backgroundTimerStop || backgroundTickRunning.exchange(true))
        return;
    const int dataTicks = ++dataSaveTickCount;
    const int settingsTicks = ++settingsSaveTickCount;
    const bool isDataDue = dataSaveMode == 1 && dataTicks >= dataSaveTicks;
    const bool isSettingsDue = settingsSaveMode == 1 && settingsTicks >= settingsSaveTicks;
    const bool isDataWritten = writePreparedData() || writePreparedKeptCopy();
    const bool areSettingsWritten = writePreparedSettings();
    if (viewsReady) {
        if (!isDataWritten && (isDataDue || dataSaveMode == 0))
            requestDataSave();
        if (!areSettingsWritten)
            requestSettingsSave(isSettingsDue);
    }
    endSaveWaitBoxWhenDue(isNothingLeftToSave());
    backgroundTickRunning = false;
}
