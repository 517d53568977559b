/*
 * Turns a mode number and program texts into one request to the platform's file chooser and folds
 * the outcome into a single string: a path, the cancel mark or nothing.
 */
#include "settings/DataFileDialog.h"

#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "platform/FileChooser.h"

#include <filesystem>
#include <optional>

std::string chooseDataFileDialog(int i_mode, const std::string& i_initialPath, const std::string& i_pattern,
                                 bool i_asksBeforeOverwrite)
{
    // Checked before the request is built, because the next step takes every mode but 0 as a save.
    if (i_mode != 0 && i_mode != 1)
        return {};
    platform::FileRequest request;
    request.mode = i_mode == 0 ? platform::FileRequest::Mode::Open : platform::FileRequest::Mode::Save;
    request.asksBeforeOverwrite = i_asksBeforeOverwrite;
    request.initialPath = toFsPath(i_initialPath);
    request.filters = {{i_pattern, i_pattern}};
    const std::optional<std::filesystem::path> chosen = platform::fileChooser().chooseFile(request);
    if (!chosen)
        return std::string(dataFileDialogCancelled);
    const std::string path = fromFsPath(*chosen);
    // A save may name a file that does not exist yet, so the check is for opening alone.
    if (i_mode == 0 && !fileExists(path))
        return {};
    return path;
}
