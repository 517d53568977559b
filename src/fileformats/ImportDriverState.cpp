/*
 * Keeps the import state that outlasts a single import, and a set of downloaded paths that guards
 * deletion.
 */
#include "fileformats/ImportDriverState.h"

#include "foundation/FileSystemNames.h"

#include <filesystem>
#include <set>

bool importDoneSinceStart = false;
std::filesystem::path pendingExternalImportPath;
std::string lastImportFilePath;
int lastImportFileDuration = 0;

namespace {

std::set<std::string>& importDownloads()
{
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

void rememberImportDownload(const std::string& i_path)
{
    importDownloads().insert(i_path);
}

bool isImportDownload(const std::string& i_path)
{
    return importDownloads().contains(i_path);
}

void deleteImportDownload(const std::string& i_path)
{
    // erase() returns 0 for a path that was never remembered or is already forgotten, and then the
    // file stays untouched.
    if (importDownloads().erase(i_path) == 0)
        return;
    std::error_code ignored;
    std::filesystem::remove(toFsPath(i_path), ignored);
}
