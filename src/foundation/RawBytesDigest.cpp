/*
 * Hashes the whole block in one call, with no state kept between calls.
 */
#include "foundation/RawBytesDigest.h"

#include <xxhash.h>

RawBytesDigest rawBytesDigestOf(std::string_view i_bytes)
{
    const XXH128_hash_t hash = XXH3_128bits(i_bytes.data(), i_bytes.size());
    return {hash.low64, hash.high64};
}
