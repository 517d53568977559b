#pragma once

#include "foundation/FileIdentity.h"
#include "foundation/LargeBlockAllocator.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Writes i_bytes to i_path, replacing it; true on success, else false with the cause in o_error.
// writeFileAtomically in the program.
using FileBytesWriter = bool (*)(const std::filesystem::path& i_path, std::string_view i_bytes,
                                 std::error_code& o_error);

// The bytes of a whole file in one block. A large file lies in huge pages (LargeBlockAllocator),
// and the block is not cleared before the file is read into it: reading a calendar of megabytes
// costs little more than the copy from the system's cache.
class FileBytes {
    // Frees a block of allocateLargeBlock, as a spare for the next large request or at once.
    struct BlockFree {
        std::size_t bytes;
        bool isKeptAsSpare = true;
        void operator()(char* i_block) const
        {
            if (isKeptAsSpare)
                freeLargeBlock(i_block, bytes);
            else
                releaseLargeBlock(i_block, bytes);
        }
    };

public:
    FileBytes() = default;

    std::string_view view() const { return {block.get(), numBytes}; }
    std::size_t size() const { return numBytes; }
    operator std::string_view() const { return view(); }

    // Room for i_capacity bytes in all; the bytes held stay. Bytes that no request of their size
    // follows soon (i_isKeptAsSpare false) give their block back to the system when freed, rather
    // than keep it as a spare beside the ones that are asked for again.
    void reserve(std::size_t i_capacity, bool i_isKeptAsSpare = true);
    char* data() { return block.get(); }
    void setSize(std::size_t i_size) { numBytes = i_size; }

private:
    std::unique_ptr<char, BlockFree> block{nullptr, BlockFree{0}};
    std::size_t numBytes = 0;
};

// The whole content of a file; none, with the cause in o_error, when it cannot be read to the end.
// o_identity is the identity of the file read, taken from the open file before it is read: a file
// put in place meanwhile cannot lend it its own.
std::optional<FileBytes> readWholeFile(const std::filesystem::path& i_path, std::error_code& o_error,
                                       FileIdentity& o_identity);
std::optional<FileBytes> readWholeFile(const std::filesystem::path& i_path, std::error_code& o_error);
std::optional<FileBytes> readWholeFile(const std::filesystem::path& i_path);

// Makes the renames inside i_folder survive a power cut; syncFolder in the program.
using FolderSyncer = bool (*)(const std::filesystem::path& i_folder, std::error_code& o_error);

// The steps of a checked write that tests replace to break it; null for the program's own.
struct FileWriteSeam {
    FileBytesWriter bytesWriter = nullptr;
    FolderSyncer folderSyncer = nullptr;
};

enum class CheckedWrite {
    // The new file is in place and its folder synced.
    written,
    // Nothing changed: the target holds what it held before.
    failed,
    // The new file is in place, but its folder could not be synced: after a power cut the old
    // file may be back.
    writtenNotSynced,
};

// Replaces the file at i_path by i_bytes and checks the result before it counts: the bytes are
// written under a temporary name beside the target (flushed and synced), read back and compared,
// and only a copy that matches is renamed over the target, with the target's private permissions
// (privateFileMode); then the folder is synced. i_beforeRename, when given, runs once the copy
// has matched, right before the rename: what must be on disk before the new file is. On failure
// before the rename the target is unchanged and no temporary file is left. o_error holds the
// cause of the first step that failed (a copy that reads back different is an I/O error).
CheckedWrite replaceFileChecked(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error,
                                FileWriteSeam i_seam = {}, const std::function<void()>& i_beforeRename = {});
// The same for callers to whom a folder that could not be synced is a failure.
bool writeFileChecked(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error,
                      FileBytesWriter i_writer = nullptr);
