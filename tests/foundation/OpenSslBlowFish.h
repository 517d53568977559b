/*
 * Runs OpenSSL's Blowfish in the modes of the project's BlowFish class, so that tests can compare
 * the two. The constructor fixes key and start vector, and run() returns a result as long as its
 * input.
 */
#pragma once

#include "foundation/blowfish/BlowFish.h"

#include <openssl/blowfish.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// OpenSSL's Blowfish as the independent reference; it takes keys up to 72 bytes, so it is
// given the first 56.
class OpenSslBlowFish {
public:
    OpenSslBlowFish(const Bytes& i_key, std::uint32_t i_ivLeft, std::uint32_t i_ivRight)
    {
        BF_set_key(&key, static_cast<int>(std::min<std::size_t>(i_key.size(), 56)), i_key.data());
        for (int i = 0; i < 4; ++i) {
            // The high byte comes first: i = 0 shifts by 24, i = 3 by 0.
            iv[i] = static_cast<unsigned char>(i_ivLeft >> (24 - 8 * i));
            iv[4 + i] = static_cast<unsigned char>(i_ivRight >> (24 - 8 * i));
        }
    }

    Bytes run(const Bytes& i_in, int i_mode, int i_direction) const
    {
        Bytes out(i_in.size());
        unsigned char chain[8];
        // OpenSSL changes the chaining bytes as it works; the copy lets each run start from the
        // same vector.
        std::copy(std::begin(iv), std::end(iv), chain);
        if (i_mode == BlowFish::modeCbc) {
            BF_cbc_encrypt(i_in.data(), out.data(), static_cast<long>(i_in.size()), &key, chain, i_direction);
        } else if (i_mode == BlowFish::modeCfb) {
            int num = 0;
            BF_cfb64_encrypt(i_in.data(), out.data(), static_cast<long>(i_in.size()), &key, chain, &num,
                             i_direction);
        } else {
            // Each call handles one 8-byte block, so the input length must be a multiple of 8.
            for (std::size_t pos = 0; pos < i_in.size(); pos += 8)
                BF_ecb_encrypt(i_in.data() + pos, out.data() + pos, &key, i_direction);
        }
        return out;
    }

private:
    BF_KEY key{};
    unsigned char iv[8]{};
};
