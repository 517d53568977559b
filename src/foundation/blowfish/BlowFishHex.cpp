/*
 * Converts between raw bytes and upper-case hexadecimal digits, with the calls for whole texts
 * built on the ones for a single byte. Malformed digits raise no error; they merely cut short the
 * value of the byte they belong to.
 */
#include "foundation/blowfish/BlowFishHex.h"

namespace {

constexpr std::string_view hexDigits = "0123456789ABCDEF";

}  // namespace

std::string byteToHex(std::uint8_t i_byte)
{
    return {hexDigits[i_byte >> 4], hexDigits[i_byte & 0x0F]};
}

std::string bytesToHex(std::string_view i_bytes)
{
    std::string digits;
    digits.reserve(2 * i_bytes.size());
    for (const char byte : i_bytes)
        digits += byteToHex(static_cast<std::uint8_t>(byte));
    return digits;
}

std::uint8_t hexPairToByte(std::string_view i_digits)
{
    // The value grows digit by digit, so "4G" gives 0x04 rather than 0x40, and "G4" or an empty
    // view gives 0.
    unsigned value = 0;
    for (const char digit : i_digits.substr(0, 2)) {
        if (digit >= '0' && digit <= '9')
            value = value * 16 + static_cast<unsigned>(digit - '0');
        else if (digit >= 'A' && digit <= 'F')
            value = value * 16 + static_cast<unsigned>(digit - 'A' + 10);
        else
            break;
    }
    return static_cast<std::uint8_t>(value);
}

std::string hexToBytes(std::string_view i_digits)
{
    std::string bytes;
    bytes.reserve(i_digits.size() / 2);
    // Adding 1 to i, instead of subtracting 1 from the unsigned size, keeps an empty input from
    // wrapping round to a huge limit.
    for (std::size_t i = 0; i + 1 < i_digits.size(); i += 2)
        bytes += static_cast<char>(hexPairToByte(i_digits.substr(i, 2)));
    return bytes;
}
