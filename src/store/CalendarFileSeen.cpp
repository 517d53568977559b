#include "store/CalendarFileSeen.h"

#include "foundation/CheckedFileWrite.h"
#include "foundation/FileSystemNames.h"

#include <mutex>
#include <utility>

namespace {

struct SeenFile {
    std::string path;
    FileIdentity identity;
    // Of the bytes this run read or wrote; none for a file that was not there.
    std::optional<RawBytesDigest> digest;
};

std::mutex seenMutex;
SeenFile seen;

// The file as it is now, its identity and its bytes from one open: nothing can come between them.
SeenFile seenNow(const std::string& i_path)
{
    SeenFile now{i_path, {}, {}};
    std::error_code ignored;
    if (const std::optional<FileBytes> bytes = readWholeFile(toFsPath(i_path), ignored, now.identity))
        now.digest = rawBytesDigestOf(*bytes);
    return now;
}

}  // namespace

void noteCalendarFileRead(const std::string& i_path, const FileIdentity& i_identity,
                          const std::optional<RawBytesDigest>& i_digest)
{
    const std::lock_guard lock(seenMutex);
    seen = {i_path, i_identity, i_digest};
}

void noteCalendarFileWritten(const std::string& i_path, std::string_view i_bytes)
{
    const RawBytesDigest digest = rawBytesDigestOf(i_bytes);
    const std::lock_guard lock(seenMutex);
    // The file a link leads to, since the save writes there.
    seen = {i_path, fileIdentityOf(toFsPath(i_path)), digest};
}

bool isCalendarFileAsLastSeen(const std::string& i_path)
{
    const std::lock_guard lock(seenMutex);
    if (seen.path != i_path)
        return true;
    const FileIdentity identity = fileIdentityOf(toFsPath(i_path));
    if (!identity.exists || identity == seen.identity)
        return true;
    // Put in place anew or touched with the same bytes (a synchronising tool, a copy back, a file
    // system that numbers its files anew): still this run's. Only other bytes are another's save.
    SeenFile now = seenNow(i_path);
    if (!seen.digest || now.digest != seen.digest)
        return false;
    seen = std::move(now);
    return true;
}
