/*
 * Reads whole files into memory and replaces files by way of a verified copy. replaceFileChecked
 * has a writer fill a pending file, reads that back through holdsExactly, and only then sets its
 * mode, renames it over the target and syncs the folder. The order matters: until the rename, a
 * failure costs only the pending file, which is removed. readWholeFile takes the identity from the
 * open descriptor and fills a FileBytes, which grows if the file does.
 */
#include "foundation/CheckedFileWrite.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/PrivateFiles.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TempFileNames.h"
#include "foundation/UniqueFd.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

UniqueFd openForReading(const std::filesystem::path& i_path)
{
    return UniqueFd(::open(i_path.c_str(), O_RDONLY | O_CLOEXEC));
}

// Reads up to i_size bytes into i_buffer; the count read (less only at the file's end), or -1.
ssize_t readFull(int i_fd, char* i_buffer, std::size_t i_size)
{
    std::size_t done = 0;
    while (done < i_size) {
        const ssize_t count = ::read(i_fd, i_buffer + done, i_size - done);
        // A signal that interrupts the call before any byte arrives is no failure, so the read is
        // repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(done);
}

// Whether the file holds exactly i_bytes; read in blocks, so a copy of a large file costs no
// second buffer of its size.
bool holdsExactly(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error)
{
    const UniqueFd file = openForReading(i_path);
    if (!file.isOpen()) {
        o_error = lastSystemError();
        return false;
    }
    std::array<char, 1 << 16> block{};
    for (;;) {
        const ssize_t count = readFull(file.get(), block.data(), block.size());
        if (count < 0) {
            o_error = lastSystemError();
            return false;
        }
        const auto size = static_cast<std::size_t>(count);
        // i_bytes is always the part still to be compared, as each matching block is cut off its
        // front. No system call failed on a mismatch, so the error is set by hand instead of being
        // read from errno.
        if (size > i_bytes.size() || i_bytes.substr(0, size) != std::string_view(block.data(), size)) {
            o_error = std::make_error_code(std::errc::io_error);
            return false;
        }
        i_bytes.remove_prefix(size);
        // A short block is the file's end; a file of exactly 65536 bytes needs one more read,
        // which returns 0.
        if (size < block.size())
            break;
    }
    // The file ended before all the expected bytes were seen.
    if (!i_bytes.empty()) {
        o_error = std::make_error_code(std::errc::io_error);
        return false;
    }
    return true;
}

// Drops its own error, so that the cause a caller has already put in o_error stands.
void removeQuietly(const std::filesystem::path& i_path)
{
    std::error_code ignored;
    std::filesystem::remove(i_path, ignored);
}

}  // namespace

// Moves the bytes to a new block on every call, even when the old one had room; i_capacity must be
// at least numBytes, or the copy overruns. The deleter carries the size and the spare choice and
// moves along with the block, while the old block is freed by its own.
void FileBytes::reserve(std::size_t i_capacity, bool i_isKeptAsSpare)
{
    std::unique_ptr<char, BlockFree> larger(static_cast<char*>(allocateLargeBlock(i_capacity)),
                                            BlockFree{i_capacity, i_isKeptAsSpare});
    std::copy_n(block.get(), numBytes, larger.get());
    block = std::move(larger);
}

std::optional<FileBytes> readWholeFile(const std::filesystem::path& i_path, std::error_code& o_error,
                                       FileIdentity& o_identity)
{
    const UniqueFd file = openForReading(i_path);
    o_identity = file.isOpen() ? fileIdentityOfOpen(file.get()) : FileIdentity{};
    if (!o_identity.exists) {
        o_error = lastSystemError();
        return std::nullopt;
    }
    // Room for the file and one byte more, so that a single read reaches its end; a file that
    // grows meanwhile is read on in blocks.
    FileBytes bytes;
    std::size_t size = 0;
    // A file of 100 bytes gets room for 101; the read returns 100, which is less, and the loop
    // ends after one pass. If the file has grown and fills all 101, room becomes 65637 and reading
    // goes on behind the bytes held.
    for (std::size_t room = static_cast<std::size_t>(o_identity.size) + 1;; room += 1 << 16) {
        bytes.reserve(room);
        const ssize_t count = readFull(file.get(), bytes.data() + size, room - size);
        if (count < 0) {
            o_error = lastSystemError();
            return std::nullopt;
        }
        size += static_cast<std::size_t>(count);
        // Set before the next reserve, which carries over only as many bytes as the size says.
        bytes.setSize(size);
        if (size < room)
            break;
    }
    return bytes;
}

std::optional<FileBytes> readWholeFile(const std::filesystem::path& i_path, std::error_code& o_error)
{
    FileIdentity ignored;
    return readWholeFile(i_path, o_error, ignored);
}

std::optional<FileBytes> readWholeFile(const std::filesystem::path& i_path)
{
    std::error_code ignored;
    return readWholeFile(i_path, ignored);
}

CheckedWrite replaceFileChecked(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error,
                                FileWriteSeam i_seam, const std::function<void()>& i_beforeRename)
{
    const std::filesystem::path pending = makeTempFilePath(i_path);
    // The typed variable picks the overload that reports its cause; inside the conditional below,
    // the bare overloaded name could not be resolved.
    const FileBytesWriter atomicWriter = &writeFileAtomically;
    const FileBytesWriter writer = i_seam.bytesWriter != nullptr ? i_seam.bytesWriter : atomicWriter;
    const FolderSyncer folderSyncer = i_seam.folderSyncer != nullptr ? i_seam.folderSyncer : &syncFolder;
    // The permissions are those of the file replaced, not of a pending copy left by a crash.
    const mode_t mode = privateFileMode(i_path);
    if (!writer(pending, i_bytes, o_error) || !holdsExactly(pending, i_bytes, o_error)) {
        removeQuietly(pending);
        return CheckedWrite::failed;
    }
    if (i_beforeRename)
        i_beforeRename();
    // The mode is set while the file still has its temporary name, so it never stands at i_path
    // with other permissions.
    if (::chmod(pending.c_str(), mode) != 0 || ::rename(pending.c_str(), i_path.c_str()) != 0) {
        // Read before the removal, whose own system calls may change errno.
        o_error = lastSystemError();
        removeQuietly(pending);
        return CheckedWrite::failed;
    }
    // A bare file name has an empty parent path, which cannot be opened as a folder, so "." stands
    // for it.
    const std::filesystem::path folder = i_path.has_parent_path() ? i_path.parent_path() : std::filesystem::path(".");
    return folderSyncer(folder, o_error) ? CheckedWrite::written : CheckedWrite::writtenNotSynced;
}

bool writeFileChecked(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error,
                      FileBytesWriter i_writer)
{
    // False therefore does not prove that the target is unchanged: the new file may be in place
    // with only the folder sync failed.
    return replaceFileChecked(i_path, i_bytes, o_error, {.bytesWriter = i_writer}) == CheckedWrite::written;
}
