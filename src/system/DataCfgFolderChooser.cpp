#include "system/DataCfgFolderChooser.h"

#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "platform/FileChooser.h"
#include "platform/XdgFolders.h"

#include <filesystem>
#include <optional>

bool browseForDataCfgFolder(const std::string& i_startFolder, std::string& o_path)
{
    const std::optional<std::filesystem::path> folder = platform::fileChooser().chooseFolder(
        std::string("Verzeichnis für Daten und Konfiguration auswählen"_w1252), toFsPath(i_startFolder));
    o_path = folder ? fromFsPath(*folder) : std::string();
    return !o_path.empty();
}

std::string askUserForDataCfgFolder()
{
    std::string folder;
    // The home folder, not the program's: here the program lies among the system's programs, where
    // no user's data belong and a folder picked at once (Enter) could not be written.
    browseForDataCfgFolder(fromFsPath(platform::homeFolder()), folder);
    return folder;
}
