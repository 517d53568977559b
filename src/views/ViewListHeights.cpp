// The heights of the list view: the normal list and the three special lists.
#include "views/ViewList.h"

#include "foundation/InternalError.h"
#include "foundation/LayoutSizes.h"
#include "render/DocList.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "views/ViewGlobals.h"

#include <algorithm>

namespace {

constexpr int smallCloudCatalogue = 10;
// The places the three special heights report a measure outside the list.
constexpr int searchListReportLine = 203;
constexpr int importListReportLine = 239;
constexpr int cloudListReportLine = 274;

ListCounts lastListCounts()
{
    // Without a list document the default counts are used, so the height queries still return at
    // least their window-based minimum.
    return listDoc != nullptr ? listDoc->getCounts() : ListCounts{};
}

}  // namespace

// contentHeight is mutable so that the const height queries can record their result here.
int ViewList::storeHeight(int i_height) const
{
    contentHeight = i_height;
    return i_height;
}

// Each caller passes its own number, which tells in the report which of the three queries was
// asked outside the list category.
void ViewList::assertListCategory(int i_reportLine) const
{
    if (CfgVars::actViewCateg != CfgVars::listViewCateg)
        reportInternalError("CfgVars::actViewCateg == VIEWCATEG_EVENTLIST", "SrcDocView/View/ViewList", i_reportLine);
}

int ViewList::calcContentHeight()
{
    const ListCounts counts = lastListCounts();
    // With 30 event lines, 2 holiday rows and no dstRows there are 33 rows. At a line height of
    // 20, a title of 88 and a header of 19 this makes 767 pixels; a usable window height of 1000
    // raises it to 1050.
    contentRowCount = 1 + counts.eventLines + counts.holidayRows + counts.dstRows;
    const int height = listTitleHeight + listHeaderHeight + contentRowCount * getLineHeight();
    return storeHeight(std::max(height, truncated(getMainWndUsableHeight() * 1.05)));
}

int ViewList::getListHeightA() const
{
    assertListCategory(searchListReportLine);
    const ListCounts counts = lastListCounts();
    const int line = getLineHeight();
    const int kindGap = truncated(line * 2.5);
    // For a line height of 20, 3 birthdays and 2 appointments take 100 pixels. The birthdays group
    // adds 60 + 50 and the appointments group 50, giving 260 before the fixed part below.
    int height = (counts.birthdays + counts.appointments + counts.series) * line;
    if (counts.birthdays > 0)
        height += 3 * line + kindGap;
    if (counts.appointments > 0)
        height += kindGap;
    if (counts.series > 0)
        height += kindGap;
    height += 13 * line - 25 * CfgVars::rowDiffWideness;
    // A flood of matches for a short term and a search without matches both need 6.5 more lines,
    // 130 pixels at a line height of 20.
    if (isShortTermFlood(curFindSettings.term, counts.searchMatches) || counts.searchMatches == 0)
        height = truncated(line * 6.5 + height);
    if (CfgVars::isFilterActive)
        height += 3 * line;
    return storeHeight(std::max(height, truncated(getMainWndUsableHeight() * 1.05)));
}

int ViewList::getListHeightB() const
{
    assertListCategory(importListReportLine);
    const ListCounts counts = lastListCounts();
    const int line = getLineHeight();
    const int kindGap = truncated(line * 2.5);
    const int listed = counts.birthdays + counts.appointments + counts.series;
    int height = listed * line;
    // Each non-empty group adds the same gap here; birthdays get no extra lines, unlike in the
    // search result. An empty, unfiltered list comes to 7 + 2 + 5 = 14 lines.
    for (const int members : {counts.birthdays, counts.appointments, counts.series})
        height += members > 0 ? kindGap : 0;
    height += 7 * line;
    if (listed == 0)
        height += 2 * line;
    height += 5 * line;
    if (CfgVars::isFilterActive)
        height += line;
    return storeHeight(std::max(height, getMainWndUsableHeight() + 2 * line));
}

int ViewList::getListHeightC() const
{
    assertListCategory(cloudListReportLine);
    // Short catalogues get wider spacing: at a line height of 20, 9 entries give lines of 32
    // pixels and 10 entries lines of 26. The counts are those last passed to setCloudListCounts,
    // and the header lines those of the last drawn header, so the height follows the drawing.
    const double factor = cloudCatalogEntries < smallCloudCatalogue ? 1.6 : 1.3;
    const int cloudLine = truncated(getLineHeight() * factor);
    int height = (cloudHeaderLines + cloudListLines + 3) * cloudLine;
    if (CfgVars::isFilterActive && cloudCatalogFormat == 2)
        height += 2 * cloudLine;
    return storeHeight(std::max(height, getMainWndUsableHeight() + 2 * cloudLine));
}
