#pragma once

#include <map>
#include <string>

// Lookups of zone names and keys, built from the two zone name tables. The maps are empty until
// the local time zone is first refreshed with a rebuild, and constant afterwards. Every lookup is
// an exact, case-sensitive match of the whole text.
extern std::map<std::string, int> zoneKeyToOffsetMap;
extern std::map<std::string, std::string> zoneNameToKeyMap;
// Olson names unchanged, Windows names passed through stripSpacesAndDots.
extern std::map<std::string, std::string> normZoneNameToKeyMap;
extern std::map<std::string, std::string> zoneKeyToNameMap;
extern std::map<std::string, int> zoneKeyToDstClassMap;

// Each adds the rows of both tables, the first occurrence of a name or key winning; what is
// already present stays, so building twice changes nothing.
void buildZoneKeyToOffsetMap();
void buildZoneNameToKeyMap();
void buildNormZoneNameToKeyMap();
void buildZoneKeyToNameMap();
void buildZoneKeyToDstClassMap();

// Removes every blank and every ".".
void stripSpacesAndDots(std::string& io_text);
// Removes every "." unless the text holds an abbreviation: "E.", "W.", "N." or "Cen.".
void stripDotsUnlessAbbreviated(std::string& io_text);

// Empty when the name is not known.
std::string getZoneKeyOfName(const std::string& i_name);
std::string getZoneKeyOfNormName(const std::string& i_normName);
// The key of the name's normalised form.
std::string getZoneKeyOfAnyName(const std::string& i_name);
// INT_MAX when the key or name is not known.
int getUtcOffsetOfZoneKey(const std::string& i_key);
int getUtcOffsetOfZoneName(const std::string& i_name);
// DSTCLASS_UNKNOWN when the key is not known.
int getDstClassOfZoneKey(const std::string& i_key);
