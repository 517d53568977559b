/*
 * Translates the region setting into a state bit and into east, west and none tests. The functions
 * read the setting afresh, while the sel globals are snapshots that change only when a refresh or
 * setSelRegionMask runs.
 */
#include "datetime/HolidayRegions.h"

#include "settings/CfgVars.h"

std::array<std::string, 18> regionNameStrs;
std::array<std::string, 18> regionShortNameStrs;
std::array<std::string, 18> regionAbbrevStrs;

int selRegionMask = allRegionsMask;
bool selRegionIsFormerWest = false;
bool selRegionIsFormerEast = false;
bool noRegionSelected = true;

namespace {

bool regionIsIn(int i_groupMask)
{
    const int region = CfgVars::region;
    // A region outside 1..16 belongs to neither group; testing it first also keeps the shift
    // within the mask.
    return region >= 1 && region <= numRegions && (i_groupMask & (1 << (region - 1))) != 0;
}

}  // namespace

int getRegionBitMask()
{
    if (CfgVars::region == 0)
        return allRegionsMask;
    // State 3 gives 1 << 2, which is 0x0004.
    return 1 << (CfgVars::region - 1);
}

void setSelRegionMask(int i_mask)
{
    selRegionMask = i_mask;
}

void refreshSelRegionMask()
{
    selRegionMask = getRegionBitMask();
}

void refreshSelRegionGroupFlags()
{
    selRegionIsFormerWest = isFormerWestRegion();
    selRegionIsFormerEast = isFormerEastRegion();
    noRegionSelected = isNoRegionSelected();
}

int getRegionNumOfName(const std::string& i_name)
{
    // Indexes 0 and 17 are passed over because they name no state.
    for (int n = 1; n <= numRegions; ++n) {
        if (regionNameStrs[n] == i_name)
            return n;
    }
    return 0;
}

bool isFormerWestRegion()
{
    return regionIsIn(formerWestRegionsMask);
}

bool isFormerEastRegion()
{
    return regionIsIn(formerEastRegionsMask);
}

bool isNoRegionSelected()
{
    return CfgVars::region == 0;
}
