#include "store/BackupSaveHook.h"

#include <atomic>

namespace {

// Installed once at start on the GUI thread, read by the background rotation too.
std::atomic<EventFileSaveFn> installedSave{nullptr};

}  // namespace

void setBackupEventFileSave(EventFileSaveFn i_save)
{
    installedSave = i_save;
}

bool saveEventFileForBackup()
{
    const EventFileSaveFn save = installedSave;
    return save != nullptr && save();
}
