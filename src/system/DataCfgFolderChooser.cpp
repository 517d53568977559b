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
    // The program's folder is the one a portable copy on a stick keeps its data in; a folder there
    // that cannot be written is found by the write test that follows.
    browseForDataCfgFolder(getExeFolderStr(), folder);
    return folder;
}
