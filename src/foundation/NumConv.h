#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and their texts. None of them depends on the process locale: the
// decimal separator written is always ".", whatever language the user's desktop runs in.

// --- integers to decimal text ---------------------------------------------------------------

std::string intToStr(int i_value);
// The digits are filled on the left to at least i_width characters with "0" (i_zeroFill) or
// blanks; a minus sign stands before the fill and is not counted: (-5, 4, true) gives "-0005".
// A number is never cut.
std::string intToStrPadded(int i_value, int i_width, bool i_zeroFill);
// i_value with at least two digits, a leading zero where needed ("07").
std::string twoDigits(int i_value);
// The same text; the short fixed-width fields of dates, times and reports are written with it.
std::string intToPaddedCStr(int i_value, int i_width, bool i_zeroFill);
std::string uintToStr(unsigned i_value);

// --- hexadecimal and dotted text ------------------------------------------------------------

// Upper-case hex digits filled on the left with "0" to at least i_minDigits; 0 with no minimum
// gives the empty text. No text for a negative value.
std::optional<std::string> intToHexCStr(int i_value, int i_minDigits);
// Exactly four upper-case hex digits.
std::string wordToHex4CStr(std::uint16_t i_value);
// Exactly two upper-case hex digits of the value's low byte; both give the same text.
std::string byteToHexCStr(unsigned i_value);
std::string byteToHexCStr2(unsigned i_value);
// Hex digits without fill; a negative value is written as its 32-bit pattern.
std::string intToHexCaseCStr(int i_value, bool i_upperCase);
// A colour value whose lowest byte is red, as six hex digits red, green, blue ("RRGGBB").
std::string colorToHexStr(std::uint32_t i_colorRef);

// The value of 1 to 8 hex digits of either case, taken as a 32-bit pattern ("FFFFFFFF" gives -1);
// 0 for an empty or longer text or any other character.
int hexStrToInt(std::string_view i_text);
// The bytes of the hex digit pairs, last pair first; zero bytes and a lone last digit are dropped:
// "414243" gives "CBA".
std::string hexStrToByteStr(std::string i_text);
// "192.168.0.1" gives "C0A80001": the low byte of each of the four numbers as two hex digits; the
// fourth number ends at a "]" or the end. Empty when the text has fewer than three dots. Throws
// UsrError for a number with another character.
std::string dottedDecToHexStr(const std::string& i_text);

// --- decimal text to unsigned ---------------------------------------------------------------

// The value of a text of at most 10 decimal digits; the empty text gives 0. Throws UsrError for a
// longer text, for any other character (signs and blanks too) and for a value above 4294967295.
unsigned decStrToUint(std::string_view i_text);
unsigned decStringToUint(const std::string& i_text);
// Whether a run of decimal digits in the text is more than decStrToUint reads: more than 10 digits
// (leading zeros count) or a value above 4294967295.
bool holdsNumberTooLargeToRead(std::string_view i_text);
// A run of decimal digits without its leading zeros, as the value it writes: "0005" gives "5",
// "000" gives "0".
std::string_view withoutLeadingZeros(std::string_view i_digits);

// --- floating point and text ----------------------------------------------------------------

// The value rounded to i_decimals places (halves away from zero, on the float's exact value),
// written with "."; a negative value keeps its "-" also when it rounds to zero ("-0.00").
std::string floatToStrDec(float i_value, int i_decimals);
std::string floatToStr3Dec(float i_value);
std::string floatToStr2Dec(float i_value);

// Reading as a number: leading white space is skipped, then an optional sign, digits with an
// optional "." and an optional exponent; reading stops at the first character that does not fit.
// A text without a number gives 0, a number too large for a double ±infinity (HUGE_VAL), one too
// small for it 0.
// commaToDot takes the first "," as the decimal separator before reading.
float commaToDot(std::string i_text);
// Leading white space, an optional sign and the digits up to the first other character, as the
// C library's atoi reads them but without asking the locale; 0 without digits. A number beyond
// int saturates.
int atoiStr(std::string_view i_text);
double atofStr(std::string_view i_text);

// Characters after the decimal separator ("." looked for first, then ","); 0 when there is none
// or it is the last character.
int countDecimals(std::string_view i_text);
// Removes the decimal separator ("." looked for first, then ",") when it is the last character.
void dropTrailingDecimalSep(std::string& io_text);

// --- form checks (an empty text passes all but the last) ------------------------------------

// '0' to '9' only; the locale is not asked.
bool isDecDigit(char i_char);

bool isAllDigits(std::string_view i_text);
// Digits only, or one "+" or "-" followed by at least one digit and digits only.
bool isSignedIntStr(std::string_view i_text);
// The value of a hexadecimal digit (either case); -1 for any other character.
int hexDigitValue(char i_char);
bool isHexDigitsStr(std::string_view i_text);
bool isHexDigitsOrDashStr(std::string_view i_text);
// After a leading run of white space and "-", only digits, "." and ",".
bool isDecimalNumberStr(std::string_view i_text);
// 1 to 15 characters, more than 3 of them digits and exactly 3 of them dots.
bool isDottedQuadLikeStr(std::string_view i_text);

// The leading run of digits and "." of a version text: "2.5.1 beta" gives "2.5.1".
std::string getVersionDigitsStr(std::string_view i_versionText);
