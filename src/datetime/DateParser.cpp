#include "datetime/DateTexts.h"

#include "foundation/NumConv.h"
#include "foundation/TextCase.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/TextStoreData.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// Words that stand for today, by language (0 German, 1 English); compared in lower case.
constexpr std::array<std::array<std::string_view, 3>, 2> todayWords{{
    {"h", "heute", "jetzt"},
    {"t", "today", "now"},
}};

bool isTodayWord(const std::string& i_lowerText)
{
    if (currentLanguageIdx < 0 || currentLanguageIdx >= static_cast<int>(todayWords.size()))
        return false;
    for (const std::string_view word : todayWords[static_cast<std::size_t>(currentLanguageIdx)]) {
        if (i_lowerText == word)
            return true;
    }
    return false;
}

bool isDateTextChar(char i_char)
{
    return (i_char >= '0' && i_char <= '9') || i_char == '.' || i_char == ',' || i_char == '/' || i_char == ' ';
}

// The next separator at or after i_pos. The kinds are tried in a fixed order, each only when
// the rest of the text holds none of the kinds before it.
std::size_t findDateSeparator(const std::string& i_text, std::size_t i_pos)
{
    for (const char separator : {'.', ',', '/', ' '}) {
        const std::size_t found = i_text.find(separator, i_pos);
        if (found != std::string::npos)
            return found;
    }
    return std::string::npos;
}

// Day, month and year parts, at most three.
std::vector<std::string> splitDateParts(const std::string& i_text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 3) {
        const std::size_t separator = findDateSeparator(i_text, start);
        if (separator == std::string::npos) {
            // The first part is the whole text even when it is empty.
            if (parts.empty() || start < i_text.size())
                parts.push_back(i_text.substr(start));
            break;
        }
        parts.push_back(i_text.substr(start, separator - start));
        start = separator + 1;
    }
    return parts;
}

// False for a part that is no number: another separator in it, or more than ten digits. A value
// beyond int stands at INT_MAX, so that the range checks refuse it as the too large number it is;
// ten digits above 4294967295 too, rather than wrapped to a small number or taken for today.
bool readDatePart(const std::string& i_part, int& o_value)
{
    if (i_part.size() > 10 || !isAllDigits(i_part))
        return false;
    o_value = atoiStr(i_part);
    return true;
}

}  // namespace

CDate CDate::setFromDateStr(const std::string& i_text, bool i_allowPartial)
{
    const CDate rememberedToday = getCachedToday();
    const std::string lowerText = toLowerStr(i_text);

    if (isTodayWord(lowerText)) {
        setToday();
        return *this;
    }
    for (const char c : lowerText) {
        if (!isDateTextChar(c)) {
            setNull();
            return *this;
        }
    }

    const std::vector<std::string> parts = splitDateParts(lowerText);
    refreshCachedToday();
    *this = getCachedToday();
    const bool readable = readDatePart(parts[0], day) && (parts.size() < 2 || readDatePart(parts[1], month)) &&
                          (parts.size() < 3 || readDatePart(parts[2], year));
    if (!readable)
        *this = rememberedToday;

    if (isAllZero() || day == 0) {
        if (isAllZero() || !i_allowPartial)
            setNull();
        return *this;
    }
    if (day < 1 || day > 31 || month < 1 || month > 12 || day > getNumDaysInMonth()) {
        if (!i_allowPartial)
            setNull();
        return *this;
    }
    if (year < 100)
        year = expandTwoDigitYear(year);
    return *this;
}

bool isValidDateStr(const std::string& i_text)
{
    CDate date;
    return !date.setFromDateStr(i_text, false).isNullDate();
}

bool isStrictDateStr(std::string_view i_text)
{
    if (i_text.size() != 10 || i_text[2] != '.' || i_text[5] != '.')
        return false;
    try {
        const unsigned day = decStrToUint(i_text.substr(0, 2));
        const unsigned month = decStrToUint(i_text.substr(3, 2));
        const unsigned year = decStrToUint(i_text.substr(6, 4));
        return day >= 1 && month >= 1 && month <= 12 && year >= 1601 && year <= 9999 &&
               static_cast<int>(day) <= getNumDaysInMonthOf(static_cast<int>(month), static_cast<int>(year));
    } catch (const UsrError&) {
        return false;  // a sign, a blank or a letter among the digits
    }
}

bool isWholeDateStr(const std::string& i_text)
{
    if (!isValidDateStr(i_text))
        return false;
    const std::string lowerText = toLowerStr(i_text);
    if (isTodayWord(lowerText))
        return true;
    // A part the parser cannot read stands for today's, as a missing year does; an empty one reads
    // as 0.
    const std::vector<std::string> parts = splitDateParts(lowerText);
    int value = 0;
    return parts.size() == 3 && std::all_of(parts.begin(), parts.end(), [&](const std::string& i_part) {
               return !i_part.empty() && readDatePart(i_part, value);
           });
}
