#include "foundation/AtomicFileWrite.h"

#include "foundation/PrivateFiles.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TempFileNames.h"
#include "foundation/UniqueFd.h"
#include "foundation/WriteSteps.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates a new temporary file next to i_target, private from the start; -1 when that is not
// possible.
int createTempFile(const std::filesystem::path& i_target, std::filesystem::path& o_tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        o_tempPath = makeTempFilePath(i_target);
        const int fd = ::open(o_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newPrivateFileMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int i_fd, std::string_view i_bytes)
{
    while (!i_bytes.empty()) {
        const ssize_t written = ::write(i_fd, i_bytes.data(), i_bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        i_bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permission bits and the owner the new file takes; -1 leaves the owner as created.
struct NewFileAccess {
    mode_t mode = newPrivateFileMode;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

NewFileAccess privateAccess(const std::filesystem::path& i_target)
{
    return {privateFileMode(i_target), static_cast<uid_t>(-1), privateFileGroup(i_target)};
}

NewFileAccess keptAccess(const std::filesystem::path& i_target)
{
    struct stat existing {};
    if (::stat(i_target.c_str(), &existing) != 0)
        return {};
    // A new file is the process's own: only another owner is asked for, which some file systems refuse.
    NewFileAccess access{static_cast<mode_t>(existing.st_mode & 07777)};
    if (existing.st_uid != ::geteuid())
        access.owner = existing.st_uid;
    if (existing.st_gid != ::getegid())
        access.group = existing.st_gid;
    return access;
}

// Gives the temporary file the target's permissions, writes, flushes and closes it.
bool fillTempFile(int i_fd, const NewFileAccess& i_access, std::string_view i_bytes, std::error_code& o_error)
{
    UniqueFd closer(i_fd);
    // The owner first, as a change of owner clears the set-id bits; then exactly these bits,
    // whatever the process's umask would have left.
    if (::fchown(i_fd, i_access.owner, i_access.group) != 0 || ::fchmod(i_fd, i_access.mode) != 0 ||
        !writeAll(i_fd, i_bytes) || ::fsync(i_fd) != 0 || !closer.close()) {
        o_error = lastSystemError();
        return false;
    }
    return true;
}

bool replaceFile(const std::filesystem::path& i_path, const NewFileAccess& i_access, std::string_view i_bytes,
                 std::error_code& o_error)
{
    std::filesystem::path tempPath;
    const int fd = createTempFile(i_path, tempPath);
    if (fd < 0) {
        o_error = lastSystemError();
        return false;
    }
    if (!fillTempFile(fd, i_access, i_bytes, o_error)) {
        ::unlink(tempPath.c_str());
        return false;
    }
    announceWriteStep(WriteStep::tempFileWritten);
    if (::rename(tempPath.c_str(), i_path.c_str()) != 0) {
        o_error = lastSystemError();
        ::unlink(tempPath.c_str());
        return false;
    }
    return syncFolder(i_path.has_parent_path() ? i_path.parent_path() : std::filesystem::path("."), o_error);
}

}  // namespace

bool syncFolder(const std::filesystem::path& i_folder, std::error_code& o_error)
{
    const int fd = ::open(i_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        o_error = lastSystemError();
        return false;
    }
    UniqueFd closer(fd);
    // Some file systems cannot sync a folder and say so with EINVAL; nothing more can be done there.
    if ((::fsync(fd) != 0 && errno != EINVAL) || !closer.close()) {
        o_error = lastSystemError();
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error)
{
    return replaceFile(i_path, privateAccess(i_path), i_bytes, o_error);
}

bool writeFileAtomicallyKeepingAccess(const std::filesystem::path& i_path, std::string_view i_bytes,
                                      std::error_code& o_error)
{
    return replaceFile(i_path, keptAccess(i_path), i_bytes, o_error);
}

bool writeFileAtomically(const std::filesystem::path& i_path, std::string_view i_bytes)
{
    std::error_code ignored;
    return writeFileAtomically(i_path, i_bytes, ignored);
}
