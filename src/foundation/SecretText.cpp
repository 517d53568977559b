/*
 * Overwrites a secret's bytes before their memory is given up or reused.
 */
#include "foundation/SecretText.h"

#include <cstring>
#include <utility>

SecretText& SecretText::operator=(SecretText&& io_other) noexcept
{
    if (this != &io_other) {
        // The old secret goes first: replacing the vector frees its memory without overwriting it.
        wipe();
        bytes = std::exchange(io_other.bytes, {});
    }
    return *this;
}

void SecretText::wipe()
{
    wipeBytes(bytes.data(), bytes.size());
    bytes.clear();
}

void wipeBytes(void* i_data, std::size_t i_size)
{
    if (i_size > 0)
        ::explicit_bzero(i_data, i_size);
}
