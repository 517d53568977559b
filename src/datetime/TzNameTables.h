#pragma once

#include <array>
#include <string_view>

// How a zone's summer time relates to the European rule.
enum ZoneDstClass {
    DSTCLASS_EUROPE_CET = 0,    // European rule: in summer the offset is one hour more
    DSTCLASS_EUROPE_OTHER = 1,  // the same, given mostly to European zones outside Central European Time
    DSTCLASS_OTHER_RULE = 2,    // summer time by another rule: times in the zone are not converted
    DSTCLASS_NONE = 3,          // no summer time
    DSTCLASS_NONE_TURKEY = 4,   // the same, given to Turkey and one Namibian zone
    DSTCLASS_UNKNOWN = 5,       // not in the tables: the class of a key that no table holds
};

// One zone name as a TZID of an iCalendar file may give it, with the program's key of the zone.
struct TzNameEntry {
    std::string_view name;  // Olson name, abbreviation or Windows zone name (Windows-1252)
    std::string_view key;   // upper-case letters, digits and "-", at most 14 characters
    int utcOffsetMin;       // standard offset from UTC, east positive
    int dstClass;           // a ZoneDstClass
};

// Olson names and abbreviations, then Windows zone names. Where a name or key occurs twice,
// the first row counts.
extern const std::array<TzNameEntry, 183> tzidZoneNameTable;
extern const std::array<TzNameEntry, 106> winZoneNameTable;
