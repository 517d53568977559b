#include "store/DocBase.h"

#include "event/Event.h"
#include "event/SelEvtList.h"
#include "settings/CfgVars.h"
#include "store/ControllerSelection.h"
#include "store/DisplayArrayOrder.h"
#include "store/EventStoreState.h"
#include "store/ViewQueryState.h"

#include <string>
#include <unordered_map>

namespace {


struct DisplaySet {
    const EventArray& occurrences;
    int lastOccurrence;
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
    set.isBuilt = false;
    if (forView)
        ++dispEvtArrayGeneration;

    const int numNormal = normEvtArray.exists() ? lastNormEvtIdx + 1 : 0;
    const int numOccurrences = set.occurrences.exists() ? set.lastOccurrence + 1 : 0;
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
    } else if (!isBlockReusable(set.target, capacity)) {
        set.target.allocate(capacity);
        for (int i = 0; i < capacity; ++i)
            set.target[i].isElemCopy = 1;
    }

    int a = normal.first;
    int b = occurrences.first;
    int w = 0;
    while (capacity > 0 && (a < normal.end || b < occurrences.end)) {
        // On equal keys the normal event comes first.
        const bool takeNormal =
            a < normal.end && (b >= occurrences.end || normEvtArray[a].isEarlierEqByDateTime(set.occurrences[b]));
        const Event& source = takeNormal ? normEvtArray[a++] : set.occurrences[b++];
        if (source.endDate < i_start || source.mainType == INVALID_MTYPE || endsAtPeriodStart(source, i_start))
            continue;
        Event& record = set.target[w++];
        record.copyDataFrom(source);
        record.copyTextsFrom(source);
        record.readOrder = 0;
        record.isWrittenToFile = false;
        record.isSelected = forView && source.isSelected;
        // A meeting that its zone moved across midnight into the period spans days of its own.
        if (forView && (record.defSpansSeveralDays() || record.startDate < i_start))
            record.clipStartToYear(i_start);
    }
    set.lastTarget = w - 1;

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
