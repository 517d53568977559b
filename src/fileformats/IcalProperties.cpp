/*
 * Looks up a component's property and turns its TEXT value into the form that is stored. Both
 * value getters go through findIcalProperty, so they share its exception for a property on which
 * the file ends, and both cut long texts. The cut comes before cleanIcalTextValue undoes escapes,
 * so the limits count the bytes as written in the file, parameters included.
 */
#include "fileformats/IcalProperties.h"

#include "foundation/UsrError.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr std::size_t maxSummaryLength = 4000;
constexpr std::size_t maxDescriptionLength = 5000;

std::size_t maxValueLengthOf(std::string_view i_key)
{
    if (i_key == "SUMMARY" || i_key == "LOCATION")
        return maxSummaryLength;
    // With npos as the limit, cutAtCharacter returns any other property whole.
    return i_key == "DESCRIPTION" ? maxDescriptionLength : std::string::npos;
}

// Cuts before the UTF-8 character that would go past i_maxLength bytes.
std::string_view cutAtCharacter(std::string_view i_value, std::size_t i_maxLength)
{
    if (i_value.size() <= i_maxLength)
        return i_value;
    std::size_t length = i_maxLength;
    // A byte of the form 10xxxxxx continues a character begun earlier. With limit 4000 and a
    // two-byte character at 3999 and 4000, the cut moves back to 3999 and drops that character
    // whole.
    while (length > 0 && (static_cast<unsigned char>(i_value[length]) & 0xC0) == 0x80)
        --length;
    return i_value.substr(0, length);
}

}  // namespace

const std::string& getIcalPropValue(const IcalComponent& i_component, std::string_view i_key, std::string& o_value)
{
    o_value.assign(getIcalPropView(i_component, i_key));
    return o_value;
}

const IcalContentLine* findIcalProperty(const IcalComponent& i_component, std::string_view i_key)
{
    const IcalContentLine* line = i_component.findProperty(i_key);
    if (line != nullptr && line->isUnterminated)
        throw UsrError("Unterminated ICAL field or line", 0, 1);
    return line;
}

std::string_view getIcalPropView(const IcalComponent& i_component, std::string_view i_key)
{
    const IcalContentLine* line = findIcalProperty(i_component, i_key);
    return line == nullptr ? std::string_view() : cutAtCharacter(line->afterName(), maxValueLengthOf(i_key));
}

bool isIcalParamStart(std::string_view i_text)
{
    constexpr std::array<std::string_view, 4> starts{"CHARSET=", "ENCODING=", "LANGUAGE=", "ALTREP="};
    for (const std::string_view start : starts)
        if (i_text.starts_with(start))
            return true;
    return false;
}

std::string cleanIcalTextValue(std::string_view i_value, std::string_view i_newline)
{
    std::string text;
    cleanIcalTextValue(i_value, i_newline, text);
    return text;
}

void cleanIcalTextValue(std::string_view i_value, std::string_view i_newline, std::string& o_text)
{
    if (isIcalParamStart(i_value)) {
        std::string_view params;
        splitIcalParamsAndValue(i_value, params, i_value);
    }
    // i_value must not be a view into o_text, which is emptied before the value is read.
    o_text.clear();
    o_text.reserve(i_value.size() + 8);
    // Plain runs go in whole; only quotes and backslashes need a look. Each of the two is searched
    // for again only once the text read has passed it.
    std::size_t nextQuote = i_value.find('"');
    std::size_t nextBackslash = i_value.find('\\');
    const auto nextSpecial = [i_value, &nextQuote, &nextBackslash](std::size_t i_from) {
        // npos is never below i_from, so a character once not found is not searched for again.
        if (nextQuote < i_from)
            nextQuote = i_value.find('"', i_from);
        if (nextBackslash < i_from)
            nextBackslash = i_value.find('\\', i_from);
        return std::min(nextQuote, nextBackslash);
    };
    std::size_t runStart = 0;
    // runStart is the first byte not yet copied. For a\,b"c the backslash at 1 yields the comma
    // and moves runStart to 3, then the quote at 4 yields \" after the run b, and c follows as the
    // last run.
    for (std::size_t i = nextSpecial(0); i != std::string_view::npos; i = nextSpecial(runStart)) {
        o_text.append(i_value, runStart, i - runStart);
        runStart = i + 1;
        if (i_value[i] == '"') {
            o_text += "\\\"";
        } else if (i + 1 == i_value.size()) {
            o_text += '\\';
        } else if (const char next = i_value[i + 1]; next == 'n' || next == 'N') {
            o_text += i_newline;
            ++runStart;
        } else if (next == '\\' || next == ';' || next == ',') {
            o_text += next;
            ++runStart;
        } else {
            // Not an escape: the backslash stays, and the character after it is read as any other.
            o_text += '\\';
        }
    }
    // runStart is at most the value's size, as a second character is skipped only where one
    // exists; at the size this appends nothing.
    o_text.append(i_value, runStart);
}
