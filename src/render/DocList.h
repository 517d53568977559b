#pragma once

#include "datetime/CDate.h"
#include "datetime/DisplayPeriod.h"
#include "datetime/QorDateTime.h"
#include "event/EventLayoutPos.h"
#include "event/EventTypes.h"
#include "platform/Colour.h"
#include "render/EventLineColours.h"
#include "store/DocBase.h"
#include "store/EventArray.h"
#include "views/ViewPrint.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class Event;
class ViewIfc;
class ViewList;

// What the last pass of the list met: its rows by kind, the groups of a special list and the
// search hits.
struct ListCounts {
    int eventLines = 0;    // event rows, drawn or passed outside the draw band
    int holidayRows = 0;
    int dstRows = 0;
    int eventsSeen = 0;    // display records of the period that the pass looked at
    int eventsShown = 0;   // of them, those the filters let through
    int birthdays = 0;     // members of the groups of a search result or of the last import
    int appointments = 0;
    int series = 0;
    int searchMatches = 0;  // hits of the search term in the listed events
    int searchedEvents = 0;
};

// The row backgrounds of events that the calendar draws as bars, by their style 0..3.
inline constexpr std::array<gfx::Colour, 4> spanStyleBgColours{0x77DEE7, 0x19B4C8, 0x19B4C8, 0x30E0F4};

// The digits of the year in the list's dates by the settings: 4 or 2.
int listYearDigits();
// A search term of at most two characters with 1000 matches or more: its matches are not
// highlighted, and the search result says why.
bool isShortTermFlood(const std::string& i_term, int i_matches);

// The document behind the event list: one row per event of the display period in date order,
// with the rows of holidays and summer-time changes between them, or the result of a search or
// the events of the last import. It lays the list out while it draws it and records where each
// row went, in the event records and the holiday table.
class DocList : public DocBase {
public:
    // Works for i_controller, which becomes the documents' controller.
    explicit DocList(ViewIfc& i_controller);

    // Without a calendar file only the notice that none is open.
    void draw(gfx::Surface& io_surface) override;
    // The widest line of the last pass: the width the list scrolls over.
    int getMaxWidth() const override { return maxWidth; }
    void setMaxWidth(int i_width) { maxWidth = i_width; }
    // On the row of the start or of the end of summer time of the last pass.
    bool hitTestPeriodMarker(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const override;
    // On a holiday row of the last pass.
    bool hitTestDayRow(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const override;
    // The list draws no bars.
    bool isEventInSpanLayout(const Event* /*i_event*/) const override { return false; }

    const ListCounts& getCounts() const { return counts; }
    std::array<int, 4> getDisplayCounters() const override
    {
        return {counts.eventsShown, counts.eventsSeen, counts.holidayRows, counts.dstRows};
    }
    // Where the mark of today went in the last drawing pass; -1 when none was drawn.
    int getTodayMarkerY() const { return todayMarkerY; }
    // After the next drawing pass the list goes to today when the settings ask for it, clearing the
    // selection: its period was switched.
    void goToTodayAfterNextDraw() { todayStep = TodayStep::goToToday; }
    // After the next drawing pass the list scrolls to i_yPos, kept from before a special list.
    void scrollToYPosAfterNextDraw(int i_yPos) { keptYPos = i_yPos; }

    // --- the texts of a row (DocListTexts.cpp) -------------------------------------------------
    // The date column of an event row: weekday, date and the distance to today (daysToToday).
    void composeDateColumn(const Event& i_event);
    // The date column of a holiday or summer-time row of i_date; the row text becomes the line.
    void composeDayRowDateColumn(const CDate& i_date, std::string_view i_rowText);
    void composeAppointmentText(const Event& i_event);
    // i_rowYear: the year of the occurrence, in a special list today's year.
    void composeBirthdayText(const Event& i_event, int i_rowYear);
    // " N)" on the screen; on paper " N<number>)", one number for all rows of a series.
    void appendNoteMark(const Event& i_event);
    // In a search result: the note, location and external id in which the term was found.
    void appendSearchMatchFields(const Event& i_event);
    // The row into the export's text file: the date column, a blank, the line.
    static void writeListLineToTextFile(std::string_view i_dateColumn, std::string_view i_line);
    // Weekday and distance to today of the rows of i_date, computed once per date.
    void setRowDate(const CDate& i_date);
    const std::string& getDateColumnText() const { return dateColumnText; }
    const std::string& getLineText() const { return lineText; }
    // Whether the display font is fixed-pitch: the distance texts keep their columns.
    void setFixedPitchFont(bool i_fixed) { isFixedPitchFont = i_fixed; }

    // --- drawing the rows (DocListRows.cpp) ----------------------------------------------------
    // One event row at curPrintDC's y, which then moves down a line; i_dispIdx is the record's
    // index in its array. i_plain draws it without its colours and marks, for its place alone.
    void drawEventLine(Event& io_event, int i_dispIdx, int i_rowYear, gfx::Surface& io_surface, bool i_plain);
    // The row of the holiday of day i_dayOfYear on a day without events.
    void drawHolidayRow(gfx::Surface& io_surface, int i_dayOfYear, const CDate& i_date);
    // The row of a summer-time change when i_date is one; false on other days.
    bool drawDstChangeRow(gfx::Surface& io_surface, int i_dayOfYear, const CDate& i_date);
    // dateColumnText in its columns: weekday, day, month, year and the distance to today.
    void printDateColumn(gfx::Colour i_textColour, gfx::Colour i_bkColour);
    // The dates of the marked interval around today are dark red, today white on dark red;
    // true when it chose the colours.
    bool getDateColumnColors(gfx::Colour& io_textColour, gfx::Colour& io_bkColour) const;

private:
    // The steps of a draw (DocList.cpp, DocListEvents.cpp).
    void drawEventList(gfx::Surface& io_surface);
    void drawSearchResultList(gfx::Surface& io_surface);
    void drawSearchGroup(gfx::Surface& io_surface, bool i_birthdays, bool i_normal, int& io_linesOnPage);
    // The list is as wide as the widest line of the search summary, too.
    void measureSummaryWidth(const gfx::Surface& i_surface);
    void drawLastImportedList(gfx::Surface& io_surface);
    // The cloud catalogue instead of events (DocListCloud.cpp); on paper only a notice.
    void drawCloudCatalogList(gfx::Surface& io_surface);
    // The records of one kind in one array, and whether the kind is shown.
    struct ImportedGroup {
        EventArray& array;
        int lastIdx;
        MAIN_TYPE mainType;
        int kind;  // 0 birthdays, 1 normal appointments, 2 series
        bool shown;
    };
    // The imported records of the group that the filters let through; the title when the
    // measure found members. o_count counts them.
    void drawImportedGroup(gfx::Surface& io_surface, const ImportedGroup& i_group, int i_measuredCount, int& o_count);
    void startPass();
    void drawListHeader(gfx::Surface& io_surface);
    void drawGapDays(gfx::Surface& io_surface, const CDate& i_from, const CDate& i_to);
    void drawTodayMarkerIfDue(gfx::Surface& io_surface, const CDate& i_rowDate);
    // Below the printed rows: the note footnotes and the page footer; the page of the normal list
    // then gets its blank margins and frame lines too.
    void drawPageNotesAndFooter(gfx::Surface& io_surface);
    void finishPrintedPage(gfx::Surface& io_surface);
    void askForShorterIntervalAfterPaint();
    // The step to today that waits for this drawing pass, once the paint is over.
    void moveToTodayAfterDraw();
    // The scroll to the kept position that waits for this drawing pass, once the paint is over.
    void scrollToKeptYPosAfterDraw();
    void runAfterPaint(std::function<void(ViewList&)> i_step) const;
    // Culling: a row is drawn when it lies within a screen height of the visible part, or always
    // while the list is short, nothing waits for a scroll or a page is printed.
    bool isRowInDrawBand() const;
    void noteInvalidMainType();
    ViewList& listView() const;
    int rowKindOf(const Event& i_event) const;
    // Widens maxWidth to the row just composed, so that the scroll width reaches the widest row.
    void widenToComposedRow(const gfx::Surface& i_surface);
    // The text and background of a part of a row, and the fill of the whole row.
    struct RowColours {
        gfx::Colour text;
        gfx::Colour back;
        gfx::Colour fill = back;
    };
    // The fill of an event row and its date column in the colours of its day and its distance to
    // today.
    RowColours drawEventDateColumn(gfx::Surface& io_surface, const Event& i_event, int i_rowKind,
                                   const DayMarks& i_marks, bool i_freeDay);
    // The colours of an event row's text on i_rowFill.
    RowColours eventLineColours(const Event& i_event, int i_rowKind, const DayMarks& i_marks, bool i_freeDay,
                                gfx::Colour i_rowFill) const;

    int maxWidth = 0;
    int daysToToday = 0;
    CDate cachedRowDate{nullDate};
    std::string weekdayText{"  "};
    bool isFixedPitchFont = false;
    bool todayMarkerDrawn = false;
    int todayMarkerY = -1;
    bool printing = false;
    bool colorOutput = true;
    // The page's margins while a page is printed, and where the rows of the list begin below its
    // header.
    MarginOffsets printMargins;
    int rowsTop = 0;
    int drawnLines = 0;
    int nextGuiIdx = 0;
    int yearDigitsOfRow = 2;
    QorDateTime nowStamp;
    ListCounts counts;
    std::string dateColumnText;
    std::string lineText;
    // Where the rows of the start and of the end of summer time went, with their dates.
    EventLayoutPos dstStartRowPos;
    EventLayoutPos dstEndRowPos;
    CDate dstStartRowDate{nullDate};
    CDate dstEndRowDate{nullDate};
    // The interval was too long for the list: the user is asked once, until it changes.
    std::string longIntervalNoticeKey;
    // This document's place in the count of document draws; another document drew in between
    // when the count moved on by more than this draw.
    unsigned ownDrawCount = 0;
    // The list scrolls to today when it is drawn first after the calendar, and goes to today when
    // its period was switched.
    enum class TodayStep { none, scrollToToday, goToToday };
    TodayStep todayStep = TodayStep::scrollToToday;
    int keptYPos = -1;
};
