/*
 * Converts integers, floats and hex patterns to text and back, and checks whether a text has the
 * form of a number. The signed decimal writers go through intToStrPadded() and the hex writers
 * through hexDigitsOf(). The readers treat bad input differently: decStrToUint() throws UsrError,
 * hexStrToInt() gives 0, and atoiStr() and atofStr() read the number at the start and ignore what
 * follows. Characters are compared directly, so the locale plays no part. The form checks look at
 * characters only, so a text that passes one can still be unreadable as a number.
 */
#include "foundation/NumConv.h"

#include "foundation/Cp1252.h"
#include "foundation/UsrError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

bool isDecDigit(char i_char)
{
    return i_char >= '0' && i_char <= '9';
}

namespace {

constexpr char upperHexDigits[] = "0123456789ABCDEF";
constexpr char lowerHexDigits[] = "0123456789abcdef";

// Must stay constexpr, because isHexDigitsStr() fills its table with it at compile time.
constexpr bool isHexDigit(char i_char)
{
    return (i_char >= '0' && i_char <= '9') || (i_char >= 'A' && i_char <= 'F') || (i_char >= 'a' && i_char <= 'f');
}

// The white space that the standard number readers skip, without asking the locale.
bool isBlankSpace(char i_char)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return i_char == ' ' || (i_char >= '\t' && i_char <= '\r');
}

// Hex digits of the 32-bit pattern, at least i_minDigits of them, "0" filling on the left.
std::string hexDigitsOf(std::uint32_t i_value, int i_minDigits, const char* i_digits)
{
    // Digits are collected from the lowest up, so the fill goes at the end and the whole is turned
    // round: 0x2F with four digits runs "F2", "F200", "002F". The value 0 yields no digits of its
    // own and shows as "0" only through i_minDigits of at least 1.
    std::string reversed;
    for (std::uint32_t rest = i_value; rest != 0; rest /= 16)
        reversed += i_digits[rest % 16];
    if (static_cast<int>(reversed.size()) < i_minDigits)
        reversed.append(static_cast<std::size_t>(i_minDigits) - reversed.size(), '0');
    return {reversed.rbegin(), reversed.rend()};
}

// Digits of a float's value in fixed notation with i_precision decimals, as std::to_chars writes them.
std::string fixedDigitsOf(double i_value, int i_precision)
{
    // Room for the 39 integer digits of the largest float, the point and the decimals.
    std::string text(64 + static_cast<std::size_t>(i_precision), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), i_value, std::chars_format::fixed, i_precision);
    // std::to_chars writes no terminator; the end of the text is known only from result.ptr.
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

// Adds one to the decimal digits, carrying to the left; "99" becomes "100".
void incrementDigits(std::string& io_digits)
{
    // "199" becomes "200": both nines turn to 0 and the 1 takes the carry.
    for (auto it = io_digits.rbegin(); it != io_digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when every digit was a 9; the text grows by one digit, which callers that split it
    // by position must allow for.
    io_digits.insert(io_digits.begin(), '1');
}

}  // namespace

// --- integers to decimal text ---------------------------------------------------------------

std::string intToStr(int i_value)
{
    return intToStrPadded(i_value, 0, false);
}

std::string intToStrPadded(int i_value, int i_width, bool i_zeroFill)
{
    // The magnitude as unsigned, so that the most negative int keeps its digits.
    const unsigned magnitude = i_value < 0 ? 0u - static_cast<unsigned>(i_value) : static_cast<unsigned>(i_value);
    // An unsigned magnitude of 32 bits has at most 10 digits, so the buffer cannot run out.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    const auto numDigits = static_cast<int>(end - digits.data());

    std::string text;
    if (i_value < 0)
        text += '-';
    // The width counts digits without the sign, and the fill goes between the two: -5 at width 3
    // with zeros gives "-005". A number longer than the width is not cut.
    if (i_width > numDigits)
        text.append(static_cast<std::size_t>(i_width - numDigits), i_zeroFill ? '0' : ' ');
    text.append(digits.data(), end);
    return text;
}

std::string twoDigits(int i_value)
{
    return intToStrPadded(i_value, 2, true);
}

std::string intToPaddedCStr(int i_value, int i_width, bool i_zeroFill)
{
    return intToStrPadded(i_value, i_width, i_zeroFill);
}

std::string uintToStr(unsigned i_value)
{
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), i_value).ptr;
    return {digits.data(), end};
}

// --- hexadecimal and dotted text ------------------------------------------------------------

std::optional<std::string> intToHexCStr(int i_value, int i_minDigits)
{
    // Negative values are refused here, whereas intToHexCaseCStr() writes their 32-bit pattern,
    // "FFFFFFFF" for -1.
    if (i_value < 0)
        return std::nullopt;
    return hexDigitsOf(static_cast<std::uint32_t>(i_value), i_minDigits, upperHexDigits);
}

std::string wordToHex4CStr(std::uint16_t i_value)
{
    return hexDigitsOf(i_value, 4, upperHexDigits);
}

std::string byteToHexCStr(unsigned i_value)
{
    // Only the low byte counts: 300 is 0x12C and gives "2C".
    return hexDigitsOf(i_value & 0xFFu, 2, upperHexDigits);
}

std::string byteToHexCStr2(unsigned i_value)
{
    return byteToHexCStr(i_value);
}

std::string intToHexCaseCStr(int i_value, bool i_upperCase)
{
    return hexDigitsOf(static_cast<std::uint32_t>(i_value), 1, i_upperCase ? upperHexDigits : lowerHexDigits);
}

std::string colorToHexStr(std::uint32_t i_colorRef)
{
    // The input holds red in its lowest byte, while the text starts with red, so the outer bytes
    // change places: 0x00FF8040 becomes "4080FF". The top byte is dropped.
    const std::uint32_t red = i_colorRef & 0xFFu;
    const std::uint32_t green = (i_colorRef >> 8) & 0xFFu;
    const std::uint32_t blue = (i_colorRef >> 16) & 0xFFu;
    return hexDigitsOf(red << 16 | green << 8 | blue, 6, upperHexDigits);
}

int hexStrToInt(std::string_view i_text)
{
    // Eight digits fill 32 bits; more would push the first ones out of the value.
    if (i_text.size() > 8)
        return 0;
    std::uint32_t value = 0;
    for (const char c : i_text) {
        // One bad character makes the whole result 0, which callers cannot tell from a real zero
        // or an empty text.
        if (!isHexDigit(c))
            return 0;
        value = value * 16 + static_cast<std::uint32_t>(hexDigitValue(c));
    }
    // Patterns from 80000000 up come out negative: "FFFFFFFF" gives -1.
    return static_cast<int>(value);
}

std::string hexStrToByteStr(std::string i_text)
{
    // The blank makes the last pair invalid, so it reads as 0 and is skipped below: "414" gives
    // just "A".
    if (i_text.size() % 2 != 0)
        i_text += ' ';
    std::string bytes;
    // Pairs are read from the end, so the bytes come out in reverse order: "4142" gives "BA". The
    // length is even by now, so pos ends exactly at 0.
    for (std::size_t pos = i_text.size(); pos >= 2; pos -= 2) {
        const int byte = hexStrToInt(std::string_view(i_text).substr(pos - 2, 2));
        // Zero bytes and invalid pairs are left out, so the result can be shorter than half the
        // input.
        if (byte != 0)
            bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string dottedDecToHexStr(const std::string& i_text)
{
    std::string hex;
    std::size_t partStart = 0;
    for (int dotsLeft = 3; dotsLeft > 0; --dotsLeft) {
        const std::size_t dot = i_text.find('.', partStart);
        // Fewer than three dots give the empty text, even if earlier parts were already converted.
        if (dot == std::string::npos)
            return {};
        hex += byteToHexCStr(decStringToUint(i_text.substr(partStart, dot - partStart)));
        partStart = dot + 1;
    }
    // The last part may be closed by a bracket; whatever follows the bracket is ignored.
    const std::size_t bracket = i_text.find(']', partStart);
    const std::size_t partEnd = bracket == std::string::npos ? i_text.size() : bracket;
    hex += byteToHexCStr(decStringToUint(i_text.substr(partStart, partEnd - partStart)));
    return hex;
}

// --- decimal text to unsigned ---------------------------------------------------------------

unsigned decStrToUint(std::string_view i_text)
{
    // Leading zeros count towards the ten places, so an eleven-digit "00000000001" is refused. An
    // empty text passes and gives 0.
    if (i_text.size() > 10)
        throw UsrError(std::string(
            "ERROR: Aufruf von decStrToUint() mit Argument länger als 10 Stellen nicht erlaubt!"_w1252));
    // Ten digits reach 9999999999 at most, which 64 bits hold, so the range can be checked after
    // the loop.
    std::uint64_t value = 0;
    for (const char c : i_text) {
        if (!isDecDigit(c))
            throw UsrError(std::string("ERROR: Unzulässiges Zeichen im Argument von decStringToUint()"_w1252));
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Ten digits can exceed 32 bits; a wrapped number would be a wrong date or setting.
    if (value > std::numeric_limits<unsigned>::max())
        throw UsrError(std::string(
            "ERROR: Zahl im Argument von decStringToUint() größer als 4294967295 nicht erlaubt!"_w1252));
    return static_cast<unsigned>(value);
}

unsigned decStringToUint(const std::string& i_text)
{
    return decStrToUint(i_text);
}

// Looks at each run of digits within a longer text and applies the limits of decStrToUint(): more
// than ten digits, or a value above 4294967295. A run ends at any other character, so
// "12.4294967295" passes and "12.4294967296" does not.
bool holdsNumberTooLargeToRead(std::string_view i_text)
{
    constexpr std::uint64_t largest = std::numeric_limits<unsigned>::max();
    constexpr std::size_t mostDigits = 10;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (const char c : i_text) {
        const bool isDigit = isDecDigit(c);
        digits = isDigit ? digits + 1 : 0;
        value = isDigit ? value * 10 + static_cast<std::uint64_t>(c - '0') : 0;
        // Tested after each digit, so value stops growing long before it could overflow 64 bits.
        if (digits > mostDigits || value > largest)
            return true;
    }
    return false;
}

std::string_view withoutLeadingZeros(std::string_view i_digits)
{
    const std::size_t first = i_digits.find_first_not_of('0');
    // Zeros alone keep one of them: "000" gives "0", while an empty text stays empty. The result
    // is a view into the caller's text and must not outlive it.
    if (first == std::string_view::npos)
        return i_digits.substr(0, std::min<std::size_t>(i_digits.size(), 1));
    return i_digits.substr(first);
}

// --- floating point and text ----------------------------------------------------------------

std::string floatToStrDec(float i_value, int i_decimals)
{
    // Infinity and NaN have no decimal point, which the splitting below relies on, so they are
    // written directly.
    if (!std::isfinite(i_value)) {
        std::array<char, 16> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), i_value).ptr;
        return {text.data(), end};
    }
    const int decimals = std::max(i_decimals, 0);

    // A float's exact decimal value has at most 149 decimals; with them nothing is rounded yet,
    // so the rounding below sees the true value and can take halves away from zero.
    constexpr int exactDecimals = 149;
    // The sign is left out so that rounding up the digits always moves away from zero; it is put
    // back further down.
    const std::string exact = fixedDigitsOf(std::fabs(static_cast<double>(i_value)), exactDecimals);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point);
    std::string fraction = exact.substr(point + 1);
    // Guarantees that the digit after the last wanted decimal exists, even when more than 149
    // decimals are asked for.
    fraction.resize(std::max<std::size_t>(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');

    // The first dropped digit decides alone. 0.125 with two decimals has the digits "012" and a 5
    // after them, so they become "013" and the text "0.13".
    const bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
    digits += fraction.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp)
        incrementDigits(digits);

    std::string text;
    // The sign follows the value before rounding: -0.001 with two decimals gives "-0.00".
    if (i_value < 0)
        text += '-';
    // Measured from the right after rounding, as a carry can add an integer digit: 9.996 with two
    // decimals goes from "999" to "1000" and gives "10.00".
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    text.append(digits, 0, integerLength);
    if (decimals > 0) {
        text += '.';
        text.append(digits, integerLength);
    }
    return text;
}

std::string floatToStr3Dec(float i_value)
{
    return floatToStrDec(i_value, 3);
}

std::string floatToStr2Dec(float i_value)
{
    return floatToStrDec(i_value, 2);
}

float commaToDot(std::string i_text)
{
    // Only the first comma is replaced; reading stops at a second one, so "1,5,7" gives 1.5.
    const std::size_t comma = i_text.find(',');
    if (comma != std::string::npos)
        i_text[comma] = '.';
    return static_cast<float>(atofStr(i_text));
}

namespace {

// Where a number's digits begin after leading white space and one optional sign.
std::size_t skipBlanksAndSign(std::string_view i_text, bool& o_isNegative)
{
    std::size_t pos = 0;
    while (pos < i_text.size() && isBlankSpace(i_text[pos]))
        ++pos;
    // Set on every path, so callers need not rely on their own starting value.
    o_isNegative = false;
    if (pos < i_text.size() && (i_text[pos] == '+' || i_text[pos] == '-')) {
        o_isNegative = i_text[pos] == '-';
        ++pos;
    }
    return pos;
}

// Whether a number text that no double holds is too large rather than too small: its first
// significant digit, moved by the exponent, stands at or before the units place.
bool isBeyondLargestDouble(std::string_view i_number)
{
    // Expects the number without its sign. order counts the integer digits from the first
    // significant one, so "1e400" has order 1 and 401 in total, which is too large, while "1e-400"
    // has -399, which is too small.
    std::size_t pos = 0;
    int order = 0;
    bool seenSignificant = false;
    for (; pos < i_number.size() && isDecDigit(i_number[pos]); ++pos) {
        seenSignificant = seenSignificant || i_number[pos] != '0';
        if (seenSignificant)
            ++order;
    }
    if (pos < i_number.size() && i_number[pos] == '.')
        ++pos;
    for (; !seenSignificant && pos < i_number.size() && isDecDigit(i_number[pos]); ++pos) {
        seenSignificant = i_number[pos] != '0';
        --order;
    }
    const std::size_t exponentMark = i_number.find_first_of("eE");
    // The matched text holds an exponent only when it has digits; a huge one saturates.
    const int exponent = exponentMark == std::string_view::npos ? 0 : atoiStr(i_number.substr(exponentMark + 1));
    // Added as long long, because a saturated exponent plus order could overflow an int.
    return static_cast<long long>(order) + exponent > 0;
}

}  // namespace

int atoiStr(std::string_view i_text)
{
    bool isNegative = false;
    std::size_t pos = skipBlanksAndSign(i_text, isNegative);
    // One more than INT_MAX is enough to hold the magnitude of INT_MIN. Capping there at each
    // digit keeps any length of text from overflowing, and the final clamp turns "3000000000" into
    // INT_MAX. A text without digits gives 0.
    constexpr long long beyondInt = static_cast<long long>(INT_MAX) + 1;
    long long value = 0;
    for (; pos < i_text.size() && isDecDigit(i_text[pos]); ++pos)
        value = std::min(value * 10 + (i_text[pos] - '0'), beyondInt);
    return static_cast<int>(std::clamp(isNegative ? -value : value, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

double atofStr(std::string_view i_text)
{
    bool isNegative = false;
    const std::size_t pos = skipBlanksAndSign(i_text, isNegative);
    // One sign only: std::from_chars would take a second "-" as the number's own.
    if (pos < i_text.size() && (i_text[pos] == '+' || i_text[pos] == '-'))
        return 0.0;
    // std::from_chars accepts neither leading blanks nor a "+", hence the skipping before it. It
    // leaves value unchanged when the number is out of range, so that case is settled separately
    // below.
    double value = 0.0;
    const char* const begin = i_text.data() + pos;
    const auto result = std::from_chars(begin, i_text.data() + i_text.size(), value);
    // As the C library reads it: a number too large for a double is infinite, one too small 0.
    if (result.ec == std::errc::result_out_of_range)
        value = isBeyondLargestDouble({begin, result.ptr}) ? HUGE_VAL : 0.0;
    else if (result.ec != std::errc())
        return 0.0;
    // The sign was skipped before reading and is applied last, so "-1e400" gives minus infinity.
    return isNegative ? -value : value;
}

int countDecimals(std::string_view i_text)
{
    // A point takes precedence over a comma, wherever they stand.
    std::size_t separator = i_text.find('.');
    if (separator == std::string_view::npos)
        separator = i_text.find(',');
    if (separator == std::string_view::npos)
        return 0;
    // Counts all characters after the separator, digits or not: "2,50" gives 2 and "3." gives 0.
    return static_cast<int>(i_text.size() - separator - 1);
}

void dropTrailingDecimalSep(std::string& io_text)
{
    std::size_t separator = io_text.find('.');
    if (separator == std::string::npos)
        separator = io_text.find(',');
    // Only the first separator found is considered: "5," becomes "5", but "1.5," stays, since its
    // point is not at the end.
    if (separator != std::string::npos && separator + 1 == io_text.size())
        io_text.pop_back();
}

// --- form checks ----------------------------------------------------------------------------

bool isAllDigits(std::string_view i_text)
{
    // An empty text passes; callers that need a digit must check for that themselves.
    for (const char ch : i_text) {
        if (ch < '0' || ch > '9')
            return false;
    }
    return true;
}

bool isSignedIntStr(std::string_view i_text)
{
    if (!i_text.empty() && (i_text.front() == '+' || i_text.front() == '-')) {
        i_text.remove_prefix(1);
        // A sign alone is refused, although an empty text passes.
        if (i_text.empty())
            return false;
    }
    return isAllDigits(i_text);
}

int hexDigitValue(char i_char)
{
    if (isDecDigit(i_char))
        return i_char - '0';
    if (i_char >= 'A' && i_char <= 'F')
        return i_char - 'A' + 10;
    if (i_char >= 'a' && i_char <= 'f')
        return i_char - 'a' + 10;
    // A valid digit is never negative, so -1 marks any other character.
    return -1;
}

bool isHexDigitsStr(std::string_view i_text)
{
    // A table, as every identity of the calendar file passes here when it is read.
    static constexpr std::array<bool, 256> isHex = [] {
        std::array<bool, 256> table{};
        for (int ch = 0; ch < 256; ++ch)
            table[static_cast<std::size_t>(ch)] = isHexDigit(static_cast<char>(ch));
        return table;
    }();
    for (const char ch : i_text) {
        // The cast matters where char is signed: a character above 127 would otherwise give an
        // index outside the table.
        if (!isHex[static_cast<unsigned char>(ch)])
            return false;
    }
    return true;
}

bool isHexDigitsOrDashStr(std::string_view i_text)
{
    // Neither the number nor the place of the dashes is checked, so "-" and an empty text pass.
    return std::all_of(i_text.begin(), i_text.end(), [](char c) { return isHexDigit(c) || c == '-'; });
}

bool isDecimalNumberStr(std::string_view i_text)
{
    // Skips any mix of blanks and minus signs, so "--5" passes here although atofStr() reads it as
    // 0. A "+" fails.
    const auto numberStart =
        std::find_if(i_text.begin(), i_text.end(), [](char c) { return !isBlankSpace(c) && c != '-'; });
    // Separators may repeat: "1.2,3" passes, and so does an empty text.
    return std::all_of(numberStart, i_text.end(), [](char c) { return isDecDigit(c) || c == '.' || c == ','; });
}

bool isDottedQuadLikeStr(std::string_view i_text)
{
    if (i_text.empty() || i_text.size() > 15)
        return false;
    const auto numDigits = std::count_if(i_text.begin(), i_text.end(), isDecDigit);
    const auto numDots = std::count(i_text.begin(), i_text.end(), '.');
    return numDigits > 3 && numDots == 3;
}

std::string getVersionDigitsStr(std::string_view i_versionText)
{
    const auto end =
        std::find_if(i_versionText.begin(), i_versionText.end(), [](char c) { return !isDecDigit(c) && c != '.'; });
    // Stops at the first other character: "9.1 beta" gives "9.1", and a text starting with a
    // letter gives an empty one.
    return {i_versionText.begin(), end};
}
