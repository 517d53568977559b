#pragma once

#include "foundation/InstalledHook.h"
#include "settings/CfgFile.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// The settings store: owns the settings file and loads the settings once at start, then saves
// them after changes, from the GUI thread or, for the background save, in two halves: the GUI
// thread takes a snapshot of the settings' texts and the background thread writes it.
//
// A save never drops a change: one made while a save runs, or a save that failed or was skipped on
// a full drive, leaves the settings marked as changed (SettingsChangeFlags.h).
class Persistent {
public:
    // i_iniFileName: the settings file's path as a program text (Windows-1252).
    explicit Persistent(std::string i_iniFileName);
    Persistent(const Persistent&) = delete;
    Persistent& operator=(const Persistent&) = delete;

    // GUI thread, once at start: reads and applies the file, or writes the defaults when there is
    // no usable file; then migrates and limits the settings. True when the file was read.
    bool loadPersistentSettings();

    // GUI thread: the whole save. Asks about a full drive and tells a failed write to the user.
    // Returns at once when a save runs already.
    void saveSettings();

    // The background save, first half, on the GUI thread: prepares the settings and takes the
    // texts to be written. False when a save runs already.
    bool takeSettingsSnapshot();
    // Second half, on the background thread: writes the texts taken by takeSettingsSnapshot
    // (nothing without them). It shows nothing: a full drive or a failed write is kept for
    // reportBackgroundSaveFailure, and the settings stay marked as changed. Until it has run, no
    // other save can start: whoever stops the background thread calls it once more afterwards.
    void writeSettingsSnapshot();
    // GUI thread: asks about the full drive the background save found, or tells the user about its
    // failed write. Nothing when there is nothing to tell.
    void reportBackgroundSaveFailure();
    // Whether the background thread should start a save now: there are changes to write, no save
    // runs, and no failure waits to be told or for the next change.
    bool isBackgroundSaveDue() const;

    const std::string& getIniFileName() const { return iniFileName; }
    // GUI thread: the next saves write to i_iniFileName. False, with nothing changed, while a save
    // runs.
    bool moveSettingsFile(const std::string& i_iniFileName);
    // The last read found no usable file, or the last write failed.
    bool isFileMissing() const { return fileWasMissing; }
    bool isLoadDone() const { return isLoaded; }

private:
    enum class SaveFailure { none, diskFull, writeFailed };

    // Collects the settings' texts; the caller holds the save.
    void takeTexts();
    // Writes the collected texts; true when the file holds them.
    bool writeTexts();
    void showWriteFailure() const;

    std::string iniFileName;
    std::unique_ptr<CfgFile> cfgFile;
    std::atomic<bool> fileWasMissing{false};
    bool isLoaded = false;
    // Milliseconds the last collecting of the texts took; the writing adds its own.
    std::int64_t collectTimeMs = 0;
    // The texts of a background save wait to be written.
    std::atomic<bool> snapshotTaken{false};
    std::atomic<SaveFailure> backgroundFailure{SaveFailure::none};
};

// The one settings store; null until the application shell has chosen the settings file.
extern std::unique_ptr<Persistent> thePersistent;

// The settings were changed and may be written: not while the calendar file is open read-only.
bool settingsNeedSaving();

// Installed by the main view while it exists: records the first shown rows of its calendar and
// list into their settings.
extern InstalledHook<> storeViewScrollRows;

// Before the settings' texts are taken: the time of the save, the dates kept beside the settings
// and the first shown rows of the views go into their settings.
void prepareSettingsForSave();
