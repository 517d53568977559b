#include "system/TextFieldLimitBackup.h"

#include "fileformats/EventFile.h"
#include "store/CalendarBackups.h"
#include "store/EventStoreState.h"

#include <string>

void limitEventTextFieldLengthsWithBackup(int i_count)
{
    std::string backupPath;
    const bool isBackedUp = copyDataFileToBackupFolder(backupPath, "-beforeLimitingTextFldLen") == BackupResult::done;
    showTextLengthLimitReport(i_count, isBackedUp ? backupPath : std::string());
    if (isBackedUp)
        markEventDataModified();
}
