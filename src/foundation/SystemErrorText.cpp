#include "foundation/SystemErrorText.h"

#include "foundation/Utf8Conv.h"

#include <array>
#include <cerrno>
#include <cstring>

std::string systemErrorText(const std::error_code& i_error)
{
    if (i_error.category() != std::generic_category() && i_error.category() != std::system_category())
        return utf8ToCp1252Plain(i_error.message());
    // strerror_r keeps each thread's text apart; the message catalogue of a German desktop gives
    // UTF-8 with umlauts.
    std::array<char, 256> buffer{};
    return utf8ToCp1252Plain(::strerror_r(i_error.value(), buffer.data(), buffer.size()));
}

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}
