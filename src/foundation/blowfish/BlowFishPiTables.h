#pragma once

#include <array>
#include <cstdint>

// Blowfish's starting values: the fractional hexadecimal digits of pi, eight to a word, in
// order through the P-array and then S-boxes 0 to 3.
extern const std::array<std::uint32_t, 18> blowFishPiP;
extern const std::array<std::array<std::uint32_t, 256>, 4> blowFishPiS;
