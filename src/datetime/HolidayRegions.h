#pragma once

#include <array>
#include <string>

// The German states, numbered 1..16 in the alphabetical order of their German names. A state's
// bit in a state mask is 1 << (number - 1); -1 stands for all states.
inline constexpr int numRegions = 16;
inline constexpr int allRegionsMask = -1;
// The mask of days that are no legal holiday anywhere.
inline constexpr int noLegalHolidayMask = static_cast<int>(0x80000000u);
// Brandenburg, Mecklenburg-Vorpommern, Sachsen, Sachsen-Anhalt, Thüringen.
inline constexpr int formerEastRegionsMask = 0xB088;
// The other eleven states, Berlin among them.
inline constexpr int formerWestRegionsMask = 0x4F77;

// The state names in three forms, indexed 0..17: index 0 names "no state selected", 1..16 the
// states, 17 a place outside Germany. Filled from the text store by the first holiday table.
extern std::array<std::string, 18> regionNameStrs;
extern std::array<std::string, 18> regionShortNameStrs;
extern std::array<std::string, 18> regionAbbrevStrs;

// The selected state as the last holiday table build (or setSelRegionMask) saw it.
extern int selRegionMask;
extern bool selRegionIsFormerWest;
extern bool selRegionIsFormerEast;
extern bool noRegionSelected;

// The bit of the state in the setting region, -1 when no state is selected.
int getRegionBitMask();
void setSelRegionMask(int i_mask);
// Refreshes selRegionMask from the setting region.
void refreshSelRegionMask();
// Refreshes the three group globals from the setting region.
void refreshSelRegionGroupFlags();

// The state (1..16) whose full name is exactly i_name; 0 for any other text.
int getRegionNumOfName(const std::string& i_name);

// The group tests on the setting region itself.
bool isFormerWestRegion();
bool isFormerEastRegion();
bool isNoRegionSelected();
