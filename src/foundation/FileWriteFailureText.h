#pragma once

#include <string>

// The files whose failed write is told with the causes below. Each has its own way out when its
// folder may not be written: a calendar is copied and opened elsewhere, an export is saved
// elsewhere, and the settings and the protocols lie in the settings folder, which the user must
// make writable.
enum class WrittenFile { calendar, exportFile, settingsFile, zoneErrorLog };

// The possible causes of a failed write of i_file, as a paragraph to append to the failure message.
std::string buildFileWriteFailureCausesText(WrittenFile i_file);
