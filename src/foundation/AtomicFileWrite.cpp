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

// Gives the temporary file the target's permissions, writes, flushes and closes it.
bool fillTempFile(int i_fd, const std::filesystem::path& i_target, std::string_view i_bytes, std::error_code& o_error)
{
    UniqueFd closer(i_fd);
    // Exactly these bits, whatever the process's umask would have left.
    if (::fchmod(i_fd, privateFileMode(i_target)) != 0 || !writeAll(i_fd, i_bytes) || ::fsync(i_fd) != 0 ||
        !closer.close()) {
        o_error = lastSystemError();
        return false;
    }
    return true;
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
    std::filesystem::path tempPath;
    const int fd = createTempFile(i_path, tempPath);
    if (fd < 0) {
        o_error = lastSystemError();
        return false;
    }
    if (!fillTempFile(fd, i_path, i_bytes, o_error)) {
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

bool writeFileAtomically(const std::filesystem::path& i_path, std::string_view i_bytes)
{
    std::error_code ignored;
    return writeFileAtomically(i_path, i_bytes, ignored);
}
