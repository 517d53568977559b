/*
 * Backs up a calendar file under the given suffix and reports a failed copy in a message box, so a
 * caller has to test just for an empty path.
 */
#include "fileformats/ReplacedCalendarCopy.h"

#include "messages/ReplacedCalendarNotices.h"
#include "store/CalendarBackups.h"

std::string keepCopyOfCalendarBeforeReplace(const std::string& i_targetPath, std::string_view i_suffix,
                                            const std::string& i_stopTitle)
{
    std::string copyPath;
    if (copyFileToBackupFolder(copyPath, i_targetPath, i_suffix) == BackupResult::done)
        return copyPath;
    showReplacedCopyFailed(i_targetPath, i_stopTitle);
    return {};
}
