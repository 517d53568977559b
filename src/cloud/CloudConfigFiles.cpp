#include "cloud/CloudConfigFiles.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/UniqueFd.h"
#include "platform/PrivateFolder.h"
#include "platform/XdgFolders.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr off_t largestConfigFileBytes = 1024 * 1024;

void readAll(int i_fd, std::size_t i_size, std::string& o_text)
{
    o_text.resize(i_size);
    std::size_t done = 0;
    while (done < i_size) {
        const ssize_t got = ::read(i_fd, o_text.data() + done, i_size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    o_text.resize(done);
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

std::optional<CloudConfigFileText> readCloudConfigFile(const std::filesystem::path& i_path)
{
    const UniqueFd fd(::open(i_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > largestConfigFileBytes)
        return std::nullopt;
    CloudConfigFileText file;
    file.isPrivate = info.st_uid == ::geteuid() && (info.st_mode & (S_IRGRP | S_IROTH)) == 0;
    readAll(fd.get(), static_cast<std::size_t>(info.st_size), file.text);
    return file;
}

bool writeCloudConfigFile(const std::filesystem::path& i_path, std::string_view i_text)
{
    return platform::makePrivateFolder(i_path.parent_path()) && writeFileAtomically(i_path, i_text);
}
