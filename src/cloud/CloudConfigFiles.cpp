/*
 * Finds, reads and writes the cloud settings files in the user's configuration folder. A read
 * opens the file once and makes its checks on that descriptor, so type, size, owner and content
 * belong to the same file even if the path is replaced meanwhile.
 */
#include "cloud/CloudConfigFiles.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/SystemErrorText.h"
#include "foundation/UniqueFd.h"
#include "platform/PrivateFolder.h"
#include "platform/XdgFolders.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr off_t largestConfigFileBytes = 1024 * 1024;

// False when the file ended early or a read failed.
bool readAll(int i_fd, std::size_t i_size, std::string& o_text)
{
    o_text.resize(i_size);
    std::size_t done = 0;
    while (done < i_size) {
        const ssize_t got = ::read(i_fd, o_text.data() + done, i_size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes before i_size is reached means the file shrank after its size was taken.
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::string openFailureText(int i_error)
{
    switch (i_error) {
    // O_NOFOLLOW makes open fail with ELOOP when the last path component is a link.
    case ELOOP: return std::string("Die Datei ist eine symbolische Verknüpfung."_w1252);
    case EACCES:
    case EPERM: return "Sie haben keine Berechtigung, die Datei zu lesen.";
    default: return std::string("Die Datei lässt sich nicht öffnen: "_w1252) + systemErrorText({i_error, std::generic_category()});
    }
}

}  // namespace

std::filesystem::path cloudConfigFolder()
{
    return platform::userConfigFolder() / platform::programFolderName;
}

std::filesystem::path cloudAccessSettingsPath()
{
    return cloudConfigFolder() / "cloud-access.conf";
}

std::filesystem::path cloudKnownHostsPath()
{
    return cloudConfigFolder() / "cloud_known_hosts";
}

CloudConfigFileRead readCloudConfigFileOrWhyNot(const std::filesystem::path& i_path)
{
    CloudConfigFileRead read;
    // Non-blocking, so that a named pipe in the file's place cannot hold the program up.
    const UniqueFd fd(::open(i_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.isOpen()) {
        // A missing file gives neither a text nor a failure, so callers can tell it from an
        // unreadable one.
        if (errno != ENOENT)
            read.failure = openFailureText(errno);
        return read;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        read.failure = "Die Datei ist keine gewöhnliche Datei."_w1252;
        return read;
    }
    // Tested before the buffer is sized from st_size; exactly 1048576 bytes still pass.
    if (info.st_size > largestConfigFileBytes) {
        read.failure = "Die Datei ist größer als 1 MB."_w1252;
        return read;
    }
    CloudConfigFileText file;
    // Recorded, not enforced: the user's own file with mode 0600 is private, with 0640 it is not.
    file.isPrivate = info.st_uid == ::geteuid() && (info.st_mode & (S_IRGRP | S_IROTH)) == 0;
    if (!readAll(fd.get(), static_cast<std::size_t>(info.st_size), file.text)) {
        read.failure = "Die Datei lässt sich nicht bis zum Ende lesen."_w1252;
        return read;
    }
    read.file = std::move(file);
    return read;
}

std::optional<CloudConfigFileText> readCloudConfigFile(const std::filesystem::path& i_path)
{
    return readCloudConfigFileOrWhyNot(i_path).file;
}

bool writeCloudConfigFile(const std::filesystem::path& i_path, std::string_view i_text)
{
    // The folder must exist before the write; if it cannot be made, nothing is written.
    return platform::makePrivateFolder(i_path.parent_path()) && writeFileAtomically(i_path, i_text);
}
