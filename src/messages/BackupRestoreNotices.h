#pragma once

#include <string>

// The boxes of the road from a copy in the backup folders back to a calendar file.

// The backup i_backupPath cannot be restored, for i_reason; nothing was changed.
void showRestoreRefused(const std::string& i_backupPath, const std::string& i_reason);
// The reason for a backup of an old data format, which only the open command converts.
std::string oldFormatRestoreReason();
// The one question before the calendar file i_targetPath is replaced by the backup; true to go on.
bool askReplaceByRestore(const std::string& i_targetPath, const std::string& i_backupPath);
// The road's end: the calendar file i_targetPath holds the i_numEvents events of the backup;
// i_keptCopy names the copy of the file it replaced (empty when it replaced none).
void showRestoreDone(const std::string& i_targetPath, const std::string& i_backupPath, int i_numEvents,
                     const std::string& i_keptCopy);
