/*
 * Finds out beforehand, by asking the system and writing nothing, why a save would be refused. The
 * path is first followed through links; then the mount, the folder and the file are asked in that
 * order, and the first refusal found gives the sentence.
 */
#include "foundation/WriteAccess.h"

#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileSystemNames.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

bool isOnReadOnlyMount(const std::filesystem::path& i_path)
{
    struct statvfs info {};
    return ::statvfs(i_path.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// Refused for a reason other than that the path does not exist.
bool isWriteRefused(const std::filesystem::path& i_path, int i_mode)
{
    // errno tells the cause only after access has failed, so it is looked at last.
    return ::access(i_path.c_str(), i_mode) != 0 && errno != ENOENT && errno != ENOTDIR;
}

}  // namespace

std::string findWriteRefusal(const std::string& i_filePath)
{
    std::error_code error;
    const std::optional<std::filesystem::path> behindLink = fileBehindLink(toFsPath(i_filePath), error);
    const std::filesystem::path file = behindLink ? *behindLink : toFsPath(i_filePath);
    // A bare name such as "a.ics" has no parent path.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // Has to come before the access checks, which fail on a read-only mount too and would blame
    // missing rights.
    if (isOnReadOnlyMount(folder) || (std::filesystem::exists(file, error) && isOnReadOnlyMount(file)))
        return std::string("Das Laufwerk (Dateisystem), auf dem sie liegt, ist nur lesbar eingebunden."_w1252);
    if (isWriteRefused(folder, W_OK | X_OK))
        return std::string("Sie haben keine Schreibrechte für ihren Ordner \""_w1252) + fromFsPath(folder) +
               std::string("\", in dem beim Speichern auch die Prüfsummendatei und die Kopie des letzten Stands "
                           "angelegt werden."_w1252);
    if (isWriteRefused(file, W_OK))
        return std::string("Sie haben keine Schreibrechte für die Datei selbst."_w1252);
    return {};
}
