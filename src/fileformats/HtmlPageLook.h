#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the HTML export takes from the program's look: colours of the view theme (the lowest byte
// is red), the display font's face name and the version label. The program installs where they
// come from at start-up; tests give them directly.
struct HtmlPageLook {
    std::uint32_t dayBgColor = 0xFFFFFF;
    std::uint32_t monthHeadBgColor = 0x808080;
    std::uint32_t weekendBgColor = 0xE0E0E0;
    std::uint32_t sunRiseWorkdayColor = 0x0080FF;
    std::uint32_t sunRiseWeekendColor = 0x0080FF;
    std::uint32_t dstTextColor = 0x0000C8;
    std::string fontFaceName;
    std::string versionLabel;
};

using HtmlPageLookSource = std::function<HtmlPageLook()>;
// Installs the source and returns the one it replaces.
HtmlPageLookSource setHtmlPageLookSource(HtmlPageLookSource i_source);
// The look of the installed source, else the defaults above.
HtmlPageLook currentHtmlPageLook();

// The border colour of the table cells: each channel of the day background darkened by 0x20 when
// its bit 5 is set, else by 0x10 when its bit 4 is set.
std::uint32_t darkenedBorderColor(std::uint32_t i_dayBgColor);
// The font-family value of the style sheet: the face name in single quotes when it holds only
// letters, digits, blanks, "-" and "_", else the generic family sans-serif.
std::string cssFontFamily(const std::string& i_faceName);
