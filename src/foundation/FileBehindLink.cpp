#include "foundation/FileBehindLink.h"

#include "foundation/FileIdentity.h"
#include "foundation/FileSystemNames.h"

namespace {

// As many links as the system follows in one path before it gives up (SYMLOOP_MAX of Linux).
constexpr int maxLinksFollowed = 40;

// The place behind the links of the file and of every folder on its way, also of a file not there.
std::filesystem::path placeBehindAllLinks(const std::string& i_path)
{
    const std::filesystem::path behind = pathBehindLinks(toFsPath(i_path));
    std::error_code error;
    const std::filesystem::path place = std::filesystem::weakly_canonical(behind, error);
    return error ? behind : place;
}

}  // namespace

std::optional<std::filesystem::path> fileBehindLink(const std::filesystem::path& i_path, std::error_code& o_error)
{
    o_error.clear();
    std::error_code ignored;
    if (!std::filesystem::is_symlink(i_path, ignored))
        return i_path;
    std::filesystem::path target = std::filesystem::canonical(i_path, o_error);
    if (o_error)
        return std::nullopt;
    if (!std::filesystem::is_regular_file(target, o_error)) {
        if (!o_error)
            o_error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    return target;
}

std::optional<std::filesystem::path> fileToWriteBehindLink(const std::filesystem::path& i_path,
                                                           std::error_code& o_error)
{
    if (std::optional<std::filesystem::path> file = fileBehindLink(i_path, o_error))
        return file;
    const std::filesystem::path behind = pathBehindLinks(i_path);
    std::error_code ignored;
    if (behind == i_path || std::filesystem::exists(std::filesystem::symlink_status(behind, ignored)))
        return std::nullopt;
    o_error.clear();
    return behind;
}

std::filesystem::path pathBehindLinks(const std::filesystem::path& i_path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(i_path, error))
        return i_path;
    std::filesystem::path path = i_path;
    for (int followed = 0; followed < maxLinksFollowed; ++followed) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return i_path;
        // A relative target is taken from the link's folder, as the system takes it.
        path = target.is_absolute() ? target : path.parent_path() / target;
        if (!std::filesystem::is_symlink(path, error)) {
            // The folders as the system finds them: two links to one file give one path.
            const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
            return error ? path : file;
        }
    }
    return i_path;
}

std::string pathTextBehindLinks(const std::string& i_path)
{
    const std::filesystem::path path = toFsPath(i_path);
    const std::filesystem::path behind = pathBehindLinks(path);
    return behind == path ? i_path : fromFsPath(behind);
}

bool isSameFile(const std::string& i_first, const std::string& i_second)
{
    const FileIdentity first = fileIdentityOf(toFsPath(i_first));
    const FileIdentity second = fileIdentityOf(toFsPath(i_second));
    if (first.exists || second.exists)
        return first.exists && second.exists && first.device == second.device && first.inode == second.inode;
    return placeBehindAllLinks(i_first) == placeBehindAllLinks(i_second);
}
