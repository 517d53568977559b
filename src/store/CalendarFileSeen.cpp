#include "store/CalendarFileSeen.h"

#include "foundation/FileSystemNames.h"
#include "store/ChecksumFile.h"

#include <cstdint>
#include <mutex>

#include <sys/stat.h>

namespace {

struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The file a link leads to, since the save writes there.
FileIdentity identityOf(const std::string& i_path)
{
    struct stat status {};
    if (::stat(toFsPath(i_path).c_str(), &status) != 0)
        return {};
    return {true,
            static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

struct SeenFile {
    std::string path;
    FileIdentity identity;
    // Of the bytes this run wrote; empty after a read.
    std::string digest;
};

std::mutex seenMutex;
SeenFile seen;

}  // namespace

void noteCalendarFileRead(const std::string& i_path)
{
    const std::lock_guard lock(seenMutex);
    seen = {i_path, identityOf(i_path), {}};
}

void noteCalendarFileWritten(const std::string& i_path, const std::string& i_digest)
{
    const std::lock_guard lock(seenMutex);
    seen = {i_path, identityOf(i_path), i_digest};
}

bool isCalendarFileAsLastSeen(const std::string& i_path)
{
    const std::lock_guard lock(seenMutex);
    if (seen.path != i_path)
        return true;
    const FileIdentity now = identityOf(i_path);
    if (!now.exists || now == seen.identity)
        return true;
    // Put in place anew with the same bytes (a synchronising tool, a copy back): still this run's.
    if (seen.digest.empty() || computeFileDigestHex(i_path) != seen.digest)
        return false;
    seen.identity = now;
    return true;
}
