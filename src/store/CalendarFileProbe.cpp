#include "store/CalendarFileProbe.h"

#include "fileformats/JsonFile.h"
#include "fileformats/KeptReadCounts.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"
#include "messages/LastStateCopyNotices.h"
#include "settings/FileNameParts.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/CheckedFileCopy.h"
#include "store/ChecksumFile.h"
#include "store/EventStoreState.h"
#include "store/QzvHeaderScan.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Files of earlier versions whose checksum does not match are kept when their scan passes.
constexpr int firstRestoringVersion = 1752;

// The calendar file and its companions, as the probe finds them.
class ProbedFiles {
public:
    explicit ProbedFiles(const std::string& i_path)
        : path(i_path), checksumPath(checksumFilePath(i_path)), lastStatePath(lastStateFilePath(i_path)),
          lastStateChecksumPath(checksumFilePath(lastStatePath)), isFilePresent(isPathThere(i_path)),
          isChecksumPresent(isPathThere(checksumPath)),
          isPairComplete(isPathThere(lastStatePath) && isPathThere(lastStateChecksumPath))
    {
        if (isFilePresent)
            bytes = readWholeFile(toFsPath(path));
    }

    // The digest of the file; empty when it cannot be read.
    std::string digest() const { return bytes ? digestTextToHex(*bytes) : std::string(); }

    bool scanPasses() const
    {
        unsigned declared = 0;
        unsigned counted = 0;
        return bytes && scanQzvFileBytes(*bytes, declared, counted);
    }

    // The last-state copy takes the file's place, its checksum file that of the file.
    int restore(std::string& o_backupName) const
    {
        if (!isPairComplete)
            return isFilePresent ? NOT_RESTORED_PROBE : MISSING_PROBE;
        const std::optional<FileBytes> copy = intactLastState();
        if (!copy)
            return NOT_RESTORED_PROBE;
        // A newer calendar from another computer or a copy put back by hand reads whole: no damage, the user chooses.
        if (isFilePresent && isReadWhole())
            return READ_WHOLE_PROBE;
        std::string backupPath;
        if (!replaceByLastState(*copy, backupPath))
            return NOT_RESTORED_PROBE;
        if (!backupPath.empty())
            o_backupName = getFileNamePart(backupPath);
        return RESTORED_PROBE;
    }

    // The last-state copy, when it has its checksum file and matches it.
    std::optional<FileBytes> intactLastState() const
    {
        if (!isPairComplete)
            return std::nullopt;
        std::optional<FileBytes> copy = readWholeFile(toFsPath(lastStatePath));
        if (!copy || digestTextToHex(*copy) != readChecksumOfFile(lastStatePath))
            return std::nullopt;
        return copy;
    }

    // The copy i_copy of the last state takes the file's place, its checksum file that of the
    // file; an existing file is kept as a dated backup first, whose path o_backupPath gets (empty
    // for a missing file). False when nothing was replaced.
    bool replaceByLastState(const FileBytes& i_copy, std::string& o_backupPath) const
    {
        o_backupPath.clear();
        if (isFilePresent &&
            makeDatedFullBackupOfFile(o_backupPath, path, beforeAutoRestoreSuffixStr) != BackupResult::done)
            return false;
        // A calendar file kept through a link is restored in the file the link leads to, also when
        // that file is gone: its pair lies beside it, and the link stays.
        std::error_code ignored;
        const std::optional<std::filesystem::path> file = fileToWriteBehindLink(toFsPath(path), ignored);
        if (!file || !writeFileChecked(*file, i_copy, ignored))
            return false;
        copyFileChecked(toFsPath(lastStateChecksumPath), toFsPath(checksumPath), ignored);
        return true;
    }

    // Whether the load would take the file whole.
    bool isReadWhole() const
    {
        JsonFile file(path, IN_FDIR, false);
        const KeptReadCounts keptCounts;
        return !file.hasOpenFailed && file.readsEveryEntry();
    }

    // Whether a file of i_digest is the one the last save left: the last-state checksum says so,
    // or the last-state copy itself holds the same bytes (a save stopped between the copy and its
    // checksum file leaves the copy newer than its checksum).
    bool isLastSavedState(const std::string& i_digest) const
    {
        if (i_digest.empty())
            return false;
        if (i_digest == readChecksumOfFile(lastStatePath))
            return true;
        const std::optional<FileBytes> copy = readWholeFile(toFsPath(lastStatePath));
        return copy && digestTextToHex(*copy) == i_digest;
    }

    // Whether companion files here were written for other content than the file's: a checksum file
    // of another digest or, without one, a last-state copy of other content, which the next
    // start's check would put over a file whose scan fails.
    bool hasCompanionsOfOtherContent() const
    {
        const std::string fileDigest = digest();
        if (fileDigest.empty())
            return false;
        if (isChecksumPresent)
            return fileDigest != readChecksumOfFile(path);
        return (isPathThere(lastStatePath) || isPathThere(lastStateChecksumPath)) && !isLastSavedState(fileDigest);
    }

    // The file is the last save's: its checksum file gets its digest; false when that failed.
    bool takeChecksum(const std::string& i_digest) const
    {
        std::error_code ignored;
        return writeChecksumFile(path, i_digest, ignored);
    }

    const std::string path;
    const std::string checksumPath;
    const std::string lastStatePath;
    const std::string lastStateChecksumPath;
    // A link that leads to no file is a missing calendar.
    const bool isFilePresent;
    const bool isChecksumPresent;
    const bool isPairComplete;

private:
    std::optional<FileBytes> bytes;
};

// The checksum file of i_digest, then the last-state pair of the file at i_path. The checksum file
// comes first: stopped between the two, the file matches it and the probe keeps the file.
bool writeCompanionFilesOf(const std::string& i_path, const std::string& i_digest)
{
    std::error_code ignored;
    if (!writeChecksumFile(i_path, i_digest, ignored))
        return false;
    saveLastStateCopy(i_path);
    return true;
}

}  // namespace

bool keepLastStateCopyOfOtherContent(std::string& o_copyPath, const std::string& i_path, const std::string& i_digest)
{
    o_copyPath.clear();
    const std::string lastStatePath = lastStateFilePath(i_path);
    if (!isPathThere(lastStatePath))
        return true;
    const std::optional<FileBytes> copy = readWholeFile(toFsPath(lastStatePath));
    if (copy && digestTextToHex(*copy) == i_digest)
        return true;
    return copyFileToBackupFolderAs(o_copyPath, lastStatePath, i_path, lastStateBeforeReplacedSuffixStr) ==
           BackupResult::done;
}

int probeQzvFileHeader(const std::string& i_path, std::string& o_backupName)
{
    o_backupName.clear();
    const ProbedFiles files(i_path);
    if (!files.isFilePresent)
        return files.restore(o_backupName);
    if (files.isChecksumPresent) {
        const std::string digest = files.digest();
        if (!digest.empty() && digest == readChecksumOfFile(i_path))
            return MATCHES_PROBE;
        // A save writes the checksum file of its content before the file itself: stopped between
        // the two, it leaves the last saved file, which is kept and gets its checksum back, with
        // no restore to tell of.
        if (files.isLastSavedState(digest)) {
            files.takeChecksum(digest);
            return MATCHES_PROBE;
        }
        // A file changed after its last save gives way to the last-state copy, which the program
        // wrote; the changed file stays as a dated backup. Versions before the checks keep theirs.
        const bool passes = files.scanPasses();
        if (!passes && !files.isPairComplete)
            return SCAN_FAILED_PROBE;
        if (passes && fileProgVersionNum < firstRestoringVersion)
            return KEPT_PROBE;
        return files.restore(o_backupName);
    }
    if (files.isPairComplete) {
        if (!files.scanPasses())
            return files.restore(o_backupName);
        const std::string digest = files.digest();
        return files.isLastSavedState(digest) && files.takeChecksum(digest) ? CHECKSUM_TAKEN_PROBE : SCAN_PASSED_PROBE;
    }
    return files.scanPasses() ? SCAN_PASSED_PROBE : SCAN_FAILED_PROBE;
}

bool putLastStateInPlace(const std::string& i_path, std::string& o_backupPath)
{
    const ProbedFiles files(i_path);
    const std::optional<FileBytes> copy = files.intactLastState();
    return copy && files.replaceByLastState(*copy, o_backupPath);
}

bool keepFileOverLastState(const std::string& i_path, std::string& o_copyPath)
{
    const std::string digest = computeFileDigestHex(i_path);
    if (!keepLastStateCopyOfOtherContent(o_copyPath, i_path, digest))
        return false;
    // Without a digest the companions stay as they are; the next save writes them.
    if (!digest.empty())
        writeCompanionFilesOf(i_path, digest);
    return true;
}

bool keepLastStateOfMissingCalendar(const std::string& i_path)
{
    if (fileExists(i_path))
        return true;
    std::string copyPath;
    if (!keepLastStateCopyOfOtherContent(copyPath, i_path, {}))
        return false;
    // The copy lies among the backups, where the user does not look unless told.
    if (!copyPath.empty())
        showLastStateCopyKept(i_path, lastStateFilePath(i_path), copyPath);
    return true;
}

bool renewCompanionFiles(const std::string& i_path)
{
    const std::string digest = computeFileDigestHex(i_path);
    std::string copyPath;
    if (digest.empty() || !keepLastStateCopyOfOtherContent(copyPath, i_path, digest))
        return false;
    // Named as on every road that keeps a last-state copy: among the backups, the user would not look.
    if (!copyPath.empty())
        showLastStateOfReplacedFileKept(i_path, lastStateFilePath(i_path), copyPath);
    return writeCompanionFilesOf(i_path, digest);
}

bool writeCompanionFiles(const std::string& i_path)
{
    const std::string digest = computeFileDigestHex(i_path);
    return !digest.empty() && writeCompanionFilesOf(i_path, digest);
}

void renewStaleCompanionFiles(const std::string& i_path)
{
    if (isEventFileLoadIncomplete || isReadOnlyDataMode)
        return;
    if (ProbedFiles(i_path).hasCompanionsOfOtherContent())
        renewCompanionFiles(i_path);
}
