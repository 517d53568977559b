#pragma once

#include <cstdint>
#include <filesystem>

// What tells a file's state on disk from another without reading it: where it lies (device and
// inode), its size and its last modification. A file put in place anew or written since has
// another identity; equal bytes may still differ in it (a copy, a touch, a file system that hands
// out new inode numbers).
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// Of the file the path leads to (links followed); none (exists false) when it cannot be examined.
FileIdentity fileIdentityOf(const std::filesystem::path& i_path);
// Of the file open at i_fd; none when it cannot be examined.
FileIdentity fileIdentityOfOpen(int i_fd);
