/*
 * Keeps, for each day row, a list of horizontal ranges sorted by their start, and answers where a
 * further text still finds room. A draw takes its measures in beginDraw and empties the lists in
 * clearRows; alloc then adds ranges, and collides and the find functions read them. insertByStart
 * keeps the order by start, which the searches rely on. clearRows also notes the generation of the
 * display array, and once that differs the event pointers in the entries must not be followed.
 */
#include "render/SpanBase.h"

#include "event/Event.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/ViewIfc.h"

#include <algorithm>
#include <iterator>

SpanBase* currentSpanTable = nullptr;

namespace {

// Both ranges include their ends, so an entry 100..200 overlaps 200..250 by the shared 200. The
// first two tests look for an end of the asked range inside the entry; the third is needed for a
// range such as 50..300 that encloses it.
bool overlaps(const SpanEntry& i_entry, int i_x0, int i_x1)
{
    return (i_entry.xStart <= i_x0 && i_x0 <= i_entry.xEnd) || (i_entry.xStart <= i_x1 && i_x1 <= i_entry.xEnd) ||
           (i_x0 <= i_entry.xStart && i_x1 >= i_entry.xEnd);
}

}  // namespace

SpanBase::SpanBase() = default;

void SpanBase::beginDraw(gfx::Surface* i_dc, PrintDC* i_cursor, ViewIfc* i_view, const DayTables* i_tables)
{
    dc = i_dc;
    cursor = i_cursor;
    view = i_view;
    dayTables = i_tables;
    if (view == nullptr)
        return;
    viewContentWidth = view->getContentWidth();
    avgCharWidth = static_cast<int>(view->getAvgCharWidth());
    spaceWidth = view->getSpaceWidth();
    reducedGap = spaceWidth;
    spacedGap = spaceWidth * CfgVars::spacesBetweenEvts;
    areGapsReduced =
        view->isPrinting() ? CfgVars::doReduceSpacesBetEvtsPrint : CfgVars::doReduceSpacesBetEvtsStd;
    usedGap = areGapsReduced ? reducedGap : spacedGap;
}

void SpanBase::setGeometry(int i_contentWidth, int i_maxBarWidth, int i_eventGap, int i_eventTextX)
{
    contentWidth = i_contentWidth;
    maxBarWidth = i_maxBarWidth;
    eventGap = i_eventGap;
    eventTextX = i_eventTextX;
}

void SpanBase::setDayRowMeasures(int i_textsCount, float i_widthPerItem)
{
    dayTextsCount = i_textsCount;
    dayWidthPerItem = i_widthPerItem;
}

void SpanBase::setTextWidthAt(int i_index, int i_width)
{
    if (i_index < 0 || i_index >= numTextWidths)
        return;
    textWidths[i_index] = i_width;
    // The running sum builds on the entry before it, so widths must be registered in ascending
    // index order: 40 at index 1 and 60 at index 2 give sums 40 and 100.
    textWidthSums[i_index] = i_width + (i_index > 0 ? textWidthSums[i_index - 1] : 0);
    ++textCount;
}

void SpanBase::resetTextWidths(int i_count, bool i_all)
{
    // textCount still holds the old count here, so it is overwritten last. The loop includes index
    // textCount itself because ordinals begin at 1: three texts can sit at 1 to 3.
    const int last = i_all ? numTextWidths - 1 : std::min(textCount, numTextWidths - 1);
    for (int i = 0; i <= last; ++i) {
        textWidths[i] = 0;
        textWidthSums[i] = 0;
    }
    textCount = i_count;
}

int SpanBase::textWidthAt(int i_index) const
{
    return i_index >= 0 && i_index < numTextWidths ? textWidths[i_index] : 0;
}

int SpanBase::textWidthSumTo(int i_index) const
{
    if (i_index < 0)
        return 0;
    return textWidthSums[std::min(i_index, numTextWidths - 1)];
}

void SpanBase::clearRows()
{
    for (std::vector<SpanEntry>& row : rows)
        row.clear();
    builtGeneration = dispEvtArrayGeneration;
}

void SpanBase::insertByStart(const SpanEntry& i_entry)
{
    std::vector<SpanEntry>& entries = rows[static_cast<std::size_t>(i_entry.row)];
    const auto place = std::upper_bound(entries.begin(), entries.end(), i_entry.xStart,
                                        [](int i_x, const SpanEntry& i_e) { return i_x < i_e.xStart; });
    entries.insert(place, i_entry);
}

void SpanBase::setAsideFrom(int i_day)
{
    // Entries are chosen by the day that placed them, not by their row: with i_day 10 a bar begun
    // on day 8 stays on row 10. The copy has to come before the erase, since remove_if overwrites
    // what it drops.
    setAside.clear();
    for (std::vector<SpanEntry>& row : rows) {
        const auto placedLater = [i_day](const SpanEntry& i_entry) { return i_entry.startDay >= i_day; };
        std::copy_if(row.begin(), row.end(), std::back_inserter(setAside), placedLater);
        row.erase(std::remove_if(row.begin(), row.end(), placedLater), row.end());
    }
}

void SpanBase::restoreAfter(int i_lastDay)
{
    // Later rows placed after every row before them, so their ranges go behind equal starts.
    for (const SpanEntry& entry : setAside) {
        // Rows up to i_lastDay have been placed again by now, and their old entries would double
        // the new ones. After setAsideFrom(10) and restoreAfter(12) an entry of day 11 is dropped
        // and one of day 13 returns.
        if (entry.startDay <= i_lastDay)
            continue;
        insertByStart(entry);
    }
    setAside.clear();
}

int SpanBase::firstSpanStartOn(int i_row) const
{
    int first = i_row;
    for (const SpanEntry& entry : getSpanEntries(i_row))
        if (entry.isMultiDay)
            first = std::min(first, entry.startDay);
    return first;
}

bool SpanBase::isStale() const
{
    return builtGeneration != dispEvtArrayGeneration;
}

bool SpanBase::alloc(int i_xStart, int i_xEndFirst, int i_xEndOther, int i_startDay, int i_numDays, Event* i_event)
{
    // A period of two shown years with a long event gets past the table: what fits is recorded,
    // the caller marks the cut.
    const int lastDay = std::min(i_startDay + i_numDays - 1, numRows - 1);
    const bool isMultiDay = i_event != nullptr && i_event->isDrawnAsSpan();
    for (int day = std::max(i_startDay, 0); day <= lastDay; ++day) {
        // Days past the year's end wrap: with 365 year days, four days from 364 land on rows 364,
        // 365, 1 and 2. Without an event the entry is recorded but, not being multi-day, blocks
        // nothing.
        const int row = rowOfDay(day);
        if (row < 0 || row >= numRows)
            continue;
        insertByStart({row, i_xStart, row == i_startDay ? i_xEndFirst : i_xEndOther,
                       i_event != nullptr ? i_event->pos.y : -1, i_event, isMultiDay, i_startDay});
    }
    if (i_numDays > 1 && i_event != nullptr)
        i_event->pos.aux = i_xEndOther;
    // Ten days from 730 reach 740, past the 736 rows: days up to 735 are kept and the answer is
    // true.
    return i_startDay + i_numDays > numRows;
}

std::span<const SpanEntry> SpanBase::getSpanEntries(int i_row) const
{
    if (i_row < 0 || i_row >= numRows)
        return {};
    return rows[static_cast<std::size_t>(i_row)];
}

bool SpanBase::collides(int i_xStart, int i_xEndFirst, int i_xEndOther, int i_startDay, int i_numDays,
                        const Event* i_event) const
{
    const int lastDay = std::min(i_startDay + i_numDays - 1, lastTestedRow);
    for (int day = i_startDay; day <= lastDay; ++day) {
        const int row = rowOfDay(day);
        const int xEnd = row == i_startDay ? i_xEndFirst : i_xEndOther;
        for (const SpanEntry& entry : getSpanEntries(row)) {
            // An event does not block itself, so it can be tested against a table that already
            // holds it.
            if (entry.isMultiDay && entry.event != i_event && overlaps(entry, i_xStart, xEnd))
                return false;
        }
    }
    return true;
}

// Shares the room right of i_x among the texts still to come, in proportion to their natural
// widths. With 400 remaining and widths 300 and 500 to come, the first text's share is 300 * 400 /
// 800 = 150; as that is less than its 300, it is limited to 95 percent of the share, 142.
int SpanBase::limitTextWidth(int i_x, int i_day, int i_width) const
{
    int rightWidth = 0;
    int rightCount = 0;
    for (const SpanEntry& entry : getSpanEntries(rowOfDay(i_day))) {
        if (!entry.isMultiDay)
            continue;
        if (i_x < entry.xStart) {
            rightWidth += entry.xEnd - entry.xStart;
            ++rightCount;
        } else if (i_x < entry.xEnd) {
            rightWidth += entry.xEnd - i_x;
        }
    }
    const int textsToCome = dayTextsCount - textOrdinal + 1;
    const int remaining =
        viewContentWidth - i_x - rightWidth - rightCount * (usedGap + avgCharWidth) - textsToCome * usedGap;
    const float need = static_cast<float>(textsToCome) * dayWidthPerItem;

    int share = 0;
    if (need <= 0) {
        share = textWidthAt(textOrdinal);
    } else {
        const int sum = textWidthSumTo(textCount) - textWidthSumTo(textOrdinal - 1);
        // A sum below 1 means no widths are registered for these texts; the division is avoided by
        // offering the remaining room less one character.
        share = sum < 1 ? remaining - avgCharWidth : textWidthAt(textOrdinal) * remaining / sum;
    }
    if (share >= i_width && static_cast<float>(remaining) >= need)
        return i_width;
    const int limit =
        share >= 2 * avgCharWidth ? static_cast<int>(static_cast<float>(share) * 0.95f) : 2 * avgCharWidth;
    return std::min(i_width, limit);
}

int SpanBase::findSpanEndAtEnds(int i_x0, int i_x1, int i_startDay, int i_numDays) const
{
    for (int day = i_startDay; day < i_startDay + i_numDays; ++day) {
        for (const SpanEntry& entry : getSpanEntries(rowOfDay(day))) {
            if (!entry.isMultiDay)
                continue;
            // Looks at the two end points only: a bar lying wholly between them is not found,
            // which moveOn makes up for with findNextSpanStart.
            if ((entry.xStart <= i_x0 && i_x0 <= entry.xEnd) || (entry.xStart <= i_x1 && i_x1 <= entry.xEnd))
                return entry.xEnd;
        }
    }
    return -1;
}

int SpanBase::findSpanEndLeftOf(int i_x, int i_startDay, int i_numDays) const
{
    for (int day = i_startDay; day < i_startDay + i_numDays; ++day) {
        const std::span<const SpanEntry> entries = getSpanEntries(rowOfDay(day));
        // The first row holding any text decides, even when that text is a single day's: the
        // answer is about the row the text sits on, not a bar further down.
        if (entries.empty())
            continue;
        int largestEnd = -1;
        for (const SpanEntry& entry : entries) {
            if (!entry.isMultiDay)
                continue;
            if (entry.xStart <= i_x && i_x <= entry.xEnd)
                return -2;
            if (entry.xEnd < i_x)
                largestEnd = std::max(largestEnd, entry.xEnd);
        }
        return largestEnd > 0 ? largestEnd : -1;
    }
    return -1;
}

int SpanBase::findNextSpanStart(int i_x, int i_startDay, int i_numDays) const
{
    for (int day = i_startDay; day < i_startDay + i_numDays; ++day) {
        const std::span<const SpanEntry> entries = getSpanEntries(rowOfDay(day));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const SpanEntry& entry = entries[i];
            if (!entry.isMultiDay)
                continue;
            // Entries are in start order, so the first start right of i_x is the nearest on this
            // row. A row without one hands the search on to the next day, unless its last entry is
            // a bar that holds i_x.
            if (i_x < entry.xStart)
                return entry.xStart;
            if (i + 1 == entries.size() && i_x <= entry.xEnd)
                return -1;
        }
    }
    return -1;
}

int SpanBase::getRightmostSpanEnd(int i_row) const
{
    const std::span<const SpanEntry> entries = getSpanEntries(i_row);
    // Reading backwards gives the end of the bar that starts furthest right; single-day texts
    // behind it are passed over.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->isMultiDay)
            return it->xEnd;
    }
    return -1;
}

Event* SpanBase::getSpanEventAtX(int i_x, int i_row) const
{
    if (isStale())
        return nullptr;
    for (const SpanEntry& entry : getSpanEntries(i_row)) {
        if (entry.isMultiDay && entry.xStart <= i_x && i_x <= entry.xEnd)
            return entry.event;
    }
    return nullptr;
}

bool isXRangeFreeOnSpanRow(int i_x0, int i_x1, int i_row)
{
    if (currentSpanTable == nullptr)
        return true;
    for (const SpanEntry& entry : currentSpanTable->getSpanEntries(i_row)) {
        if (entry.isMultiDay && overlaps(entry, i_x0, i_x1))
            return false;
    }
    return true;
}

bool hasOtherSpanRightOf(int i_x, int i_row, const Event* i_event)
{
    if (currentSpanTable == nullptr)
        return false;
    // While the table is stale its events are gone: a bar right of x belongs to another event.
    const bool isStale = currentSpanTable->isStale();
    for (const SpanEntry& entry : currentSpanTable->getSpanEntries(i_row)) {
        if (entry.isMultiDay && (isStale || entry.event != i_event) && entry.xStart > i_x)
            return true;
    }
    return false;
}
