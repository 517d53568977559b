#pragma once

#include "datetime/CDate.h"
#include "datetime/DisplayPeriod.h"
#include "datetime/HolidayTable.h"
#include "event/EventRecords.h"
#include "foundation/InstalledHook.h"
#include "store/EventFileSave.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class JsonFile;
class EventFile;
class ImportMatchIndex;
struct ImportResult;
class DocViewIfc;
class SelEvtList;
namespace gfx {
class Surface;
}

// How a load of the calendar file ended. Every result but loaded leaves the store marked as
// incompletely loaded, so that no save ever writes over the file.
enum class EventLoadResult {
    loaded,
    // The file exists but cannot be read (rights, I/O error, an unreachable share).
    unreadable,
    // A data error: the user has been told the file and the line; the program ends with code 1.
    dataError,
    // The file is damaged (cut short, entries joined or missing, another encoding): none of its
    // events is placed, the user has been told why, and loadCountMismatch is set.
    damaged,
    // The user chose to end the program rather than convert a file of an old data format.
    conversionDeclined,
};

// Before the calendar file at i_path is opened in place of the loaded calendar: false when the
// load would refuse the file as unreadable or damaged, which has then been told as the load tells
// it, adding that the loaded calendar stays open. It reads none of the file's entries and changes
// nothing of the loaded calendar. A missing file is no refusal; a faulty header or entry, which
// ends the program, is left to the load.
bool mayOpenInPlaceOfLoadedCalendar(const std::string& i_path);

// The event document. It owns the holiday table of the years it shows and the period it
// displays; the event arrays are process-wide and shared by all documents.
class DocBase {
public:
    // Builds the document with its holiday table, brings it and the store's flags to a fresh
    // start (reset) and fetches its texts.
    DocBase();
    // A document that is current stops being so.
    virtual ~DocBase();
    DocBase(const DocBase&) = delete;
    DocBase& operator=(const DocBase&) = delete;

    // --- what the calendar and the list document draw; the store itself draws nothing ------------
    // Draws the document at curPrintDC on i_surface; a measure-only pass (paintPass 1) draws
    // nothing but records positions and widths.
    virtual void draw(gfx::Surface& /*io_surface*/) {}
    // Measures what the rows of the year i_year hold before they are drawn; without a surface
    // the widths are estimated.
    virtual void layout(int /*i_year*/, gfx::Surface* /*io_surface*/) {}
    // The widest line drawn, the width the view scrolls over.
    virtual int getMaxWidth() const { return 0; }
    // Whether (x, y) lies on the summer-time text of a switch day (o_pos where it was drawn,
    // o_date the switch day), or on the holiday text of a day row.
    virtual bool hitTestPeriodMarker(int /*i_x*/, int /*i_y*/, EventLayoutPos& /*o_pos*/, CDate& /*o_date*/) const
    {
        return false;
    }
    virtual bool hitTestDayRow(int /*i_x*/, int /*i_y*/, EventLayoutPos& o_pos, CDate& /*o_date*/) const
    {
        o_pos = EventLayoutPos{};
        return false;
    }
    // What the last draw counted, for the status line: events drawn that pass the filters, events
    // drawn, holiday lines and summer-time switch days drawn; 0 for a document that counts none.
    virtual std::array<int, 4> getDisplayCounters() const { return {}; }
    // Whether the record's position counts in the layout of the bars; true for every record
    // of a document without bars.
    virtual bool isEventInSpanLayout(const Event* /*i_event*/) const { return true; }

    // --- whether a change needs a new layout of its day row (DocBaseRelayout.cpp) ---------------
    // A bar reaches into the row's text area, or a shown record that starts on the date covers
    // more than its day.
    bool dayRowNeedsRelayout(const CDate& i_date) const;
    // A bar reaches into the row from the text column or i_x, whichever lies further right.
    bool dayRowNeedsRelayoutAt(const CDate& i_date, int i_x) const;

    HolidayTable& getHolidayTable() { return holidayTable; }
    const HolidayTable& getHolidayTable() const { return holidayTable; }
    void ensureHolidayYear(int i_year) { holidayTable.ensureYear(i_year); }

    // Makes this document current, clears the change flags and the counts and indexes of the
    // arrays, takes today from the clock and shows its whole year, then runs docResetHook. Frees
    // no stored array.
    void reset();
    // Frees the stored and the display arrays once no save runs any more; the arrays of the
    // occurrences keep their blocks for the next expansion.
    void freeAllEventArrays();

    // --- saving the calendar file (DocBaseSave.cpp) ------------------------------------------------
    // GUI thread: the whole save; true when the file was written. Failures are told to the user;
    // the data then stay marked as changed and the old file stays as it was.
    bool saveEventFile();
    // GUI thread, first half of a save: nothing when no save may run now (read-only use, a save
    // runs, a reminder check runs, no complete calendar is loaded, a full drive); else the file's
    // bytes to write.
    std::optional<EventSaveJob> prepareEventSave();
    // Any thread, second half: writes the job's bytes, then the checksum and the last-state copy;
    // marks the changes the job holds as saved once the calendar file is written. Reads nothing
    // but the job and shows nothing.
    EventSaveResult writeEventSave(EventSaveJob& io_job);
    // GUI thread: ends the save; tells the user about a failed second half, and once about side
    // files that keep failing.
    void reportEventSaveResult(const EventSaveJob& i_job, EventSaveResult i_result);
    // How this document's saves put the calendar file on disk; empty for the program's checked
    // write. Tests put a failing writer or folder sync here.
    FileWriteSeam calendarFileWriteSeam;

    // --- loading the calendar file (DocBaseLoad.cpp) ------------------------------------------------
    // Loads the calendar file (i_records null, i_readOption 0) or takes over the records an import
    // hands over (read option 1) into the stored arrays. A missing file gives an empty calendar;
    // a file that exists but cannot be read, or is damaged, never does: nothing of it is placed and
    // the calendar is not saved for the rest of the session.
    EventLoadResult loadEventFile(int i_readOption, EventRecords* io_records);
    // Places the records in the normal and the serial array, in file order, each as a stored
    // record of its own. The block of records becomes the normal array. False when they were not
    // all placed.
    bool distributeReadEvents(EventRecords& io_records);
    // Removes and reports records with an invalid date or time, sorts the arrays when needed and
    // marks the data changed when anything changed; expands the series anew when one moved.
    void checkLoadedEvents(bool i_withTime, int& o_numInvalid);
    // True when every record is valid. Invalid records are removed at once and counted; the first
    // i_maxReportLines of them are described in o_report.
    bool findInvalidEvents(int& o_count, std::string& o_report, int i_maxReportLines = 5);
    // Copies the file as it is on disk to the backup folder and tells the user what was removed.
    void removeInvalidEvents(int i_count, int i_numReported, const std::string& i_report);

    // --- importing events (DocBaseImport.cpp) -----------------------------------------------------
    // Takes the events of io_importFile (i_format 1 a calendar data file, 2 an iCal file) into the
    // calendar by importMode and saves the calendar once. The merge works on a copy of the stored
    // arrays, unsaved edits included, and puts the result in place only when it is complete: a
    // refused or unreadable file, a cancel or an exception leaves store and file as they were.
    // o_firstDate: the start of the first imported record; null with i_directOpen or none.
    ImportResult importEventFile(EventFile& io_importFile, int i_format, bool i_directOpen, CDate& o_firstDate);
    // What importMode does with the stored namesake of the imported record io_read: 0 there is
    // none, keep the record; 1 the namesake is replaced by it (noted in io_index); 2 the record
    // is dropped.
    int removeEventReplacedByImport(ImportMatchIndex& io_index, Event& io_read, int i_format);

    // The reader of the loaded calendar file; it stays while the calendar is loaded.
    std::unique_ptr<JsonFile> openJsonFile;

    // Fetches the texts of the document from the text store.
    void loadLanguageTexts();
    void loadMessageTexts();

    // The setters of the display period leave the arrays as they are; the caller rebuilds them.
    void setDisplayPeriod(const CDate& i_start, const CDate& i_end);
    void setDisplayPeriod(int i_startDay, int i_startMonth, int i_startYear, int i_endDay, int i_endMonth,
                          int i_endYear);
    // Takes today from the clock and shows 1.1. to 31.12. of its year.
    void setDisplayPeriodToThisYear();

    // --- year steps of the view (DocBaseYearSteps.cpp) --------------------------------------------
    // Shows the whole year i_offset years from the period's start year, at the view's start for a
    // step forward and at its end otherwise. Only while a calendar file is open; a year outside
    // 1601..9999 is refused with a message and nothing changes.
    void showYearWithOffset(int i_offset);
    // Moves both ends of the period by i_years years and rebuilds the arrays; the view keeps its
    // scroll position, one row shorter or longer when a 29 February row comes or goes. The same
    // year limits.
    void shiftPeriodByYears(int i_years);

    // The selected day and the second marked day of the view; the null date for none.
    CDate curDate{nullDate};
    CDate markedDate{nullDate};
    // Sets curDate and its process-wide copy.
    void setCurDate(const CDate& i_date);

    // --- series expansion and the display array (DocBaseExpansion.cpp) ---------------------------
    // Set 0 is the view's pair of occurrence and display arrays, set 1 the reminder scan's.

    // Expands the series for the display period and builds the display array anew, filtered by
    // the kind settings. i_clearSelection empties the selection first; without i_keepSelection the
    // display records lose their marks and the selection is emptied afterwards.
    void rebuildEventArrays(bool i_keepSelection, bool i_clearSelection);
    void expandSeries(int i_startDay, int i_startMonth, int i_startYear, int i_endDay, int i_endMonth, int i_endYear,
                      int i_set);
    // expandSeries of set 0 for the display period.
    void expandSeriesOfDisplayPeriod();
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

    // --- storing edits and pasting (DocBaseEdits.cpp) -------------------------------------------
    // Takes over what the event input dialog ended with: i_editKind 1 a new event, 2 nothing (it
    // was deleted in the dialog), 3-7 the stored record i_stored is replaced by i_copy, 8 it is
    // overwritten in place, 9 and 10 it is deleted, 0 nothing. A record that cannot be removed is
    // reported and its replacement not inserted. Refreshes the view, also for an edit from a reminder
    // box: the rows on screen would otherwise point at records the store has moved. True when the
    // edit reached the store (kinds 0 and 2 store nothing and give false).
    bool storeEditedEvent(Event* i_stored, int i_editKind, Event i_copy);
    // Removes the stored record that i_copy was edited from (its series definition for an
    // occurrence) from the normal (0) or serial (1) array; false when it is not found under the
    // copy's uid.
    bool removeEditedEventRecord(const Event& i_stored, int i_arrayKind, const Event& i_copy, SelEvtList* io_list,
                                 bool i_markModified);
    // Overwrites the stored record with the copy's data and texts in place; reports a record it
    // cannot find and returns false for it.
    bool replaceStoredEventByUid(const Event* i_stored, const Event& i_copy);
    // Inserts the listed events at i_target, each as far from it as it lay from the first listed
    // one; a series once. Nothing for a target that is not a valid date. Marking the data changed
    // is the caller's.
    void pasteEventsFromClipboard(SelEvtList& io_list, const CDate& i_target, int i_clickX, int i_clickY);
    // Appends the note mark of display record i_dispIdx to io_text: " N)" on the screen, on paper
    // " N<number>)"; the drawing pass (i_pass2) keeps the note of a series' first shown occurrence
    // as a new footnote.
    void addNoteFootnote(std::string& io_text, int i_dispIdx, bool i_pass2);

    // --- the printed period (DocBasePrintRange.cpp) ------------------------------------------------
    // Once per print job: keeps the display period and shows the printed one, from the first to
    // the last selected event when two or more are selected, else the configured print interval
    // (also in place of a null bound, which is reported). Always true.
    bool setPrintRangeFromSelection();
    // Puts the kept display period back after the print job; nothing when none is kept.
    void restoreDisplayPeriodAfterPrint();

    // Message texts of the store (text store 231, 268, 269).
    std::string msgIndexNotFound;
    std::string msgCannotCreateFile;
    std::string msgWriteLoopLimit;
    // The print interval is taken from the selection.
    bool isPrintRangeFromSelection = false;
    // The controller's line height at reset and at every draw.
    int lineHeight = 0;
    // 1 the first pass after a refresh, which only measures; 2 the drawing passes.
    int paintPass = 2;
    // Today as the last paint pass took it from the clock.
    CDate paintToday;
    // The rightmost x an event text reached in the last draw.
    int maxDrawnX = 0;
    // Shown while the search view is active.
    std::string searchReturnHint;

protected:
    // After an edit of other fields: the edited record's row can be repainted alone, without a
    // new layout of the view.
    bool isRowRepaintEnough(const Event* i_stored) const;
    // Repaints the band of the edited record's old place around the view's refresh.
    void repaintEditedRow(const Event& i_stored, const EventLayoutPos& i_oldPos);
    // Whether a bar of the last drawn picture takes part of [x0, x1] on the row; no document of
    // the store draws bars.
    virtual bool isSpanInRowRange(int /*i_row*/, int /*i_x0*/, int /*i_x1*/) const { return false; }

private:
    // After a change of the shown events: the view's search position ends and its status line
    // follows.
    void endSearchAndRefreshStatus();
    // The occurrence walk of buildSerAppElemArray over a set that has definitions.
    int writeOccurrencesOfPeriod(int i_set, const CDate& i_start, const CDate& i_end);

    HolidayTable holidayTable;
    // The side files of the calendar, or the sync of its folder, failed in the last save and the
    // user has been told.
    bool isSideFileWarningShown = false;
};

// Milliseconds the last load took to read the calendar file.
extern int evtFileReadTimeMs;

// The document that reset last made current; null while there is none.
extern DocBase* curDocBase;
// The process-wide copy of the current document's curDate.
extern CDate curDateCopy;
// The view controller the documents work for; null until a controller sets it.
extern DocViewIfc* docViewController;
// Run at the end of every reset of a document: the drawing puts back what a fresh document draws
// with.
extern InstalledHook<> docResetHook;

// The texts of the summer-time switch days: the start, and the end by the European and by the
// USA rule.
extern const char* summerTimeStartText;
extern const char* summerTimeEndTextEurope;
extern const char* summerTimeEndTextUsa;
