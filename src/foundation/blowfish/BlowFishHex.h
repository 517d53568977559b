#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The hexadecimal digits in which the cipher's texts travel: two upper-case digits per byte,
// the high digit first.

std::string byteToHex(std::uint8_t i_byte);

// Two digits for each byte, in byte order.
std::string bytesToHex(std::string_view i_bytes);

// Reads at most two digits '0'-'9' and 'A'-'F'; any other character (a lower-case one too)
// ends the reading, and the digits read so far make the byte.
std::uint8_t hexPairToByte(std::string_view i_digits);

// One byte for each pair of digits, read as hexPairToByte does; a lone last digit is ignored.
std::string hexToBytes(std::string_view i_digits);
