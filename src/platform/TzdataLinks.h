#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The links of the tz database: the old and other names of a zone ("Asia/Calcutta") and the zone
// they name ("Asia/Kolkata"), as the "L target name" lines of tzdata's compiled source "tzdata.zi"
// list them.
class TzdataLinks {
public:
    TzdataLinks() = default;
    explicit TzdataLinks(std::string_view i_ziText);

    // The other names of the zone that i_zoneId names: the zone itself first when i_zoneId is a
    // link, then the zone's links in file order. Empty for a name that no link touches.
    std::vector<std::string> otherNamesOf(std::string_view i_zoneId) const;

private:
    std::map<std::string, std::string, std::less<>> zoneOfLink;
    // Equal keys keep the order in which they were added.
    std::multimap<std::string, std::string, std::less<>> linksOfZone;
};

}  // namespace platform
