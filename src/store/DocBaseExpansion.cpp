#include "store/DocBase.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/ZoneConversions.h"
#include "event/Event.h"
#include "event/SeriesArrays.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/ControllerSelection.h"
#include "store/DisplayArrayOrder.h"
#include "store/DocViewIfc.h"
#include "store/EventArrayEdit.h"
#include "store/EventStoreState.h"
#include "store/OccurrenceWalk.h"
#include "store/ViewState.h"
#include "event/ZoneDayWalk.h"
#include "event/ZoneOccurrenceMoves.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

// The series are expanded into occurrence records for a period and merged with the normal events
// into the display array. Set 0 is the view's pair of arrays, set 1 the reminder scan's.

namespace {

// The walk over the occurrence dates gives up after so many dates.
constexpr int maxWalkSteps = 200000;
// Records the occurrence array keeps free beyond the last one written.
constexpr int minFreeOccurrences = 3;

struct OccurrenceSet {
    EventArray& source;
    int lastSource;
    EventArray& target;
    int& lastTarget;
};

OccurrenceSet occurrenceSetOf(int i_set)
{
    if (i_set == 0)
        return {serEvtArray, lastSerEvtIdx, serAppElemArray, lastSerAppElemIdx};
    return {remindSerEvtArray, lastRemindSerEvtIdx, remindSerAppElemArray, lastRemindSerAppElemIdx};
}

// The merge of the display array takes the occurrence block over (DocBaseDisplayArray.cpp): it
// keeps room for the normal events that go between the occurrences.
int displayRoom()
{
    return normEvtArray.exists() ? normEvtArray.getCapacity() : 0;
}

// The reminder scan works on its own copies of the definitions, which name the stored ones as
// their definitions. A series without a reminder has nothing to show: its occurrences of three
// years would only cost the scan's memory and time, so it is left out.
void copySeriesForReminders()
{
    const int numStored = serEvtArray.exists() ? lastSerEvtIdx + 1 : 0;
    int count = 0;
    for (int i = 0; i < numStored; ++i)
        count += serEvtArray[i].doShowAlarm ? 1 : 0;
    lastRemindSerEvtIdx = -1;
    if (count <= 0) {
        remindSerEvtArray.release();
        return;
    }
    remindSerEvtArray.allocate(count);
    for (int i = 0; i < numStored; ++i) {
        if (!serEvtArray[i].doShowAlarm)
            continue;
        Event& copy = remindSerEvtArray[++lastRemindSerEvtIdx];
        copy.isElemCopy = 1;
        copy.copyDataFrom(serEvtArray[i]);
        copy.copyTextsFrom(serEvtArray[i]);
    }
}

// Whether definitions of the array keep the clock time of another zone, which moves their
// occurrences.
bool hasZoneRecord(const EventArray& i_array, int i_lastIdx)
{
    for (int i = 0; i <= i_lastIdx; ++i) {
        if (keepsZoneClock(i_array[i]))
            return true;
    }
    return false;
}

// Whether the walk goes on after the answer: a birthday answer lets it run on to the
// end year's day and month, across as many year changes as the period spans.
bool walkGoesOn(const SubEventHit& i_hit, const CDate& i_start, const CDate& i_end, const CDate& i_effEnd,
                int i_yearChanges)
{
    const CDate next = nextWalkDay(i_hit.start);
    if (i_hit.serDef->mainType != BIRTH_MTYPE)
        return next <= i_effEnd;
    if (!next.isDayMonthLaterThan(i_effEnd) || next.getYear() != i_effEnd.getYear())
        return true;
    if (i_start.getYear() == i_end.getYear())
        return false;
    return i_start.getYear() + i_yearChanges < i_end.getYear();
}

// An occurrence the walk found, on the local clock, before it is written into the occurrence
// array.
struct FoundOccurrence {
    ZoneOccurrenceMoves::Times times;
    const Event* def;
};

// Whether the occurrence would be written as a record that differsFrom cannot tell from the one
// written before it: the definition gives the series, time and texts of both.
bool repeatsOccurrence(const FoundOccurrence& i_before, const FoundOccurrence& i_next)
{
    const Event& before = *i_before.def;
    const Event& next = *i_next.def;
    return i_before.times.startDate == i_next.times.startDate && before.serDef == next.serDef &&
           i_before.times.startTime.getMinutes() == i_next.times.startTime.getMinutes() && before.text == next.text &&
           before.note == next.note && before.location == next.location;
}

// Whether the occurrence shows in the period: it starts in it, or began before it and runs into
// it. A meeting its zone moved to before the period runs into it only past its first moment: one
// ending at 00:00 of the first day shows nothing there.
bool showsInPeriod(const FoundOccurrence& i_found, const CDate& i_start, const CDate& i_end)
{
    const ZoneOccurrenceMoves::Times& times = i_found.times;
    if (times.startDate > i_end || times.endDate < i_start)
        return false;
    if (times.startDate >= i_start || !keepsZoneClock(*i_found.def))
        return true;
    return times.endDate > i_start || times.endTime.getMinutes() > 0;
}

// From the display period's first day a series spanning days answers with that day for the
// occurrence that still runs there. A zone series' occurrence is placed by the day it began on:
// false when the walk over the days before the period has found it there already, else the hit
// is moved to that day.
bool takesRunningOnHit(SubEventHit& io_hit, const CDate& i_walkStart)
{
    const Event& walked = *io_hit.serDef;
    if (io_hit.start != displayPeriodStart || !keepsZoneClock(walked) || walked.hasSubEventOn(io_hit.start))
        return true;
    const CDate began = walked.getSubEventStartBefore(io_hit.start);
    if (began.isNullDate() || began >= i_walkStart)
        return false;
    io_hit.start = began;
    io_hit.end = began;
    io_hit.end.addDays(walked.getSpanDays());
    return true;
}

void writeOccurrence(const FoundOccurrence& i_found, Event& o_slot)
{
    const Event& def = *i_found.def;
    o_slot.isElemCopy = 1;
    o_slot.copyDataFrom(def);
    o_slot.copyTextsFrom(def);
    o_slot.serAppType = SER_APP_ELEM;
    o_slot.startDate = i_found.times.startDate;
    o_slot.startTime = i_found.times.startTime;
    o_slot.endDate = i_found.times.endDate;
    o_slot.endTime = i_found.times.endTime;
    // Any other occurrence is unselected: the slot may still hold a selected record of an earlier
    // build, which would show as selected on another day.
    o_slot.isSelected = i_found.times.startDate == def.selSubEventDate && def.isSelected;
}

bool hasZoneDefinition(const std::vector<FoundOccurrence>& i_found)
{
    return std::any_of(i_found.begin(), i_found.end(),
                       [](const FoundOccurrence& i_occurrence) { return !i_occurrence.def->tzid.empty(); });
}

// Where an occurrence goes among those the walk found: by its day, then the clock time it shows,
// timed ones before untimed ones.
std::tuple<int, int, int> dateTimeKeyOf(const FoundOccurrence& i_found)
{
    const ZoneOccurrenceMoves::Times& times = i_found.times;
    const int dayNum = times.startDate.getAbsDayNum();
    if (!i_found.def->hasTime)
        return {dayNum, 1, 0};
    const QorDateTime shown = getClockReadingOf(QorDateTime(times.startDate, times.startTime, true));
    return {dayNum, 0, shown.getTime().getMinutes()};
}

// The walk finds a day's occurrences in the order of their definitions, whose stored times are
// those of their first meetings: a zone moves each of its occurrences by its own offsets, so they
// go back into date and time order, stably, as the merge into the display array and the views'
// walk by day expect. Ordered by time also where the settings keep a day's records in their order:
// a zone series' stored time tells nothing of the day's.
void orderFoundByDateAndTime(std::vector<FoundOccurrence>& io_found)
{
    std::vector<std::pair<std::tuple<int, int, int>, FoundOccurrence>> keyed;
    keyed.reserve(io_found.size());
    for (const FoundOccurrence& occurrence : io_found)
        keyed.emplace_back(dateTimeKeyOf(occurrence), occurrence);
    const auto isEarlier = [](const auto& i_a, const auto& i_b) { return i_a.first < i_b.first; };
    if (std::is_sorted(keyed.begin(), keyed.end(), isEarlier))
        return;
    std::stable_sort(keyed.begin(), keyed.end(), isEarlier);
    for (std::size_t i = 0; i < keyed.size(); ++i)
        io_found[i] = keyed[i].second;
}

// Puts the occurrences of each day into the order orderSameDayEvents gives their records, so that
// the records are written once, in place.
void orderFoundSameDay(std::vector<FoundOccurrence>& io_found)
{
    std::vector<std::pair<DayOrderKey, FoundOccurrence>> keyed;
    keyed.reserve(io_found.size());
    for (const FoundOccurrence& occurrence : io_found)
        keyed.emplace_back(dayOrderKeyOf(*occurrence.def, occurrence.times.startDate, occurrence.times.endDate),
                           occurrence);
    const auto isEarlier = [](const auto& i_a, const auto& i_b) { return i_a.first < i_b.first; };
    for (auto first = keyed.begin(); first != keyed.end();) {
        const CDate day = first->second.times.startDate;
        const auto end = std::find_if(first, keyed.end(),
                                      [&day](const auto& i_other) { return i_other.second.times.startDate != day; });
        if (!std::is_sorted(first, end, isEarlier))
            std::stable_sort(first, end, isEarlier);
        first = end;
    }
    for (std::size_t i = 0; i < keyed.size(); ++i)
        io_found[i] = keyed[i].second;
}

}  // namespace

void DocBase::rebuildEventArrays(bool i_keepSelection, bool i_clearSelection)
{
    if (i_clearSelection)
        clearAllSelectionFlags();
    // The records of the last period go before the next one is expanded: a large calendar's
    // display is never held twice. The selection is bound to the new records by its references.
    isDispEvtArrayBuilt = false;
    dispEvtArray.release();
    lastDispEvtIdx = -1;
    expandSeriesOfDisplayPeriod();
    const DatePeriod period = displayPeriod;
    buildDisplayEventArray(period.start, period.end, 0);
    if (!CfgVars::doShowBirth)
        hideBirthdaysInDisplay();
    if (!CfgVars::doShowNormalApp)
        hideNormalEventsInDisplay();
    if (!CfgVars::doShowSerApp)
        hideSerAppElemsInDisplay();
    if (CfgVars::actView != CfgVars::listViewNum)
        isCalLayoutDirty = true;
    resetDisplayLayout(i_keepSelection);
}

void DocBase::expandSeriesOfDisplayPeriod()
{
    const CDate start = displayPeriod.start;
    const CDate end = displayPeriod.end;
    expandSeries(start.getDay(), start.getMonth(), start.getYear(), end.getDay(), end.getMonth(), end.getYear(), 0);
}

void DocBase::expandSeries(int i_startDay, int i_startMonth, int i_startYear, int i_endDay, int i_endMonth,
                           int i_endYear, int i_set)
{
    const CDate start(i_startDay, i_startMonth, i_startYear);
    const CDate end(i_endDay, i_endMonth, i_endYear);
    if (i_set == 0)
        seriesExpandPeriod = {start, end};
    else
        copySeriesForReminders();

    const OccurrenceSet set = occurrenceSetOf(i_set);
    const bool hasSource = set.source.exists() && set.lastSource >= 0;
    int numInPeriod = 0;
    if (hasSource) {
        CDate lastWalkDay = end;
        lastWalkDay.addDays(zoneMoveDays);
        setLastSubEventDatesOfArray(set.source.data(), set.lastSource + 1, lastWalkDay.getYear());
        numInPeriod = getNumSubEventsOfArray(set.source.data(), set.lastSource, start, end);
    }
    // The old occurrences are written over: none of them needs to move into a larger block.
    set.lastTarget = -1;
    if (numInPeriod + displayRoom() > set.target.getCapacity())
        growSerAppElemArray(numInPeriod + displayRoom() + eventArrayGrowStep, i_set);
    // The search result lists the stored records; the view keeps no occurrences then, rather
    // than those of an earlier period.
    if (i_set == 0 && isSearchResultListMode)
        return;

    // Occurrences that began before the period and run into it are not among the counted ones:
    // the walk runs whenever there are definitions.
    if (hasSource)
        set.lastTarget = buildSerAppElemArray(i_set, start, end);
    if (i_set == 0)
        orderSameDayEvents(serAppElemArray.data(), lastSerAppElemIdx);
}

int DocBase::buildSerAppElemArray(int i_set, const CDate& i_start, const CDate& i_end)
{
    const OccurrenceSet set = occurrenceSetOf(i_set);
    if (!set.source.exists() || set.lastSource < 0)
        return -1;
    const int lastWritten = writeOccurrencesOfPeriod(i_set, i_start, i_end);
    if (docViewController != nullptr)
        docViewController->refreshStatusLine(false);
    return lastWritten;
}

int DocBase::writeOccurrencesOfPeriod(int i_set, const CDate& i_start, const CDate& i_end)
{
    const OccurrenceSet set = occurrenceSetOf(i_set);
    // A zone moves occurrences across the period's edges: the walk takes the days it can move
    // them from, and keeps those that the move brings into the period.
    const bool hasZoneSeries = hasZoneRecord(set.source, set.lastSource);
    CDate walkStart = i_start;
    CDate walkEnd = i_end;
    if (hasZoneSeries) {
        walkStart.addDays(-zoneMoveDays);
        walkEnd.addDays(zoneMoveDays);
    }
    ZoneOccurrenceMoves moves;

    const ZoneDayWalk defs(set.source.data(), set.lastSource, walkEnd.getYear(), moves);
    CDate latest = nullDate;
    CDate firstStart = defs.data()[0].startDate;
    for (int i = 0; i <= set.lastSource; ++i) {
        latest = std::max(latest, defs.data()[i].lastSubEventStart);
        firstStart = std::min(firstStart, defs.data()[i].startDate);
    }
    const CDate effEnd = std::min(walkEnd, latest);
    if (firstStart > effEnd)
        return -1;
    const CDate effStart = std::max(walkStart, firstStart);

    // The occurrences are found first, then written once each, in their final order.
    OccurrenceWalk walk(defs.data(), set.lastSource, effStart, effEnd);
    std::vector<FoundOccurrence> found;
    // The array grows as it would while the records were written one by one.
    int capacity = set.target.getCapacity();
    int steps = 0;
    int yearChanges = 0;
    int lastYear = effStart.getYear();
    SubEventHit hit;
    bool moreEqual = false;
    while (walk.next(hit, moreEqual)) {
        SubEventHit began = hit;
        const bool isOccurrence = takesRunningOnHit(began, walkStart);
        hit.serDef = defs.definitionOf(hit.serDef);
        if (hit.start.getYear() != lastYear)
            ++yearChanges;
        lastYear = hit.start.getYear();

        if (isOccurrence && !began.start.isNullDate() && began.start <= effEnd && began.end >= walkStart) {
            const FoundOccurrence occurrence{moves.movedOccurrence(*hit.serDef, began.start, began.end), hit.serDef};
            if (showsInPeriod(occurrence, i_start, i_end)) {
                const int slot = static_cast<int>(found.size());
                if (slot + minFreeOccurrences + displayRoom() > capacity)
                    capacity = slot + minFreeOccurrences + displayRoom() + eventArrayGrowStep;
                if (occurrence.times.startDate == hit.serDef->selSubEventDate)
                    isSelOccurrenceRebuilt = true;
                if (found.empty() || !repeatsOccurrence(found.back(), occurrence))
                    found.push_back(occurrence);
            }
        }
        if (moreEqual)
            continue;
        if (++steps >= maxWalkSteps) {
            showMsgBoxDialog(theStringMgr().getStr(programNameTextNum),
                             "maxLoopCntr was exceeded in DocBase::buildSerAppElemArray()", 480, 320, false, false,
                             NORMAL_MBKIND);
            break;
        }
        if (!walkGoesOn(hit, walkStart, walkEnd, effEnd, yearChanges))
            break;
    }

    if (capacity != set.target.getCapacity()) {
        set.lastTarget = -1;
        growSerAppElemArray(capacity, i_set);
    }
    if (hasZoneSeries)
        orderFoundByDateAndTime(found);
    // Records with a zone keep the clock time of their zone: they are ordered in their array.
    if (i_set == 0 && isDayOrderWanted() && !hasZoneDefinition(found))
        orderFoundSameDay(found);
    for (std::size_t i = 0; i < found.size(); ++i)
        writeOccurrence(found[i], set.target[static_cast<int>(i)]);
    set.lastTarget = static_cast<int>(found.size()) - 1;
    return set.lastTarget;
}

void DocBase::countSerAppElemsInPeriod()
{
    const int count = serEvtArray.exists()
                          ? getNumSubEventsOfArray(serEvtArray.data(), lastSerEvtIdx, displayPeriod.start,
                                                   displayPeriod.end)
                          : 0;
    lastSerAppElemIdx = count - 1;
    if (count >= serAppElemArray.getCapacity())
        growSerAppElemArray(serAppElemArray.getCapacity() + eventArrayGrowStep, 0);
}
