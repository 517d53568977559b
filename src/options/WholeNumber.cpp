/*
 * Reads typed text as a number strictly, rejecting all but a short whole number, or leniently,
 * taking what the text begins with.
 */
#include "options/WholeNumber.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace {

std::string_view trimBlanks(std::string_view i_text)
{
    while (!i_text.empty() && i_text.front() == ' ')
        i_text.remove_prefix(1);
    while (!i_text.empty() && i_text.back() == ' ')
        i_text.remove_suffix(1);
    return i_text;
}

}  // namespace

std::optional<int> parseWholeNumber(std::string_view i_text)
{
    const std::string_view text = trimBlanks(i_text);
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    // The minus sign is not counted, so "-999999999" passes. Nine digits fit a 32-bit int, so
    // from_chars below needs no error check.
    if (digits.empty() || digits.size() > maxWholeNumberDigits)
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

long long leadingNumber(std::string_view i_text)
{
    const std::string text(i_text);
    return std::strtoll(text.c_str(), nullptr, 10);
}
