/*
 * Deletes one file and turns a failure into a message box with the system's reason.
 */
#include "views/FileRemoval.h"

#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"
#include "settings/ProgNameTexts.h"

#include <filesystem>
#include <system_error>

bool removeFileOrTell(const std::string& i_path)
{
    std::error_code error;
    // With an error code passed, a failure is reported there, not thrown. A file that does not
    // exist is no error, so it counts as removed.
    std::filesystem::remove(toFsPath(i_path), error);
    if (!error)
        return true;
    std::string text = "Die vorhandene Datei\n\n" + i_path;
    text += "\n\nkonnte nicht gelöscht werden ("_w1252;
    text += utf8ToCp1252Plain(error.message());
    text += ").\n\nDer Vorgang wird abgebrochen.";
    showMsgBoxDialog(applicationNameStr, text, 600, 400, false, false, NORMAL_MBKIND);
    return false;
}
