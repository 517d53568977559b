#include "system/DataCfgFolderChooser.h"

#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileSystemNames.h"
#include "platform/FileChooser.h"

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
    // The chooser opens at a folder; the program's file itself cannot be preselected in it.
    browseForDataCfgFolder(getExeFolderStr(), folder);
    return folder;
}
