#include "event/TimeRangeParser.h"

#include "foundation/NumConv.h"

#include <array>
#include <string_view>

namespace {

// A time form as a sequence of character classes: a start hour, b start minute, c end hour,
// d end minute (one digit each), h the letter h, H the letter h or ':', - the hyphen, T the
// terminator. A form matches only when more text follows its terminator.
struct TimeForm {
    std::string_view classes;
    // "8-9h": a one-digit range whose end digit must be greater than its start digit.
    bool needsRisingDigit = false;
};

constexpr std::array<TimeForm, 22> timeForms{{
    {"ahT"},         {"aahT"},         {"aHbbT"},       {"a-chT", true}, {"aaHbbT"},      {"a-cchT"},
    {"ah-chT"},      {"aa-cchT"},      {"a-cHddT"},     {"ah-cchT"},     {"a-ccHddT"},    {"ah-cHddT"},
    {"aHbb-cHT"},    {"aah-cchT"},     {"aa-ccHddT"},   {"aHbb-cchT"},   {"ah-ccHddT"},   {"aHbb-cHddT"},
    {"aaHbb-cchT"},  {"aah-ccHddT"},   {"aHbb-ccHddT"}, {"aaHbb-ccHddT"},
}};

// Start hour, start minute, end hour, end minute.
using DigitGroups = std::array<std::string, 4>;

bool isHourSeparator(char i_char)
{
    return i_char == 'h' || i_char == ':';
}

bool isTimeTerminator(char i_char)
{
    return isBlankOrComma(i_char) || isAsterisk(i_char);
}

bool matchesForm(std::string_view i_text, const TimeForm& i_form, DigitGroups& o_groups)
{
    if (i_text.size() <= i_form.classes.size())
        return false;
    for (std::size_t i = 0; i < i_form.classes.size(); ++i) {
        const char ch = i_text[i];
        const char cls = i_form.classes[i];
        bool fits = false;
        switch (cls) {
        case 'h':
        case '-':
            fits = ch == cls;
            break;
        case 'H':
            fits = isHourSeparator(ch);
            break;
        case 'T':
            fits = isTimeTerminator(ch);
            break;
        default:
            fits = isDecDigit(ch);
            o_groups[static_cast<std::size_t>(cls - 'a')] += ch;
            break;
        }
        if (!fits)
            return false;
    }
    return !i_form.needsRisingDigit || i_text[2] > i_text[0];
}

std::string textAfterFirstBlankOrComma(const std::string& i_text)
{
    const int pos = findFirstBlankOrComma(i_text);
    return pos < 0 ? i_text : i_text.substr(static_cast<std::size_t>(pos) + 1);
}

}  // namespace

ParsedTimeRange parseTimeRangeFromText(const std::string& i_text)
{
    ParsedTimeRange result;
    result.restText = i_text;
    if (i_text.size() < 3)
        return result;

    for (const TimeForm& form : timeForms) {
        DigitGroups groups;
        if (!matchesForm(i_text, form, groups))
            continue;
        result.isTimeRecognized = true;
        result.isRangeRecognized = !groups[2].empty();
        if (!result.isRangeRecognized) {
            groups[2] = groups[0];
            groups[3] = groups[1];
        }
        result.times.setFromDigitTexts(groups[0], groups[1], groups[2], groups[3]);
        takeRestAfterTime(result, i_text, form.classes.size(), i_text[form.classes.size() - 1]);
        return result;
    }

    if (isAsterisk(i_text[0])) {
        // "*30 ..." and "*12345m ..." are dropped without a reminder and without being marked
        // invalid; a token that does not go on with a digit is read and may be marked invalid.
        if (!isDecDigit(i_text[1]) || isValidReminderToken(extractReminderToken(i_text)))
            result.reminder.parseFrom(i_text);
        result.restText = textAfterFirstBlankOrComma(i_text);
    }
    return result;
}

void takeRestAfterTime(ParsedTimeRange& io_result, const std::string& i_text, std::size_t i_prefixLength,
                       char i_terminator)
{
    if (!isAsterisk(i_terminator)) {
        io_result.restText = i_text.substr(i_prefixLength);
        return;
    }
    io_result.reminder.parseFrom(std::string_view(i_text).substr(i_prefixLength - 1));
    io_result.restText = textAfterFirstBlankOrComma(i_text);
}
