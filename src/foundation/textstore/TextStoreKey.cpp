#include "foundation/textstore/TextStoreKey.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace {

// The key only obscures the program's texts in its data; it protects no secret. Keeping it in
// single characters keeps it from showing up as one string in the program file.
constexpr char keyPart1Chars[] = {'Q', '7', 'k', 'Z', 'a', 'n', 'D', 'r', '3', 'l', 'T', 'x', 't'};
constexpr char keyPart2Chars[] = {'w', 'M', '4', 's', 'P', 'e', 'i', 'C', '9', 'h', 'o', 'V'};

}  // namespace

std::string buildTextStoreKeyPart1()
{
    return {std::begin(keyPart1Chars), std::end(keyPart1Chars)};
}

std::string buildTextStoreKeyPart2()
{
    return {std::begin(keyPart2Chars), std::end(keyPart2Chars)};
}

std::string joinTextStoreKeyParts(std::string_view i_part1, std::string_view i_part2)
{
    std::string key;
    key.reserve(i_part1.size() + i_part2.size());
    key.append(i_part2).append(i_part1);
    std::ranges::reverse(key);
    return key;
}

void overwriteWithRandomHex(std::string& io_text)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    const platform::BrokenDownTime now = platform::clock().localNow();
    const auto seconds = static_cast<std::uint32_t>((now.hour * 60 + now.minute) * 60 + now.second);
    const auto millis = static_cast<std::uint32_t>(platform::clock().monotonicMs() % 1000);
    std::minstd_rand generator(seconds + millis);
    std::uniform_int_distribution<int> digit(0, 15);
    for (char& c : io_text)
        c = hexDigits[digit(generator)];
}
