#include "fileformats/HtmlPageLook.h"

#include <utility>

namespace {

HtmlPageLookSource& installedSource()
{
    static HtmlPageLookSource source;
    return source;
}

bool isFontNameChar(unsigned char i_char)
{
    // Windows-1252 letters from 0xC0 on, but for the multiplication and division signs.
    const bool isLatinLetter = i_char >= 0xC0 && i_char != 0xD7 && i_char != 0xF7;
    return (i_char >= 'a' && i_char <= 'z') || (i_char >= 'A' && i_char <= 'Z') || (i_char >= '0' && i_char <= '9') ||
           i_char == ' ' || i_char == '-' || i_char == '_' || isLatinLetter;
}

}  // namespace

HtmlPageLookSource setHtmlPageLookSource(HtmlPageLookSource i_source)
{
    return std::exchange(installedSource(), std::move(i_source));
}

HtmlPageLook currentHtmlPageLook()
{
    const HtmlPageLookSource& source = installedSource();
    return source ? source() : HtmlPageLook();
}

std::uint32_t darkenedBorderColor(std::uint32_t i_dayBgColor)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t channel = (i_dayBgColor >> shift) & 0xFF;
        if (channel & 0x20)
            channel -= 0x20;
        else if (channel & 0x10)
            channel -= 0x10;
        result |= channel << shift;
    }
    return result;
}

// A face name with a quote, brace or other sign could end the style rule early and put its own
// rules into the page: such a name is replaced by the browser's sans-serif.
std::string cssFontFamily(const std::string& i_faceName)
{
    bool isPlain = !i_faceName.empty();
    for (const char ch : i_faceName)
        isPlain = isPlain && isFontNameChar(static_cast<unsigned char>(ch));
    return isPlain ? "'" + i_faceName + "'" : std::string("sans-serif");
}
