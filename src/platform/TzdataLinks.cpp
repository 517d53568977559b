/*
 * Parses the link lines into two maps, one from link to zone and one from zone to links, so that a
 * lookup can start from either name.
 */
#include "platform/TzdataLinks.h"

#include <algorithm>

namespace platform {
namespace {

// The fields of a line, split at blanks and tabs.
std::vector<std::string_view> fieldsOf(std::string_view i_line)
{
    std::vector<std::string_view> fields;
    while (!i_line.empty()) {
        const std::size_t start = i_line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos)
            break;
        i_line.remove_prefix(start);
        const std::size_t length = std::min(i_line.find_first_of(" \t\r"), i_line.size());
        fields.push_back(i_line.substr(0, length));
        i_line.remove_prefix(length);
    }
    return fields;
}

}  // namespace

TzdataLinks::TzdataLinks(std::string_view i_ziText)
{
    while (!i_ziText.empty()) {
        const std::size_t lineLength = std::min(i_ziText.find('\n'), i_ziText.size());
        const std::vector<std::string_view> fields = fieldsOf(i_ziText.substr(0, lineLength));
        // A last line without a line feed would make lineLength + 1 exceed the text, so the step
        // is capped.
        i_ziText.remove_prefix(std::min(lineLength + 1, i_ziText.size()));
        if (fields.size() < 3 || fields[0] != "L" || fields[1] == fields[2])
            continue;
        // A link name listed twice keeps its first target, and the second map is filled only then,
        // so both maps agree.
        if (zoneOfLink.emplace(fields[2], fields[1]).second)
            linksOfZone.emplace(fields[1], fields[2]);
    }
}

std::vector<std::string> TzdataLinks::otherNamesOf(std::string_view i_zoneId) const
{
    std::string_view zone = i_zoneId;
    std::vector<std::string> names;
    // For a link the search moves on to its zone, so that the zone's further links are found too,
    // without i_zoneId itself.
    if (const auto link = zoneOfLink.find(i_zoneId); link != zoneOfLink.end()) {
        zone = link->second;
        names.push_back(link->second);
    }
    const auto [first, last] = linksOfZone.equal_range(zone);
    for (auto it = first; it != last; ++it) {
        if (it->second != i_zoneId)
            names.push_back(it->second);
    }
    return names;
}

}  // namespace platform
