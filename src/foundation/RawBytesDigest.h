#pragma once

#include <cstdint>
#include <string_view>

// A digest of every byte of a block, made at memory speed (XXH3, 128 bits): it tells one file's
// content from another's without costing the read of a calendar file more than a few percent. It
// is no protection against content made to collide; the checksum files keep their own digest.
struct RawBytesDigest {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool operator==(const RawBytesDigest&) const = default;
};

RawBytesDigest rawBytesDigestOf(std::string_view i_bytes);
