#pragma once

#include "datetime/CDate.h"
#include "datetime/HolidayTable.h"

#include <string>

class Event;
class ViewIfc;

// The event document. It owns the holiday table of the years it shows and the period it
// displays; the event arrays are process-wide and shared by all documents.
class DocBase {
public:
    // Builds the document with its holiday table, brings it and the store's flags to a fresh
    // start (reset) and fetches its texts.
    DocBase();
    // A document that is current stops being so.
    ~DocBase();
    DocBase(const DocBase&) = delete;
    DocBase& operator=(const DocBase&) = delete;

    HolidayTable& getHolidayTable() { return holidayTable; }
    void ensureHolidayYear(int i_year) { holidayTable.ensureYear(i_year); }

    // Makes this document current, clears the change flags and the counts and indexes of the
    // arrays, takes today from the clock and shows its whole year. Frees no stored array.
    void reset();
    // Frees the stored and the display arrays once no save runs any more; the arrays of the
    // occurrences keep their blocks for the next expansion.
    void freeAllEventArrays();

    // Fetches the texts of the document from the text store.
    void loadLanguageTexts();
    void loadMessageTexts();

    // The setters of the display period leave the arrays as they are; the caller rebuilds them.
    void setDisplayPeriod(const CDate& i_start, const CDate& i_end);
    void setDisplayPeriod(int i_startDay, int i_startMonth, int i_startYear, int i_endDay, int i_endMonth,
                          int i_endYear);
    // Takes today from the clock and shows 1.1. to 31.12. of its year.
    void setDisplayPeriodToThisYear();

    // --- series expansion and the display array (DocBaseExpansion.cpp) ---------------------------
    // Set 0 is the view's pair of occurrence and display arrays, set 1 the reminder scan's.

    // Expands the series for the display period and builds the display array anew, filtered by
    // the kind settings. i_clearSelection empties the selection first; without i_keepSelection the
    // display records lose their marks and the selection is emptied afterwards.
    void rebuildEventArrays(bool i_keepSelection, bool i_clearSelection);
    void expandSeries(int i_startDay, int i_startMonth, int i_startYear, int i_endDay, int i_endMonth, int i_endYear,
                      int i_set);
    // Writes the occurrences of the period, in date order, and returns the last index written.
    int buildSerAppElemArray(int i_set, const CDate& i_start, const CDate& i_end);
    // Merges the normal events and the occurrences of the period; returns the set's built flag.
    bool buildDisplayEventArray(const CDate& i_start, const CDate& i_end, int i_set);
    void countSerAppElemsInPeriod();
    void resetDisplayLayout(bool i_keepSelection);
    void resetAllLayoutPositions();
    void computeDisplayPeriod();
    // Mode 0 the list view's interval, 1 the printing interval.
    CDate getIntervalStartDate(int i_mode) const;
    CDate getIntervalEndDate(int i_mode) const;
    // Keeps occurrences of a series imported with a zone at their wall-clock time in that zone.
    void adjustSerAppElemsForTimeZone(Event* io_array, int i_lastIdx);

    // --- lookup, selection and deletion (DocBaseLookup.cpp) ------------------------------------

    // Removes every marked record (an occurrence takes its series along) and returns how many.
    int deleteMarkedEvents(bool i_markModified);
    Event& findStoredEventAtPoint(int i_x, int i_y);
    Event& findDisplayEventAtPoint(int i_x, int i_y);
    // The first record with that start date; null when there is none.
    Event* findDisplayEventByDayMonth(int i_day, int i_month);
    Event* findNormalEventByDate(int i_day, int i_month, int i_year);
    Event* findSerAppElemByDate(int i_day, int i_month, int i_year);
    // Selects the shown records laid out from (row, x) to (row, x).
    void selectEventsInLayoutRange(int i_firstRow, int i_firstX, int i_lastRow, int i_lastX);
    void selectAllMatchingEvents();
    void clearSelection();
    void clearAllSelectionFlags();
    void setStyleForUid(const std::string& i_uid, int i_style);
    std::string getShownEventKindsText(bool i_capitals) const;
    bool isNoteFootnoteEnabled(bool i_printing) const;

    // --- queries of the views (DocBaseQueries.cpp) ---------------------------------------------
    // Each returns a display record, or emptyEvent.

    Event& findNextShownEvent(int i_guiIdx, int i_direction);
    Event& findShownEventNearDate(const CDate& i_date, int i_direction);
    Event& getDisplayEventUnderCursor(int i_x, int i_y);
    Event& getStoredEventUnderCursor(int i_x, int i_y);
    Event& findEventAtPoint(Event* io_array, int i_lastIdx, int i_x, int i_y);
    void selectAllDisplayedEvents();
    int countSelectedSeriesAppointments() const;
    void hideBirthdaysInDisplay();
    void hideNormalEventsInDisplay();
    void hideSerAppElemsInDisplay();
    // Fills exportTimeZones from the records exportTimeZoneSource names.
    void collectTimeZonesForExport();

    // --- demo events (DocBaseDemoEvents.cpp) ---------------------------------------------------

    void insertSampleEvents();
    void deleteDemoEvents();
    bool hasDemoEvents() const;

    // Message texts of the store (text store 231, 268, 269).
    std::string msgIndexNotFound;
    std::string msgCannotCreateFile;
    std::string msgWriteLoopLimit;
    // The print interval is taken from the selection.
    bool isPrintRangeFromSelection = false;
    // The controller's line height at reset.
    int lineHeight = 0;
    // Shown while the search view is active.
    std::string searchReturnHint;

private:
    HolidayTable holidayTable;
};

// The document that reset last made current; null while there is none.
extern DocBase* curDocBase;
// The view controller the documents work for; null until a controller sets it.
extern ViewIfc* docViewController;

// The period the documents display, first and last day: the two dates of displayPeriod.
extern CDate& displayPeriodStart;
extern CDate& displayPeriodEnd;
CDate getDisplayPeriodEndDate();

// The texts of the summer-time switch days: the start, and the end by the European and by the
// USA rule.
extern const char* summerTimeStartText;
extern const char* summerTimeEndTextEurope;
extern const char* summerTimeEndTextUsa;
