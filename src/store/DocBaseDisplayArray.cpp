#include "store/DocBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "settings/CfgVars.h"
#include "store/ControllerSelection.h"
#include "store/DisplayArrayOrder.h"
#include "store/EventStoreState.h"
#include "store/ViewQueryState.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {


struct DisplaySet {
    EventArray& occurrences;
    int& lastOccurrence;
    EventArray& target;
    int& lastTarget;
    bool& isBuilt;
};

DisplaySet displaySetOf(int i_set)
{
    if (i_set == 0)
        return {serAppElemArray, lastSerAppElemIdx, dispEvtArray, lastDispEvtIdx, isDispEvtArrayBuilt};
    return {remindSerAppElemArray, lastRemindSerAppElemIdx, remindEvtArray, lastRemindEvtIdx, isRemindEvtArrayBuilt};
}

// The records of an array that lie in the period: from the first that does not end before it
// (leading records only) to the last that does not start after it.
struct KeptRange {
    int first = 0;
    int end = 0;
};

KeptRange keptRangeOf(const EventArray& i_array, int i_count, const CDate& i_start, const CDate& i_end)
{
    KeptRange range{0, i_count};
    while (range.first < range.end && i_array[range.first].endDate < i_start)
        ++range.first;
    while (range.end > range.first && i_array[range.end - 1].startDate > i_end)
        --range.end;
    return range;
}

// A timed record that ends at 00:00 on the period's first day, having begun before it, shows
// nothing of itself in the period when spans are measured by the clock.
bool endsAtPeriodStart(const Event& i_event, const CDate& i_start)
{
    return CfgVars::doUseRealSpanDurationMethods && i_event.hasTime && i_event.hasEnd &&
           i_event.endDate == i_start && i_event.endTime.getMinutes() == 0 && i_event.startDate < i_start;
}

// A display block is built anew for each period, but one that holds the records and is not far
// larger is written over instead: a fresh block of tens of thousands of records costs more to
// allocate than to fill.
bool isBlockReusable(const EventArray& i_block, int i_capacity)
{
    constexpr int maxOversize = 4;
    return i_block.exists() && i_block.getCapacity() >= i_capacity &&
           i_block.getCapacity() / maxOversize <= i_capacity;
}

// The block the display array is merged in. The occurrences are needed for nothing but the merge,
// so their block becomes the display block where it has the room (the expansion leaves room for
// the normal events): a large calendar's occurrences are then never held twice, and their texts
// are handed over rather than copied. o_isOccurrenceBlock tells which block was taken.
EventRecords takeDisplayBlock(const DisplaySet& i_set, int i_capacity, int i_leadingOccurrences,
                              bool& o_isOccurrenceBlock)
{
    o_isOccurrenceBlock = i_set.occurrences.exists() &&
                          i_set.occurrences.getCapacity() >= i_capacity + i_leadingOccurrences;
    if (o_isOccurrenceBlock)
        return i_set.occurrences.takeRecords();
    if (isBlockReusable(i_set.target, i_capacity))
        return i_set.target.takeRecords();
    EventArray fresh;
    fresh.allocate(i_capacity);
    return fresh.takeRecords();
}

// Moves the kept occurrences to the end of the block, in their order, so that the merge writes
// the display records from the block's start without overtaking one it has still to read.
// Returns the index of the first one there.
int moveOccurrencesToEnd(Event* io_source, const KeptRange& i_kept, EventRecords& io_block)
{
    const int count = i_kept.end - i_kept.first;
    const int first = static_cast<int>(io_block.size()) - count;
    for (int k = count - 1; k >= 0; --k) {
        Event& source = io_source[i_kept.first + k];
        Event& target = io_block[static_cast<std::size_t>(first + k)];
        if (&source != &target)
            moveEventRecord(source, target);
    }
    return first;
}

// Merges the kept normal events and occurrences into the display block in date order and returns
// the number of records written. The occurrences are moved, the normal events copied.
int mergeIntoDisplayBlock(const DisplaySet& i_set, const KeptRange& i_normal, const KeptRange& i_occurrences,
                          int i_capacity, const CDate& i_start, bool i_forView)
{
    bool isOccurrenceBlock = false;
    EventRecords block = takeDisplayBlock(i_set, i_capacity, i_occurrences.first, isOccurrenceBlock);
    Event* occurrenceSource = isOccurrenceBlock ? block.data() : i_set.occurrences.data();
    int b = moveOccurrencesToEnd(occurrenceSource, i_occurrences, block);
    const int occurrencesEnd = static_cast<int>(block.size());
    // The occurrences now live in the display block, or were moved out of their own.
    i_set.occurrences.release();
    i_set.lastOccurrence = -1;

    int a = i_normal.first;
    int w = 0;
    while (a < i_normal.end || b < occurrencesEnd) {
        // On equal keys the normal event comes first.
        const bool takeNormal =
            a < i_normal.end && (b >= occurrencesEnd || normEvtArray[a].isEarlierEqByDateTime(block[b]));
        Event& source = takeNormal ? normEvtArray[a++] : block[static_cast<std::size_t>(b++)];
        if (source.endDate < i_start || source.mainType == INVALID_MTYPE || endsAtPeriodStart(source, i_start))
            continue;
        const bool isSelected = i_forView && source.isSelected;
        Event& record = block[static_cast<std::size_t>(w++)];
        if (takeNormal) {
            // A display record names the stored event as its definition.
            record.isElemCopy = 1;
            record.copyDataFrom(source);
            record.copyTextsFrom(source);
        } else if (&record != &source) {
            moveEventRecord(source, record);
        }
        record.layoutSlot = -1;
        record.readOrder = 0;
        record.isWrittenToFile = false;
        record.isSelected = isSelected;
        // A meeting that its zone moved across midnight into the period spans days of its own.
        if (i_forView && (record.defSpansSeveralDays() || record.startDate < i_start))
            record.clipStartToYear(i_start);
    }
    // The records after the last one are spare working copies, as in a new block.
    for (std::size_t i = static_cast<std::size_t>(w); i < block.size(); ++i)
        block[i].isElemCopy = 1;
    i_set.target = EventArray(std::move(block));
    return w;
}

std::string displayKeyOf(const std::string& i_uid, const CDate& i_date)
{
    return i_uid + '#' + std::to_string(i_date.getAbsDayNum());
}

// Where a listed record is now: a working copy by uid and start in the display array, a stored
// record by uid in its array.
class SelectionFinder {
public:
    Event* operator()(const SelEvtRef& i_ref)
    {
        if (i_ref.isElemCopy)
            return findIn(displayIndex, dispEvtArray, lastDispEvtIdx, displayKeyOf(i_ref.uid, i_ref.startDate), true);
        if (i_ref.evType == NORMAL_ETYPE)
            return findIn(normalIndex, normEvtArray, lastNormEvtIdx, i_ref.uid, false);
        if (i_ref.evType == SERIAL_ETYPE)
            return findIn(serialIndex, serEvtArray, lastSerEvtIdx, i_ref.uid, false);
        return nullptr;
    }

private:
    using Index = std::unordered_map<std::string, int>;

    static Event* findIn(Index& io_index, EventArray& io_array, int i_lastIdx, const std::string& i_key,
                         bool i_byDate)
    {
        if (!io_array.exists())
            return nullptr;
        if (io_index.empty()) {
            for (int i = i_lastIdx; i >= 0; --i) {
                const Event& record = io_array[i];
                io_index[i_byDate ? displayKeyOf(record.uid, record.startDate) : record.uid] = i;
            }
        }
        const auto found = io_index.find(i_key);
        return found != io_index.end() ? &io_array[found->second] : nullptr;
    }

    Index displayIndex;
    Index normalIndex;
    Index serialIndex;
};

void rebindControllerSelection()
{
    SelEvtList* list = getControllerSelection();
    if (list == nullptr || list->getCount() == 0)
        return;
    SelectionFinder finder;
    list->rebindAll([&](const SelEvtRef& i_ref) { return finder(i_ref); });
}

}  // namespace

bool DocBase::buildDisplayEventArray(const CDate& i_start, const CDate& i_end, int i_set)
{
    const DisplaySet set = displaySetOf(i_set);
    const bool forView = i_set == 0;
    // The last build took the view's occurrences over: a build without an expansion before it
    // expands the same period again.
    if (forView && !serAppElemArray.exists() && serEvtArray.exists() && lastSerEvtIdx >= 0 &&
        !seriesExpandPeriod.start.isNullDate())
        expandSeries(seriesExpandPeriod.start.getDay(), seriesExpandPeriod.start.getMonth(),
                     seriesExpandPeriod.start.getYear(), seriesExpandPeriod.end.getDay(),
                     seriesExpandPeriod.end.getMonth(), seriesExpandPeriod.end.getYear(), 0);
    set.isBuilt = false;
    if (forView)
        ++dispEvtArrayGeneration;

    const int numNormal = normEvtArray.exists() ? lastNormEvtIdx + 1 : 0;
    // A count of the period's occurrences may stand in the last index before they are written.
    const int numOccurrences = std::min(set.lastOccurrence + 1, set.occurrences.getCapacity());
    if (numNormal <= 0 && numOccurrences <= 0) {
        set.lastTarget = -1;
        if (forView)
            rebindControllerSelection();
        return false;
    }

    const KeptRange normal = keptRangeOf(normEvtArray, numNormal, i_start, i_end);
    const KeptRange occurrences = keptRangeOf(set.occurrences, numOccurrences, i_start, i_end);
    const int normalLeftOut = numNormal - (normal.end - normal.first);
    const int capacity = normEvtArray.getCapacity() - normalLeftOut + (occurrences.end - occurrences.first);

    set.lastTarget = -1;
    if (capacity <= 0) {
        set.target.release();
        set.occurrences.release();
        set.lastOccurrence = -1;
    } else {
        set.lastTarget = mergeIntoDisplayBlock(set, normal, occurrences, capacity, i_start, forView) - 1;
    }

    if (CfgVars::sortInByTime || CfgVars::doShowSpanEvtsLeftMost)
        orderSameDayEvents(set.target.data(), set.lastTarget);
    if (forView) {
        if (CfgVars::actViewCateg == CfgVars::calViewCateg && CfgVars::doShowSpanDurations)
            markMultiDayEventDays();
        // The listed records now lie in the new array.
        rebindControllerSelection();
    }
    set.isBuilt = true;
    return true;
}

void DocBase::resetDisplayLayout(bool i_keepSelection)
{
    for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
        Event& record = dispEvtArray[i];
        record.pos = EventLayoutPos{};
        record.guiIdx = -1;
        if (!i_keepSelection)
            record.isSelected = false;
    }
    if (!i_keepSelection) {
        if (SelEvtList* list = getControllerSelection())
            list->removeAll();
    }
}

void DocBase::resetAllLayoutPositions()
{
    const auto reset = [](EventArray& io_array, int i_lastIdx) {
        for (int i = 0; io_array.exists() && i <= i_lastIdx; ++i)
            io_array[i].pos = EventLayoutPos{};
    };
    reset(normEvtArray, lastNormEvtIdx);
    reset(serEvtArray, lastSerEvtIdx);
    reset(serAppElemArray, lastSerAppElemIdx);
}
