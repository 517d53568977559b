#pragma once

#include "datetime/CDate.h"
#include "datetime/QorDateTime.h"
#include "datetime/QorTime.h"
#include "event/EventLayoutPos.h"
#include "event/EventTypes.h"

#include <cstdlib>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TimeRange;

struct EventFieldNode;
struct JsonEntryOptions;
struct IcalExportContext;

// The bit of Event::markFlags that marks an event brought in by an import during this run.
inline constexpr int importedMarkBit = 1;

// The one record type of the calendar: an appointment, a birthday, a series definition, one
// occurrence of a series, and every working copy of them. A plain value held by value in the
// event arrays.
//
// serDef names the series definition: a definition and a single appointment point to
// themselves, an occurrence points to its definition. Copying keeps that rule instead of copying
// the pointer: the copy points to itself, unless it is marked as a working copy of an occurrence
// (isElemCopy 1), which keeps the source's definition.
//
// Texts are Windows-1252. A line break inside a stored text is lineBreakMarkStr ("_~"); a double
// quote in a user text is held with a backslash before it.
class Event {
public:
    // Tag of the constructor that builds a stepping record from a series definition.
    struct StepperOf {};

    // Every member at its default; serDef points to the new record.
    Event();
    // Takes isElemCopy from the source, then its data and texts (copyDataFrom, copyTextsFrom);
    // readOrder, isWrittenToFile and isSelected keep their defaults.
    Event(const Event& i_source);
    // A record for walking through the occurrences of a series: the dates, the end flag and the
    // repeat members of the definition; everything else at its default.
    Event(StepperOf, const Event& i_serDef);
    // The same as assignFrom: the target keeps its readOrder, isElemCopy, isWrittenToFile and
    // isSelected, and its serDef follows its own isElemCopy.
    Event& operator=(const Event& i_source);
    ~Event() = default;

    // --- copying -------------------------------------------------------------------------------

    // Every member but text, location, note, readOrder, isElemCopy, isWrittenToFile and
    // isSelected; layoutSlot becomes -1; serDef by this record's isElemCopy: 0 this record, 1 the
    // source's serDef, any other value unchanged.
    void copyDataFrom(const Event& i_source);
    // text, note, location, tzid, tzData and tzWallTime.
    void copyTextsFrom(const Event& i_source);
    void assignFrom(const Event& i_source);
    void clearElemCopyMark() { isElemCopy = 0; }

    // --- identity and kind ---------------------------------------------------------------------

    // A new uid that no stored record has, letter case ignored.
    void makeUniqueUid();
    // A yearly, all-day series definition of itself.
    void makeBirthdaySeries();
    // A single appointment of itself: no series, one occurrence.
    void makeSingleAppointment();
    // A single appointment, neither a series nor a birthday.
    bool isNormalAppointment() const;
    bool isSerialAppointment() const { return evType == SERIAL_ETYPE && mainType == APP_MTYPE; }
    bool isBirthdaySeries() const { return evType == SERIAL_ETYPE && mainType == BIRTH_MTYPE; }
    bool isBirthday() const { return mainType == BIRTH_MTYPE; }
    void setIsElemCopy(int i_value) { isElemCopy = i_value; }
    // One of the sample records of a new calendar (SampleEvents.cpp): its extUid ends with the
    // demo marker.
    bool isDemoEvent() const;

    // --- dates ---------------------------------------------------------------------------------

    // The end date differs from the start date, or the record runs over a year's end.
    bool recSpansSeveralDays() const;
    // End date or end time differ from the start.
    bool endDiffersFromStart() const;
    // The same test on the series definition (on the record itself when it has none).
    bool defSpansSeveralDays() const;
    // Days from the series definition's start date to its end date; 0 for a one-day definition.
    int getSpanDays() const;
    // Days from the start date to the end date, without sign; of the series definition, and of
    // the definition when there is one, else of the record itself.
    int getDayCountStartToEnd() const { return std::abs(startDate.getDayDiffToDate(endDate)); }
    int getSeriesDayCountStartToEnd() const { return serDef->getDayCountStartToEnd(); }
    int getDefDayCountStartToEnd() const { return getDef().getDayCountStartToEnd(); }
    // Sets the start date and moves serStartDate and selSubEventDate by the same number of days,
    // which is returned (negative for an earlier date); the end date stays.
    int moveStartDate(const CDate& i_newStart);

    // --- texts ---------------------------------------------------------------------------------

    void setText(const std::string& i_text);
    void setNote(const std::string& i_note);
    void setLocation(const std::string& i_location);
    // Empties text, note, location, tzid, tzData and tzWallTime.
    void clearTexts();
    std::string getLocation() const { return location; }
    std::string getNote() const { return note; }
    const char* getTextCStr() const { return text.c_str(); }
    const char* getNoteCStr() const { return note.c_str(); }
    bool hasSubject() const { return !text.empty(); }
    void clearTzid() { tzid.clear(); }
    void clearTzData() { tzData.clear(); }
    void setTzid(const std::string& i_tzid) { tzid = i_tzid; }
    void setTzData(const std::string& i_tzData) { tzData = i_tzData; }
    // A start whose time the zone's clock skips (the hour of its spring switch) reads as the time
    // after the gap; its series keeps the wall-clock time the file named ("HHMM") on later days.
    void setTzWallTime(const std::string& i_wallTime) { tzWallTime = i_wallTime; }
    void clearTzWallTime() { tzWallTime.clear(); }
    // The wall-clock time of setTzWallTime; none when it is unset or unreadable.
    std::optional<QorTime> getTzWallTime() const;

    // --- series recurrence (EventRecurrence.cpp) --------------------------------------------------

    // The interval in days: a month counts 30, a year 365; 0 for other units.
    int getIntervalDays() const;
    // Moves startDate by one interval; months and years keep the day.
    void stepForwardOneInterval();
    void stepBackOneInterval();
    // Start of the series' last occurrence; 31.12.9999 for a series without end.
    CDate getLastSubEventDate() const;
    // The last day of the calendar not after untilDate, compared by year, month and day: the date
    // itself where it names a day, else 29.02. for 31.02., 31.12. for month 13. untilDate stays
    // as the file holds it; day arithmetic reaches for this day instead. The null date stays.
    CDate getLastDayUpToUntil() const;
    bool isLastSubEventDate(const CDate& i_date) const;
    // Start (i_which 0) or end (i_which 1) of the last occurrence not after 31 December of the year.
    CDate getLastSubEventDateUpToYear(int i_year, int i_which) const;
    // The next occurrence from the date on; the null date when there is none.
    CDate getNextSubEventDate(const CDate& i_from, NEXT_EVT_TYPE i_nextType, PERIOD_LIMIT_TYPE i_limitType) const;
    // The latest occurrence up to the date; the null date when there is none.
    CDate getPrevSubEventDate(const CDate& i_from, PREV_EVT_TYPE i_prevType) const;
    // Start of the latest occurrence that begins strictly before the date.
    CDate getSubEventStartBefore(const CDate& i_date) const;
    // Whether an occurrence of the series begins on the date.
    bool hasSubEventOn(const CDate& i_date) const;
    // The selected occurrence and its neighbours.
    CDate getSelSubEventDate() const;
    void getSelSubEventSpan(CDate& o_start, CDate& o_end) const;
    // An occurrence on a day its month lacks (a 29 February birthday of a common year) is named on
    // the month's last day, as the exports write it, and keeps its length from there.
    void placeOnExistingDays(CDate& io_start, CDate& io_end) const;
    // The selected occurrence's days, placed so.
    void getSelSubEventSpanOnExistingDays(CDate& o_start, CDate& o_end) const;
    // 1 for the first occurrence.
    int getSelSubEventNumber() const;
    CDate getPrevSubEventOfSel() const;
    CDate getNextSubEventOfSel() const;
    // The end of the series: mode 0 for a series without end the null date, mode 1 its last
    // occurrence before the year the display period ends in, other modes today.
    CDate getSeriesEndDate(int i_mode) const;
    // Number of occurrences that start within the period.
    int getNumSubEvents(const CDate& i_startDate, const CDate& i_endDate) const;
    // Moves a start before the period's first day to that day and marks in yearSpanMark a record
    // that began before the period (2, 3), or one that runs over the end of the period's first
    // year (1).
    void clipStartToYear(const CDate& i_periodStart);

    // --- reminders (EventReminders.cpp) -------------------------------------------------------------

    // The local moment at which the reminder of the occurrence on i_date is due: its start minus
    // the lead time. The day is the record's own start with i_useOwnStart, else i_date, else the
    // selected occurrence, else the start.
    QorDateTime getAlarmDateTime(const CDate& i_date, bool i_useOwnStart) const;
    // The reminder moment of the series' last occurrence; 31.12.9999 without a time for a series
    // without end.
    QorDateTime getLastAlarmDateTime() const;
    // Whether the reminder scan shows the record's reminder at i_now (local): o_kind 1 by its
    // reminder moment, 2 by the stored "at next start" moment.
    bool checkAlarmDue(const QorDateTime& i_now, int& o_kind) const;
    // Whether the reminder of the occurrence on i_date has not been shown yet, for the "*" of
    // the views.
    bool isAlarmOpenForSubEvent(const CDate& i_date, const QorDateTime& i_now) const;
    // The next reminder as text: "*", the day (a day word with i_relativeDay, else the weekday
    // and date when it is not the reference day: the selected occurrence with i_relToSelected,
    // else the start) and the time (" Uhr" after it with i_withUhr), and " & nextStart" when a
    // reminder at the next start is stored. Instead: "* beim nächsten Start" for a moment already
    // past, "* nicht mehr für diesen Teiltermin" for a series occurrence whose reminder is over;
    // empty without a reminder. i_withStartTime false reckons from 00:00 of the day.
    std::string getNextAlarmText(bool i_withStartTime, bool i_relToSelected, bool i_relativeDay, bool i_withUhr,
                                 bool i_doubleAmpersand) const;

    // --- reading from a list of text fields (EventFieldChecks.cpp) --------------------------------
    // Each throws UsrError at the first faulty field; the members read before it keep their new
    // values. Each returns the node after the last field it read.

    // Dates, times, kind and the flag, reminder and style fields.
    const EventFieldNode* checkReadBasicFields(const EventFieldNode* i_first);
    // The basic fields, the subject and the note.
    const EventFieldNode* checkReadTextField(const EventFieldNode* i_first);
    // The text fields and the series fields, when there are any.
    const EventFieldNode* checkReadFields(const EventFieldNode* i_first);

    // --- entries of the calendar data file (fileformats/EventJsonEntry.cpp) -----------------------

    // Appends the record's entry (no line end) to io_out; with i_seriesWriteMode 2 a series record
    // is written as its definition. It reads nothing but the record, its series definition and
    // the options, and changes nothing.
    void appendJsonEntry(std::string& io_out, int i_seriesWriteMode, const JsonEntryOptions& i_options) const;
    // Writes the record's entry (no line end) for an export; false when nothing was written: with
    // i_seriesWriteMode 2 a series is written once, as its definition, which is marked with
    // isWrittenToFile until the writer clears it.
    bool writeJsonLine(std::ostream& o_stream, int i_seriesWriteMode, const JsonEntryOptions& i_options) const;
    // Fills this default record from an entry; throws UsrError naming every faulty field after
    // the whole line has been taken. i_importMark: the entry comes from an import.
    void readFromJsonLine(std::string_view i_line, bool i_importMark);

    // --- lines of the plain-text export (fileformats/EventTxtExport.cpp) -------------------------

    // The record's line (no line end): [weekday, ] date, times, subject, the span, location and
    // note, in German. Texts lose their escapes and line-break marks; a hidden record is masked
    // unless doWriteHiddenEventsInFull is set.
    void getTxtExportLine(std::ostream& o_stream, bool i_withWeekday) const;
    // The line and a line end.
    bool writeTxtExportLine(std::ostream& o_stream, bool i_withWeekday) const;
    // The line, for a series of appointments its end and repeat texts, and a line end.
    bool getTxtExportSeriesLine(std::ostream& o_stream, bool i_withWeekday) const;

    // --- iCal entries (fileformats/EventIcalWrite.cpp) ------------------------------------------

    // Writes the record's VEVENT block into the iCal export stream; with i_seriesMode 2 a series
    // is written once, as its definition with an RRULE, which is marked with isWrittenToFile until
    // the export clears it: false, having written nothing, for a series already written.
    bool writeIcalVEvent(std::ostream& o_out, int i_seriesMode, const IcalExportContext& i_context) const;

    // --- iCal import (fileformats/EventIcalTrigger.cpp, fileformats/EventIcalRead.cpp) ----------

    // Sets the reminder's lead time from a TRIGGER value relative to the start ("-PT15M",
    // "-P1DT2H"); every change it has to make is one notice of the lead-time collector.
    void parseIcalTrigger(const std::string& i_value);
    // The general conversion of a duration beginning with "-P".
    void convertIcalDuration(const std::string& i_duration);
    // The notice that units below the highest given one and the next were ignored.
    void noteSmallerUnitsIgnored() const;
    // The recurrence fields from an RRULE value: FREQ, INTERVAL, COUNT and UNTIL. Returns the parts
    // that were not taken ("BYDAY=MO,WE", "UNTIL=x"), empty when the rule was taken whole. Throws
    // UsrError for an INTERVAL or COUNT that is not a decimal number.
    std::vector<std::string> parseIcalRRule(const std::string& i_rrule);

    // --- ordering, equality and the view filter (EventOrder.cpp) ----------------------------------

    // The order of the display array: by start date; on one day, while the setting asks for it,
    // timed records before untimed ones and timed ones by start time.
    bool isEarlierByDateTime(const Event& i_other) const;
    bool isEarlierEqByDateTime(const Event& i_other) const;
    // Series definition, start date, start time, subject, note or location differ.
    bool differsFrom(const Event& i_other) const;
    // Whether the kind switches, the hidden and greyed options, the text filter and the list
    // modes let the record through.
    bool isShownByFilters() const;
    // The text that the text filter and the search look at, put into io_text.
    void getFilterText(std::string& io_text) const;

    // --- repeat texts (EventRepeatTexts.cpp) ------------------------------------------------------

    // "jeden Tag", "alle 3 Wochen", "einmalig", ...
    std::string getRepeatText() const;
    // "ohne Ende", "5 Mal insgesamt", "bis 31.12.2025", ...
    std::string getSeriesEndText() const;

    // --- time and span computations (EventTimes.cpp) ----------------------------------------------

    // Minutes of the time span within a day; 1441 (one more than a day) means no timed one-day
    // span: strictly for a record without a time or an end or whose definition spans more than
    // one day, and for a span that ends on a later date. i_corrected counts the clock change of a
    // summer-time night in the span.
    int getDayDurationMinutes(bool i_strict, bool i_corrected) const;
    // Whether the time range contains the spring (autumn) clock change of the start year.
    bool spansDstStartNight() const;
    bool spansDstEndNight() const;
    // Minutes from start date and time to end date and time, by the clock.
    int getTotalDurationMinutes() const;
    // Moves the date back by the distance of this occurrence from the series' start, in the
    // series' unit, and returns that distance; 0 and no move for other units.
    int subtractSerOffset(CDate& io_date) const;
    // The shortest possible distance in days of two occurrences; 0 for other units.
    int getMinIntervalDays() const;
    // Whether a change to the style would change the text width; the style itself stays.
    void setStyleChangeFlag(int i_newStyle);
    // Start and end time and their flags from a time range read out of the subject.
    void setTimesFromParsed(const TimeRange& i_parsed);
    // False only for the first occurrence when no next one exists up to the until date.
    bool hasOtherSubEvents() const;
    // The start date to show or write: for a working copy of an occurrence that began before the
    // export period, the start of the whole event.
    CDate getOrigStartDate() const;
    // First day of an occurrence: its end date less the days its definition spans.
    CDate getSpanStartDate() const;
    // The start and end times as the clock shows the moments they name: a time the switch to
    // summer time skips (an occurrence of a daily series at 02:30 on that night) is the time after
    // the jump (03:30), as a single event of that time is read in. Every text and export shows
    // the times so; the stored times stay as they are. The ...On forms take the day a text names.
    QorTime getShownStartTime() const;
    QorTime getShownEndTime() const;
    QorTime getShownStartTimeOn(const CDate& i_date) const;
    QorTime getShownEndTimeOn(const CDate& i_date) const;
    // The local start and end of the occurrence that the calendar shows starting on i_date (a
    // display record's date, the selected occurrence's date), by the display's rule
    // (ShownOccurrences): an occurrence of a series kept in another zone or in UTC is found on its
    // zone's day and moved to the computer's clock; a display record asked for its own date answers
    // its own times. The end of an occurrence on the local clock takes i_endDate. Not read by the
    // clock: getClockReadingOf gives what the clock shows of a start in the skipped hour.
    QorDateTime getOccurrenceStart(const CDate& i_date) const;
    QorDateTime getOccurrenceEnd(const CDate& i_date, const CDate& i_endDate) const;
    // The selected occurrence as the calendar shows it, on the computer's clock: its days by the
    // same rule, on existing days (placeOnExistingDays), and a start in the skipped hour as read.
    void getSelOccurrenceOnClock(QorDateTime& o_start, QorDateTime& o_end) const;
    // The start of the occurrence after the one shown on i_date, by the same rule; nothing after
    // the last (within the series' last occurrence set, by i_limitType).
    std::optional<QorDateTime> getNextOccurrenceStart(const CDate& i_date, PERIOD_LIMIT_TYPE i_limitType) const;
    // The start of the series' last occurrence, by the same rule; a series without end has none.
    QorDateTime getLastOccurrenceStart() const;
    // Start and end on the same date, shown at different times.
    bool isShownTimeSpanOnOneDay() const;
    // Covers more than one day; a timed event that ends at 0:00 of the next day covers one.
    bool spansSeveralDays() const;
    // Days between the start and the end date, one less for a timed event that ends at 0:00.
    int getNumDaysSpanned() const;
    // Has a start time and ends at 0:00 of the day after its start (or runs over a year's end).
    bool endsAtMidnightNextDay() const;
    // Days from the start to the end of the series definition (of this record without one), one
    // less when this record has a start time and ends at 0:00.
    int getRealSpanDays() const;
    // Drawn with a bar in the calendar: by the covered days while the setting counts by the clock,
    // else whenever start and end date differ or the event runs over a year's end.
    bool isDrawnAsSpan() const;
    // Start date, start time and hasTime from the value.
    void setStartDateTime(const QorDateTime& i_dt);
    // End date and end time from the value; hasTime stays.
    void setEndDateTime(const QorDateTime& i_dt);

    // --- display texts (EventDisplayTexts.cpp) ----------------------------------------------------

    // The date range with weekdays: i_which 1 the own dates, 2 the selected occurrence, otherwise
    // from the series' start; i_yearForm 0 no year, 1 years only when they differ, 2 years unless
    // within one year, 3 years, 4 two-digit years, otherwise the year of a one-day event only.
    std::string getDateRangeText(int i_which, int i_yearForm) const;
    // The start of the series (i_which 0) or the selected occurrence (1) with its label.
    std::string getSeriesInfoText(int i_which, bool i_longLabels) const;
    // The start time in the zone an imported event came from; empty for other events.
    std::string getImportedTimeZoneText() const;
    // " (bis 31.12.25, 10:00)" for an event that ends on a later day.
    std::string getEndDateSuffix() const;
    // Start date, time and subject for the report of invalid events.
    std::string getReportLine() const;
    // "Normale Termine", "Serientermine", "Geburtstage" or "???".
    std::string getKindName() const;

    // --- texts for exports, quick info and debugging (EventExportTexts.cpp) -----------------------

    // "10:00-11:30 " (the end only within one day) and the subject with its double quotes
    // restored; the subject alone without a time.
    std::string getTimeAndTextLine() const;
    // The age label an export puts after a birthday's subject: the age of an occurrence copy,
    // else ": Geburtstag" while the setting asks for it.
    void appendBirthdayAgeText(std::string& io_target) const;
    // The record's fields of the CSV export, separated by ";", without a line end. A hidden
    // record is masked unless doWriteHiddenEventsInFull is set. A text field holding ";", a quote
    // or a line break is put in double quotes, inner quotes doubled.
    void writeCsvLine(std::ostream& o_stream, bool i_withWeekday) const;
    // A message box with the record's main members.
    void showDebugDump() const;
    // The record's fields in the store's debug listing, each followed by ";", without a line end;
    // an error note when i_idx is not the record's index.
    void writeLayoutDebugLine(std::ostream& o_stream, int i_idx) const;

    // --- members -------------------------------------------------------------------------------

    CDate startDate{nullDate};
    QorTime startTime;
    bool hasTime = false;
    CDate endDate{nullDate};
    QorTime endTime;
    bool isAllDay = false;
    QorDateTime createdDT{nullDate};  // UTC
    QorDateTime lastModDT{nullDate};  // UTC
    MAIN_TYPE mainType = INVALID_MTYPE;
    int alarmPrespan = 0;  // in prespanUnit; 0 reminds at the start
    QorDateTime lastAlarmDT{nullDate};
    QorDateTime nextAlarmDT{nullDate};
    PRESPAN_UNIT prespanUnit = PRESPAN_UNIT_MIN;
    int style = 1;  // 0 greyed, 1 normal, 2 bold, 3 bold and marked yellow
    bool styleNeedsRelayout = false;
    int searchRef = 0;  // the record's number among the matches of the last search count; 0: none
    bool isHidden = false;
    int yearSpanMark = 0;  // 0..3: clipStartToYear's mark of a display record
    int interval = 1;
    DATE_UNIT ivalUnit = DATE_UNIT_ONCE;
    int times = 0;
    REP_TYPE repType = WITHOUT_END;
    CDate untilDate{nullDate};
    std::string uid;  // compared without regard to letter case
    std::string extUid;
    bool hasEnd = false;
    bool doShowAlarm = false;
    bool alarmPending = false;
    int alarmShowState = 1;
    bool alarmAgain = true;
    int readOrder = 0;
    int markFlags = 0;  // importedMarkBit and other marks of this run
    CDate serStartDate{nullDate};
    int guiIdx = -1;
    int index = -1;
    EVT_TYPE evType = INVALID_ETYPE;
    SER_APP_TYPE serAppType = NO_SER_APP;
    Event* serDef = this;
    int isElemCopy = 0;
    int shownTextLen = 0;
    int fullTextLen = 0;
    QorDateTime reservedDT{nullDate};
    EventLayoutPos pos;
    CDate selSubEventDate{nullDate};
    bool isWrittenToFile = false;
    int layoutSlot = -1;
    bool isSelected = false;
    std::string text;
    std::string location;
    std::string note;
    std::string tzid;
    std::string tzData;
    // Empty but for a series started in a skipped hour of its zone's clock (setTzWallTime).
    std::string tzWallTime;
    CDate lastSubEventStart{nullDate};
    CDate lastSubEventEnd{nullDate};

private:
    // The unit the stepping goes by: ivalUnit, or DATE_UNIT_ONCE (reported) when the unit or the
    // interval cannot be stepped, so that such a series counts as a single event.
    DATE_UNIT getSteppingUnit() const;
    // The series definition, or this record when it has none.
    const Event& getDef() const;
    // With the month-end setting, a monthly date whose day the month lacks moves to its last day.
    CDate placeMonthlyDate(const CDate& i_date) const;
    // Without it, such a monthly slot (31 April) holds no occurrence: the calendar has no day for
    // it, and every walk, list and text passes it over alike. The slot after (i_direction 1) or
    // before (-1) i_slot that holds one, i_slot itself when it does.
    CDate skipEmptyMonthSlots(CDate i_slot, int i_direction) const;
    // The occurrence date i_count intervals away from an occurrence date; a monthly date that
    // was placed on its month's last day steps on from the series' own day.
    CDate getOccurrenceDateFrom(const CDate& i_date, int i_count) const;
    // The series whose occurrences move to another zone's clock: the record, or the definition of
    // an occurrence; null for any other record.
    const Event* zoneSeriesOf() const;
    // Whether the record is an occurrence of the display and i_date its own date.
    bool isOwnOccurrence(const CDate& i_date) const;
    // The start time that tells this record's occurrence on i_date from another shown that day.
    std::optional<QorTime> ownStartTimeOn(const CDate& i_date) const;
    // The number (1 for the first) of the occurrence on the step day i_date, i_year the year that a
    // yearly series counts to.
    int occurrenceNumberOn(const CDate& i_date, int i_year) const;
    // The occurrence date i_count intervals from the occurrence on i_date; null before the first
    // or after the last.
    CDate neighbourOccurrence(const CDate& i_date, int i_count) const;
    // The selected occurrence's neighbour, i_count occurrences away, by its shown date.
    CDate getSelNeighbour(int i_count) const;
    // Whether the reminder of the occurrence after the one shown on i_date is still ahead.
    bool isNextOccurrencesAlarmAhead(const CDate& i_date, const QorDateTime& i_now) const;

    // One search of getNextSubEventDate, and its step for each stepping unit.
    struct NextSearch;
    void findNextByDays(NextSearch& io_search) const;
    void findNextByWeeks(NextSearch& io_search) const;
    void findNextByMonths(NextSearch& io_search) const;
    void findNextByYears(NextSearch& io_search) const;
    // An occurrence that began before the search's from date still runs on it.
    bool isRunningOnFrom(const NextSearch& i_search) const;
};

// Whether a stored record (normal or series) has the uid, letter case ignored.
bool isUidStored(const std::string& i_uid);

// The record returned instead of "no record"; it stays in its default state.
extern Event emptyEvent;
// The working record of the event input dialog.
extern Event dialogEvent;
// Puts dialogEvent back into its default state.
void resetDialogEvent();
