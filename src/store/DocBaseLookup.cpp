/*
 * Finds, selects and removes records in the calendar's event arrays, which are walked from index 0
 * up to a last index kept beside each array. The stored arrays hold normal events and series
 * definitions, while the display array holds the occurrences of the current view. Lookups hand out
 * pointers or references into these arrays, so a result holds only until records move or the array
 * is rebuilt. Selection is kept both as a mark in the records and in the controller's list, and
 * the two have to be changed together.
 */
#include "store/DocBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/TextCase.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"
#include "store/ControllerSelection.h"
#include "store/DocViewIfc.h"
#include "store/EventArrayEdit.h"
#include "store/EventStoreState.h"
#include "store/StoreBusyScope.h"

#include <functional>

namespace {

constexpr int normalKindTextNum = 213;
constexpr int birthdayKindTextNum = 215;
constexpr int seriesKindTextNum = 218;
constexpr int andTextNum = 219;

// Gives the first match in array order, or nullptr where nothing matches or the array does not
// exist. The bound is the last used index, not the array's size, because spare records may follow
// it; -1 therefore means empty.
Event* findFirstIn(EventArray& io_array, int i_lastIdx, const std::function<bool(const Event&)>& i_test)
{
    for (int i = 0; io_array.exists() && i <= i_lastIdx; ++i) {
        if (i_test(io_array[i]))
            return &io_array[i];
    }
    return nullptr;
}

// The last index is taken by value, so an action must not add or remove records of the array being
// walked.
void forEachRecord(EventArray& io_array, int i_lastIdx, const std::function<void(Event&)>& i_action)
{
    for (int i = 0; io_array.exists() && i <= i_lastIdx; ++i)
        i_action(io_array[i]);
}

// Adds the shown records of the layout range of one array to the selection.
void selectLayoutRange(SelEvtList& io_list, EventArray& io_array, int i_lastIdx, int i_firstRow, int i_firstX,
                       int i_lastRow, int i_lastX)
{
    // Skips ahead to the first shown record at or below the first row. Hidden records are passed
    // over before their position counts.
    int i = 0;
    while (i <= i_lastIdx && !(io_array[i].pos.y >= i_firstRow && io_array[i].isShownByFilters()))
        ++i;
    for (; i <= i_lastIdx; ++i) {
        Event& record = io_array[i];
        if (!record.isShownByFilters())
            continue;
        const EventLayoutPos& pos = record.pos;
        // The shown records are expected in row order, so the first one outside the rows ends the
        // scan instead of being skipped.
        if (pos.y < i_firstRow || pos.y > i_lastRow)
            break;
        // Within a single row both x bounds apply to the same record. Over several rows the range
        // runs like a text selection: for rows 2 to 4 with x from 10 to 50, row 2 takes records
        // starting at 10 or later, row 3 takes them all, and row 4 takes those ending at 50 or
        // before.
        const bool inRange = i_firstRow == i_lastRow
                                 ? pos.xStart >= i_firstX && pos.xEnd <= i_lastX
                                 : (pos.y == i_firstRow && pos.xStart >= i_firstX) ||
                                       (pos.y > i_firstRow && pos.y < i_lastRow) ||
                                       (pos.y == i_lastRow && pos.xEnd <= i_lastX);
        if (inRange)
            io_list.add(&record);
    }
}

}  // namespace

int DocBase::deleteMarkedEvents(bool i_markModified)
{
    const StoreBusyScope busy;
    // This has to come before the removal, which goes by the selection marks in the stored arrays:
    // a definition marked only afterwards would stay.
    if (SelEvtList* list = getControllerSelection())
        list->selectSerDefs();
    // The removal returns how many records went, and last index and count are lowered by it
    // together: with last index 9 and 3 removed, 6 is the new last index. Later records move up,
    // so pointers into the array taken earlier may then name other records.
    const int normalRemoved = removeMarkedFromArray(normEvtArray.data(), lastNormEvtIdx);
    lastNormEvtIdx -= normalRemoved;
    numNormEvts -= normalRemoved;
    const int seriesRemoved = removeMarkedFromArray(serEvtArray.data(), lastSerEvtIdx);
    lastSerEvtIdx -= seriesRemoved;
    numSerEvts -= seriesRemoved;
    if (i_markModified)
        markEventDataModified();
    return normalRemoved + seriesRemoved;
}

Event& DocBase::findStoredEventAtPoint(int i_x, int i_y)
{
    Event& normal = findEventAtPoint(normEvtArray.data(), lastNormEvtIdx, i_x, i_y);
    // A miss is told by address, as emptyEvent itself comes back. Callers must keep the result as
    // a reference and compare it the same way, since a copy would no longer be recognised as a
    // miss. A normal event wins over a series definition at the same point.
    return &normal != &emptyEvent ? normal : findEventAtPoint(serEvtArray.data(), lastSerEvtIdx, i_x, i_y);
}

Event& DocBase::findDisplayEventAtPoint(int i_x, int i_y)
{
    return findEventAtPoint(dispEvtArray.data(), lastDispEvtIdx, i_x, i_y);
}

// The year is left out of the comparison, so in a period longer than a year the first match in
// array order is returned, whichever year it falls in.
Event* DocBase::findDisplayEventByDayMonth(int i_day, int i_month)
{
    return findFirstIn(dispEvtArray, lastDispEvtIdx, [&](const Event& i_event) {
        return i_event.startDate.getDay() == i_day && i_event.startDate.getMonth() == i_month;
    });
}

// Only the start date is compared: an event that began earlier and still runs on this day is not
// found.
Event* DocBase::findNormalEventByDate(int i_day, int i_month, int i_year)
{
    const CDate date(i_day, i_month, i_year);
    return findFirstIn(normEvtArray, lastNormEvtIdx, [&](const Event& i_event) { return i_event.startDate == date; });
}

Event* DocBase::findSerAppElemByDate(int i_day, int i_month, int i_year)
{
    const CDate date(i_day, i_month, i_year);
    // The occurrences of the view live in the display array; one that began before the period
    // starts there on the period's first day (yearSpanMark 2 and 3), not on its own date.
    return findFirstIn(dispEvtArray, lastDispEvtIdx, [&](const Event& i_event) {
        return i_event.serAppType == SER_APP_ELEM && i_event.startDate == date && i_event.yearSpanMark < 2;
    });
}

// Adds to the present selection without clearing it; a caller wanting a fresh one has to clear it
// first.
void DocBase::selectEventsInLayoutRange(int i_firstRow, int i_firstX, int i_lastRow, int i_lastX)
{
    SelEvtList* list = getControllerSelection();
    if (list == nullptr)
        return;
    // The search result and import lists show the stored records themselves, other views the
    // display array. The two stored arrays are scanned separately because each scan stops at its
    // own first record past the range.
    if (isSearchResultListMode || isLastImportListMode) {
        selectLayoutRange(*list, normEvtArray, lastNormEvtIdx, i_firstRow, i_firstX, i_lastRow, i_lastX);
        selectLayoutRange(*list, serEvtArray, lastSerEvtIdx, i_firstRow, i_firstX, i_lastRow, i_lastX);
    } else {
        selectLayoutRange(*list, dispEvtArray, lastDispEvtIdx, i_firstRow, i_firstX, i_lastRow, i_lastX);
    }
}

void DocBase::selectAllMatchingEvents()
{
    SelEvtList* list = getControllerSelection();
    if (list == nullptr)
        return;
    list->deselectAllAndClear();
    const auto addShown = [&](EventArray& io_array, int i_lastIdx, const std::function<bool(const Event&)>& i_test) {
        forEachRecord(io_array, i_lastIdx, [&](Event& io_event) {
            if (io_event.isShownByFilters() && i_test(io_event))
                list->add(&io_event);
        });
    };
    // The series array is walked twice so that the list receives birthdays first, then normal
    // events, then appointment series.
    if (isSearchResultListMode || isLastImportListMode) {
        addShown(serEvtArray, lastSerEvtIdx, [](const Event& i_event) { return i_event.mainType == BIRTH_MTYPE; });
        addShown(normEvtArray, lastNormEvtIdx, [](const Event&) { return true; });
        addShown(serEvtArray, lastSerEvtIdx, [](const Event& i_event) { return i_event.mainType == APP_MTYPE; });
        return;
    }
    // Both ends of the period count as inside, and only the start date is tested.
    addShown(dispEvtArray, lastDispEvtIdx, [](const Event& i_event) {
        return i_event.startDate >= displayPeriod.start && i_event.startDate <= displayPeriod.end;
    });
}

// The selection is cleared from the arrays rather than through the listed records: after a change
// of the stored arrays the listed records may name definitions that have moved.
void DocBase::clearSelection()
{
    clearAllSelectionFlags();
}

void DocBase::clearAllSelectionFlags()
{
    // A stored record also carries the date of a selected sub-event, which is reset along with its
    // mark; unselected records are left untouched.
    const auto unmarkStored = [](Event& io_event) {
        if (!io_event.isSelected)
            return;
        io_event.isSelected = false;
        io_event.selSubEventDate = nullDate;
    };
    const auto unmark = [](Event& io_event) { io_event.isSelected = false; };
    forEachRecord(normEvtArray, lastNormEvtIdx, unmarkStored);
    forEachRecord(serEvtArray, lastSerEvtIdx, unmarkStored);
    forEachRecord(serAppElemArray, lastSerAppElemIdx, unmark);
    forEachRecord(dispEvtArray, lastDispEvtIdx, unmark);
    if (SelEvtList* list = getControllerSelection())
        list->removeAll();
    if (docViewController != nullptr)
        docViewController->getClearedScratchEvent();
}

// Changes each display record with this uid, so all shown occurrences sharing it follow. The
// stored records keep their style, and the data is not marked as modified here.
void DocBase::setStyleForUid(const std::string& i_uid, int i_style)
{
    forEachRecord(dispEvtArray, lastDispEvtIdx, [&](Event& io_event) {
        if (io_event.uid == i_uid)
            io_event.style = i_style;
    });
}

std::string DocBase::getShownEventKindsText(bool i_capitals) const
{
    const auto text = [](int i_num) { return std::string(theStringMgr().getStr(i_num)); };
    const bool normal = CfgVars::doShowNormalApp;
    const bool series = CfgVars::doShowSerApp;
    std::string kinds;
    // Without birthdays at most two kinds remain, joined by text 219. With all three, the first
    // two are separated by a comma and only the last is joined by that text: 213, 218 219 215.
    if (!CfgVars::doShowBirth) {
        if (normal && series)
            kinds = text(normalKindTextNum) + " " + text(andTextNum) + " " + text(seriesKindTextNum);
        else if (normal)
            kinds = text(normalKindTextNum);
        else if (series)
            kinds = text(seriesKindTextNum);
        else
            kinds = "Keine";
    } else if (!anyEventKindShown) {
        kinds = text(birthdayKindTextNum);
    } else {
        const std::string andBirthdays = " " + text(andTextNum) + " " + text(birthdayKindTextNum);
        if (normal && series)
            kinds = text(normalKindTextNum) + ", " + text(seriesKindTextNum) + andBirthdays;
        else if (normal)
            kinds = text(normalKindTextNum) + andBirthdays;
        else if (series)
            kinds = text(seriesKindTextNum) + andBirthdays;
        else
            kinds = "Keine";
    }
    return i_capitals ? toUpperStr(kinds) : kinds;
}

bool DocBase::isNoteFootnoteEnabled(bool i_printing) const
{
    return i_printing ? CfgVars::doShowNoteHintPrint : CfgVars::doShowNoteHintScreen;
}
