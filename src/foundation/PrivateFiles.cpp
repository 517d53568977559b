/*
 * Chooses the mode and group of a private file or folder by where it lies, and applies them to an
 * open file or a new folder. The choice rests on isSharedOrBelow, which files reach through their
 * parent folder. A path that cannot be resolved counts as outside the shared folder and so gets
 * the stricter modes.
 */
#include "foundation/PrivateFiles.h"

#include "platform/XdgFolders.h"

#include <algorithm>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path folderOf(const std::filesystem::path& i_path)
{
    return i_path.has_parent_path() ? i_path.parent_path() : std::filesystem::path(".");
}

// The folder all users share or one of its sub-folders (the backups'), also before it is made.
bool isSharedOrBelow(const std::filesystem::path& i_folder)
{
    std::error_code sharedError;
    std::error_code folderError;
    const std::filesystem::path shared =
        std::filesystem::weakly_canonical(platform::sharedProgramFolder(), sharedError);
    const std::filesystem::path folder = std::filesystem::weakly_canonical(i_folder, folderError);
    if (sharedError || folderError || shared.empty())
        return false;
    // Whole path components are compared: /a/b/c lies below /a/b, /a/bc does not.
    return std::mismatch(shared.begin(), shared.end(), folder.begin(), folder.end()).first == shared.end();
}

bool isInSharedFolder(const std::filesystem::path& i_path)
{
    return isSharedOrBelow(folderOf(i_path));
}

}  // namespace

mode_t privateFileMode(const std::filesystem::path& i_path)
{
    if (isInSharedFolder(i_path))
        return sharedFileMode;
    struct stat existing {};
    if (::stat(i_path.c_str(), &existing) != 0)
        return newPrivateFileMode;
    // The mask can only take bits away: 0644 becomes 0600, 0400 stays 0400.
    return existing.st_mode & newPrivateFileMode;
}

gid_t privateFileGroup(const std::filesystem::path& i_path)
{
    struct stat folder {};
    // fchown leaves the group alone for -1, so that is also the answer when the folder cannot be
    // read.
    if (!isInSharedFolder(i_path) || ::stat(folderOf(i_path).c_str(), &folder) != 0)
        return static_cast<gid_t>(-1);
    return folder.st_gid;
}

bool setPrivateFileAccess(int i_fd, const std::filesystem::path& i_path)
{
    // The group first, as a change of group clears the set-id bits.
    return ::fchown(i_fd, static_cast<uid_t>(-1), privateFileGroup(i_path)) == 0 &&
           ::fchmod(i_fd, privateFileMode(i_path)) == 0;
}

bool makeFolderForPrivateFiles(const std::filesystem::path& i_folder)
{
    const mode_t mode = isSharedOrBelow(i_folder) ? sharedFolderMode : privateFolderMode;
    // mkdir succeeds only for a folder it made, so an existing one never reaches chmod, which is
    // needed because the umask cuts mkdir's mode.
    if (::mkdir(i_folder.c_str(), mode & 0777) == 0)
        ::chmod(i_folder.c_str(), mode);
    std::error_code error;
    return std::filesystem::is_directory(i_folder, error);
}
