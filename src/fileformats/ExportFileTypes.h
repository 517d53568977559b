#pragma once

#include "platform/FileChooser.h"

#include <string>
#include <vector>

// The file types of an export as its file dialog offers them.

// The extension of file type i_type (EventExportType_t) without the dot: "qzv", "csv", "txt",
// "ics", "htm"; "ics" for any other value.
std::string exportTypeExtension(int i_type);
// The name the dialog proposes: i_lastName up to its last "." (all of it without one) with the
// type's extension, "html" for "htm"; empty when i_lastName is.
std::string proposeExportFileName(const std::string& i_lastName, int i_type);
// The filter text of the export kind i_trigger ("label|pattern|...|"): every type, without HTML
// for the export of all events.
std::string exportFileFilterText(int i_trigger);
// The entries of a filter text.
std::vector<platform::FileFilter> parseFileFilterText(const std::string& i_filter);
// A chosen path whose file name has no extension gets the type's, and the user is told;
// else the path as it is.
std::string withExportExtension(const std::string& i_path, int i_type);
