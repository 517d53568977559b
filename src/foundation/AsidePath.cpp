/*
 * Builds a free name from the given path, a tag and the local time by probing the disk; it neither
 * creates nor moves a file.
 */
#include "foundation/AsidePath.h"

#include "foundation/NumConv.h"
#include "platform/Clock.h"

#include <string>
#include <system_error>

std::filesystem::path makeAsidePath(const std::filesystem::path& i_path, std::string_view i_tag)
{
    const platform::BrokenDownTime now = platform::clock().localNow();
    std::filesystem::path aside = i_path;
    aside += "." + std::string(i_tag) + "-" + intToStrPadded(now.year, 4, true) + intToStrPadded(now.month, 2, true) +
             intToStrPadded(now.day, 2, true) + "-" + intToStrPadded(now.hour, 2, true) +
             intToStrPadded(now.minute, 2, true) + intToStrPadded(now.second, 2, true);
    const std::filesystem::path stem = aside;
    std::error_code error;
    // Each try starts again from stem, giving "-3" rather than "-2-3"; a failed check counts as
    // not existing and ends the search.
    for (int copyNo = 2; std::filesystem::exists(aside, error); ++copyNo) {
        aside = stem;
        aside += "-" + intToStr(copyNo);
    }
    return aside;
}
