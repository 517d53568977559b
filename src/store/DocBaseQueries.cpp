/*
 * Looks up, counts, selects and hides event records in the store's shared arrays, mainly the
 * display array. The lookups return references into those arrays and signal a miss with the shared
 * emptyEvent. Hiding a record leaves it in the array and only sets its pos.y to -1, the value at
 * which findEventAtPoint passes over it when it looks for a row.
 */
#include "store/DocBase.h"

#include "event/Event.h"
#include "event/SelEvtList.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/ControllerSelection.h"
#include "store/EventStoreState.h"
#include "store/ViewQueryState.h"
#include "store/ViewState.h"

#include <algorithm>

namespace {

Event& findUnderCursor(EventArray& io_array, int i_lastIdx, int i_x, int i_y)
{
    for (int i = 0; io_array.exists() && i <= i_lastIdx; ++i) {
        if (io_array[i].pos.contains(i_x, i_y))
            return io_array[i];
    }
    return emptyEvent;
}

bool hasSameDayMonth(const CDate& i_a, const CDate& i_b)
{
    return i_a.getDay() == i_b.getDay() && i_a.getMonth() == i_b.getMonth();
}

void hideInDisplay(bool (*i_test)(const Event&))
{
    for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
        if (i_test(dispEvtArray[i]))
            dispEvtArray[i].pos.y = -1;
    }
}

}  // namespace

// Takes the first match in array order, so it is the nearest neighbour only while guiIdx rises
// along the array. A guiIdx of -1 is below every real index and has to be excluded by hand when
// going backwards; a forward search from -1 starts at index 0.
Event& DocBase::findNextShownEvent(int i_guiIdx, int i_direction)
{
    if (!dispEvtArray.exists() || i_direction == 0)
        return emptyEvent;
    if (i_direction > 0) {
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            Event& record = dispEvtArray[i];
            if (record.guiIdx > i_guiIdx && record.isShownByFilters())
                return record;
        }
        return emptyEvent;
    }
    for (int i = lastDispEvtIdx; i >= 0; --i) {
        Event& record = dispEvtArray[i];
        if (record.guiIdx != -1 && record.guiIdx < i_guiIdx && record.isShownByFilters())
            return record;
    }
    return emptyEvent;
}

// A record starting on i_date itself is found going forwards but not backwards. Direction 0
// searches backwards here, whereas findNextShownEvent finds nothing for it.
Event& DocBase::findShownEventNearDate(const CDate& i_date, int i_direction)
{
    if (!dispEvtArray.exists())
        return emptyEvent;
    if (i_direction <= 0) {
        for (int i = lastDispEvtIdx; i >= 0; --i) {
            Event& record = dispEvtArray[i];
            if (record.startDate < i_date && record.isShownByFilters())
                return record;
        }
        return emptyEvent;
    }
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        Event& record = dispEvtArray[i];
        if (record.startDate >= i_date && record.isShownByFilters())
            return record;
    }
    return emptyEvent;
}

Event& DocBase::getDisplayEventUnderCursor(int i_x, int i_y)
{
    return findUnderCursor(dispEvtArray, lastDispEvtIdx, i_x, i_y);
}

Event& DocBase::getStoredEventUnderCursor(int i_x, int i_y)
{
    Event& series = findUnderCursor(serEvtArray, lastSerEvtIdx, i_x, i_y);
    // The address tells a miss from a hit; a series record wins over a normal one at the same
    // point.
    return &series != &emptyEvent ? series : findUnderCursor(normEvtArray, lastNormEvtIdx, i_x, i_y);
}

Event& DocBase::findEventAtPoint(Event* io_array, int i_lastIdx, int i_x, int i_y)
{
    // Reset before any return, so that a miss does not leave the index of an earlier hit.
    lastHitDispIdx = -1;
    if (io_array == nullptr || i_lastIdx < 0)
        return emptyEvent;
    int first = 0;
    int last = i_lastIdx;
    if (!isSearchResultListMode && !isLastImportListMode) {
        // Only drawn records can be hit outside the two list modes. With i_lastIdx 9, a first
        // drawn index of 12 becomes 9; a last drawn index of -1 leaves the loop nothing to try.
        first = std::max(0, std::min(firstDrawnDispIdx, i_lastIdx));
        last = std::min(lastDrawnDispIdx, i_lastIdx);
    }
    int row = first;
    while (row <= last) {
        const EventLayoutPos& pos = io_array[row].pos;
        // With y 100, height 16 and gap 2, the row takes 98 to 117.
        if (pos.y != -1 && i_y >= pos.y - displayLineGap && i_y < pos.y + displayFontHeight + displayLineGap)
            break;
        ++row;
    }
    if (row > last)
        return emptyEvent;
    const CDate& rowDate = io_array[row].startDate;
    // Outside the list view, later records of the same day and month are tried by their x range
    // alone, as further entries of the row found.
    const int lastTried = CfgVars::actView == CfgVars::listViewNum ? row : last;
    for (int i = row; i <= lastTried && hasSameDayMonth(io_array[i].startDate, rowDate); ++i) {
        const EventLayoutPos& pos = io_array[i].pos;
        if (i_x >= pos.xStart && i_x <= pos.xEnd) {
            lastHitDispIdx = i;
            return io_array[i];
        }
    }
    return emptyEvent;
}

void DocBase::selectAllDisplayedEvents()
{
    SelEvtList* list = getControllerSelection();
    for (int i = 0; list != nullptr && dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
        if (dispEvtArray[i].isShownByFilters())
            list->add(&dispEvtArray[i]);
    }
}

int DocBase::countSelectedSeriesAppointments() const
{
    int count = 0;
    for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
        const Event& record = dispEvtArray[i];
        if (record.isSelected && record.evType == SERIAL_ETYPE && record.mainType == APP_MTYPE &&
            record.isShownByFilters())
            ++count;
    }
    return count;
}

void DocBase::hideBirthdaysInDisplay()
{
    hideInDisplay([](const Event& i_event) { return i_event.mainType == BIRTH_MTYPE; });
}

void DocBase::hideNormalEventsInDisplay()
{
    // Goes by serAppType alone, so a birthday with NO_SER_APP is hidden too.
    hideInDisplay([](const Event& i_event) { return i_event.serAppType == NO_SER_APP; });
}

void DocBase::hideSerAppElemsInDisplay()
{
    hideInDisplay([](const Event& i_event) { return i_event.serAppType == SER_APP_ELEM; });
}
