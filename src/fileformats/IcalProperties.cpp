#include "fileformats/IcalProperties.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t maxSummaryLength = 4000;
constexpr std::size_t maxDescriptionLength = 5000;

std::size_t maxValueLengthOf(std::string_view i_key)
{
    if (i_key == "SUMMARY" || i_key == "LOCATION")
        return maxSummaryLength;
    return i_key == "DESCRIPTION" ? maxDescriptionLength : std::string::npos;
}

// Cuts before the UTF-8 character that would go past i_maxLength bytes.
void cutAtCharacter(std::string& io_value, std::size_t i_maxLength)
{
    if (io_value.size() <= i_maxLength)
        return;
    std::size_t length = i_maxLength;
    while (length > 0 && (static_cast<unsigned char>(io_value[length]) & 0xC0) == 0x80)
        --length;
    io_value.resize(length);
}

}  // namespace

const std::string& getIcalPropValue(const IcalComponent& i_component, std::string_view i_key, std::string& o_value)
{
    o_value.clear();
    if (const IcalContentLine* line = i_component.findProperty(i_key)) {
        o_value.assign(line->afterName);
        cutAtCharacter(o_value, maxValueLengthOf(i_key));
    }
    return o_value;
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
    if (isIcalParamStart(i_value)) {
        std::string_view params;
        splitIcalParamsAndValue(i_value, params, i_value);
    }
    std::string text;
    text.reserve(i_value.size());
    for (std::size_t i = 0; i < i_value.size(); ++i) {
        const char c = i_value[i];
        if (c == '"') {
            text += "\\\"";
        } else if (c == '\\' && i + 1 < i_value.size()) {
            const char next = i_value[++i];
            if (next == 'n' || next == 'N') {
                text += i_newline;
            } else if (next == '\\' || next == ';' || next == ',') {
                text += next;
            } else {
                // Not an escape: the backslash stays, and the character after it is read as any other.
                text += c;
                --i;
            }
        } else {
            text += c;
        }
    }
    return text;
}
