#include "settings/Persistent.h"

#include "datetime/NowStamps.h"
#include "datetime/SunTimes.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/FileWriteFailureText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/Utf8Conv.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/ScreenDetection.h"
#include "settings/SettingsDates.h"
#include "settings/SettingsLimits.h"
#include "settings/SettingsMigration.h"
#include "settings/SettingsStoreState.h"

#include <utility>

std::unique_ptr<Persistent> thePersistent;

namespace {

std::int64_t nowMs()
{
    return platform::clock().monotonicMs();
}

enum class RoomDecision { write, skip, otherQuestionOpen };

// Whether the drive has room for the settings: asked about when the question is on, else tested
// quietly once, the question being on again for the saves after.
RoomDecision decideOnRoom()
{
    if (!askOnFullDrive.exchange(true))
        return hasEnoughDiskSpace() ? RoomDecision::write : RoomDecision::skip;
    switch (handleDiskFullOnSettingsSave()) {
    case 1:
        return RoomDecision::otherQuestionOpen;
    case 3:
        return RoomDecision::skip;
    default:
        return RoomDecision::write;
    }
}

}  // namespace

Persistent::Persistent(std::string i_iniFileName)
    : iniFileName(std::move(i_iniFileName)),
      cfgFile(std::make_unique<CfgFile>(toFsPath(iniFileName), NUM_CFG_VARS))
{
}

bool Persistent::moveSettingsFile(const std::string& i_iniFileName)
{
    // A background write starts only from a snapshot taken on this thread: none runs now.
    if (settingsSaveRunning)
        return false;
    iniFileName = i_iniFileName;
    cfgFile->setFileName(toFsPath(iniFileName));
    return true;
}

bool Persistent::loadPersistentSettings()
{
    const std::int64_t start = nowMs();
    const bool wasRead = cfgFile->readFile();
    if (wasRead) {
        fileWasMissing = false;
        cfgFile->applyToVars();
    } else {
        // A file that holds no setting: the defaults go to the disk at once. (A first start, with no
        // file at all, does not come here: the background save writes its file.)
        fileWasMissing = true;
        saveSettings();
    }
    loadCfgTimeMs = nowMs() - start;

    migrateSettingsAfterLoad();
    limitSettingsValues();
    updateLocationRadians();
    detectScreenResolution();
    isLoaded = true;
    return wasRead;
}

void Persistent::saveSettings()
{
    if (!beginSettingsSave())
        return;
    switch (decideOnRoom()) {
    case RoomDecision::otherQuestionOpen:
        // The calendar's full-drive question is open: the settings stay marked for a save after it.
        releaseSettingsSave();
        return;
    case RoomDecision::skip:
        endSettingsSave(false);
        return;
    case RoomDecision::write:
        break;
    }
    takeTexts();
    const bool written = writeTexts();
    // The box belongs to the save: no other save starts while it is open and stacks a box on it.
    if (!written)
        showWriteFailure();
    endSettingsSave(written);
}

bool Persistent::takeSettingsSnapshot()
{
    if (!beginSettingsSave())
        return false;
    takeTexts();
    snapshotTaken.store(true, std::memory_order_release);
    return true;
}

void Persistent::writeSettingsSnapshot()
{
    if (!snapshotTaken.exchange(false, std::memory_order_acq_rel))
        return;
    if (!hasEnoughDiskSpace()) {
        // Asking is the GUI thread's business; without the question the drive is passed over
        // quietly once.
        if (askOnFullDrive.exchange(true))
            backgroundFailure = SaveFailure::diskFull;
        endSettingsSave(false);
        return;
    }
    askOnFullDrive = true;
    const bool written = writeTexts();
    if (!written)
        backgroundFailure = SaveFailure::writeFailed;
    endSettingsSave(written);
}

void Persistent::reportBackgroundSaveFailure()
{
    switch (backgroundFailure.exchange(SaveFailure::none)) {
    case SaveFailure::diskFull:
        // The question of the whole save, with the drive as it is now.
        saveSettings();
        break;
    case SaveFailure::writeFailed:
        // Told while it counts as a save, so that no other save starts and stacks a box on it; a
        // save that runs now, or one that wrote the file since, tells its own result.
        if (beginSettingsSave()) {
            if (fileWasMissing)
                showWriteFailure();
            releaseSettingsSave();
        }
        break;
    case SaveFailure::none:
        break;
    }
}

bool Persistent::isBackgroundSaveDue() const
{
    return settingsNeedSaving() && !settingsSaveRunning && backgroundFailure == SaveFailure::none;
}

void Persistent::takeTexts()
{
    prepareSettingsForSave();
    const std::int64_t start = nowMs();
    cfgFile->collectFromVars();
    collectTimeMs = nowMs() - start;
}

bool Persistent::writeTexts()
{
    const std::int64_t start = nowMs();
    const bool written = cfgFile->writeFile();
    // The save's time is the collecting and the writing; the wait of a background save for its
    // thread between the two does not count.
    saveCfgTimeMs = collectTimeMs + nowMs() - start;
    fileWasMissing = !written;
    return written;
}

void Persistent::showWriteFailure() const
{
    std::string text = "Konnte die Datei  \"";
    text += iniFileName;
    text += "\" mit den Programm-Einstellungen nicht speichern!\n\n";
    text += buildFileWriteFailureCausesText(WrittenFile::settingsFile);
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 750, 560, true, true, NORMAL_MBKIND);
}

bool settingsNeedSaving()
{
    return settingsChanged && !areSettingsReadOnly();
}

InstalledHook<> storeViewScrollRows;

void prepareSettingsForSave()
{
    CfgVars::lastCfgSaveDateTime = getNowDateTimeSecStr();
    storeDateGlobalsToSettings();
    storeViewScrollRows();
}
