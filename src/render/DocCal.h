#pragma once

#include "event/EventLayoutPos.h"
#include "platform/Colour.h"
#include "platform/Surface.h"
#include "render/DayTables.h"
#include "render/SpanScreenCalVert.h"
#include "store/DocBase.h"
#include "views/ViewPrint.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class Event;
class ViewBase;
class ViewIfc;

// The weekdays of the shown year by day of the year; 0 and 1 hold the first shown date.
struct WeekdayTable {
    bool valid = false;
    int year = 0;
    std::array<int, DayTables::size> dayNumber{};
    std::array<int, DayTables::size> weekday{};  // 1 Monday .. 7 Sunday
    std::array<std::string, DayTables::size> weekdayName{};
};

// Set by a navigation jump: until the next full draw only the rows near the visible part are
// drawn with all their work.
extern int pendingNavJump;

// A timed event whose end time is 0:00 covers nothing of its end date, when spans go by the clock
// (doUseRealSpanDurationMethods).
bool endsAtMidnight(const Event& i_event);

// The document behind the vertical calendar: the events of the shown year in day rows. It owns
// the span table and the day tables that its layout fills and its drawing and the table read.
class DocCal : public DocBase {
public:
    // Works for i_controller, which becomes the documents' controller.
    explicit DocCal(ViewIfc& i_controller);
    ~DocCal() override;

    // Without a calendar file only the notice that none is open.
    void draw(gfx::Surface& io_surface) override;
    // Measures the texts and bars of every day row of i_year into the day tables; without a
    // surface the widths come from character counts.
    void layout(int i_year, gfx::Surface* io_surface) override;
    // The work area's width less the window's frame.
    int getMaxWidth() const override;
    bool hitTestPeriodMarker(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const override;
    bool hitTestDayRow(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const override;
    bool isEventInSpanLayout(const Event* i_event) const override;
    // What the last draw on the screen showed: events that pass the filters, events of the shown
    // rows, holiday texts and summer-time changes.
    std::array<int, 4> getDisplayCounters() const override { return displayCounters; }

    // Rows between the start and the end of the event that are no day rows: month headings and,
    // with i_count29Feb, the 29 February row of a common year.
    int getExtraRowsInSpan(const Event& i_event, bool i_count29Feb) const;
    // Day rows that the multi-day display events cover in the year; -1 before the display array
    // is built.
    int countSpanDays(int i_year) const;
    // Width of the age label of a birthday in i_year; 0 for other events.
    int getBirthdayLabelWidth(const Event& i_event, int i_year, const gfx::Surface* i_surface) const;
    // While a jump is pending or the display array is very long, only rows within a screen height
    // of the visible part are worth the full work.
    bool isRowNearVisibleArea(int i_rowIndex) const;
    void buildWeekdayTable(const CDate& i_start);

    DayTables& getDayTables() { return dayTables; }
    const DayTables& getDayTables() const { return dayTables; }
    SpanScreenCalVert& getSpanTable() { return *spanTable; }
    const WeekdayTable& getWeekdays() const { return weekdays; }

    // --- drawing of the day rows (DocCalDraw.cpp, DocCalDayTexts.cpp, DocCalEvents.cpp) ---------
    // On the first of a month the heading row above the day; i_dateColumnWidth is where the day
    // rows start.
    void drawMonthHeading(int i_dateColumnWidth);
    // The two lines one row high that bound the date column: from rowX and at the text column,
    // dotted on paper when the settings ask for it.
    void drawDateColumnBounds(gfx::Surface& io_surface);
    // On Wednesdays the week label, number and year centred in the date column.
    void drawWeekNumber(gfx::Surface& io_surface, int i_columnWidth);
    // Background and date text of the day row.
    void drawDateCell(gfx::Surface& io_surface);
    // The date text in its weekday, day and month pieces.
    void printDateText(gfx::Colour i_textColour, gfx::Colour i_bkColour, bool i_fill);
    // Sunrise and sunset; returns the x step added after them.
    int drawSunTimes();
    void drawHolidayText(gfx::Surface& io_surface);
    // A day text at i_x beside the bar of an event that starts right of it in the row is cut to
    // the bar it stands on (or to a blank before the next bar): the bars are laid out for the
    // day's share, and a name in the bold font may be wider.
    void endBeforeNextBar(std::string& io_text, int i_x, const gfx::Surface& i_surface) const;
    // The coloured output's colour of the row's holiday, legal in the selected state or not.
    gfx::Colour holidayColourOfRow(bool i_legal) const;
    void drawDstText(gfx::Surface& io_surface);
    // The length a day-row text may keep on the row by the text limit setting; with i_cut the
    // text is cut in place and marked.
    int fitTextToDayRow(std::string& io_text, int i_day, const gfx::Surface& i_surface, bool i_cut) const;
    // The events of the row date from io_index on; io_index is left after the last one.
    void drawDayEvents(int& io_index, const CDate& i_rowDate, gfx::Surface& io_surface);
    void buildAppointmentText(std::string& o_text, int i_index, bool i_pass2);
    void buildBirthdayText(std::string& o_text, int i_index, bool i_pass2);
    // The arrows of an event that the shown period cuts, over i_rows rows from its text at i_x.
    void drawContinuationArrows(int i_index, int i_rows, int i_x);

    // The row the draw is at: its date, day of the year and index among all rows.
    CDate rowDate{nullDate};
    CDate prevRowDate{nullDate};
    int dayIndex = 0;
    int rowIndex = 0;
    int rowCount = 0;

    // Where the last draw wrote the summer-time texts and on which dates, for the hit tests.
    EventLayoutPos summerStartTextPos;
    EventLayoutPos summerEndTextPos;
    CDate summerStartDate{nullDate};
    CDate summerEndDate{nullDate};
    // The screen height as the last draw took it.
    int drawScreenHeight = 0;

protected:
    bool isSpanInRowRange(int i_row, int i_x0, int i_x1) const override;

private:
    // What the placement of the day rows depends on besides the settings, whose changes bring a
    // refresh or a new layout: a repaint with the same key finds the rows placed as the last full
    // draw placed them.
    struct PlacementKey {
        unsigned arrayGeneration = 0;
        int layoutCount = 0;
        CDate periodStart{nullDate};
        CDate periodEnd{nullDate};
        int lineHeight = 0;
        int contentWidth = 0;
        int eventTextX = 0;
        gfx::FontSpec font;
        // The width of a sample text tells surfaces of other measures apart.
        int sampleWidth = 0;

        friend bool operator==(const PlacementKey&, const PlacementKey&) = default;
    };
    // The day rows a repaint places and draws again: all, or those in sight and the rows where
    // the bars that reach into sight begin.
    struct RepaintRows {
        bool partial = false;
        int firstDay = 0;
        int lastDay = 0;
    };

    const ViewBase* hitTestView() const;
    const ViewIfc& drawView() const;
    void setUpDraw(gfx::Surface& io_surface);
    void drawRowFrames(gfx::Surface& io_surface);
    void drawDateColumnLines(gfx::Surface& io_surface);
    // The left edge of the heading and week lines, and where a month heading's text starts (a
    // printed page with separator lines starts it a character further left, where its black bar
    // begins).
    int rowEdgeX() const;
    int headingTextX() const;
    void drawRowContents(gfx::Surface& io_surface);
    void repaintQuickInfo(gfx::Surface& io_surface);
    void skipDayEvents(int& io_index, const CDate& i_rowDate) const;
    // Adds the row's events, holiday and summer-time change to the display counters; the events
    // are those from i_index on that fall on the row.
    void countRowItems(int i_index);
    // Passes the row's events as their row was placed before, numbering them as a draw does.
    void passPlacedDayEvents(int& io_index, const CDate& i_rowDate);
    // The event was drawn at its layout position: its number, index and series position.
    void noteDrawnEvent(Event& io_event, int i_index);
    PlacementKey currentPlacementKey(const gfx::Surface& i_surface) const;
    // Notes the rows of the first pass that the view shows.
    void noteRowInSight();
    void chooseRepaintRows(const PlacementKey& i_key);
    // Whether the second pass places the row of dayIndex, or passes it as placed before.
    bool isRowPlaced() const;
    // A compressed printout leaves out the row of rowDate.
    bool isLeftOutOfPrint() const;
    // A shown record of the display array falls on the row of i_rowDate.
    bool hasShownEventOnRow(const CDate& i_rowDate) const;
    void formatDateText();
    // A text file has one line per day: the extra 29 February row of a common year goes on with
    // the line of 28 February, the day files date its birthdays on.
    void writeFileLineStart();
    bool isFileLineContinuedByNextRow() const;
    void advanceRowDate();
    void startYear(const CDate& i_date);
    void buildEventText(std::string& o_text, int i_index, bool i_pass2);
    // Selects the bold font for a marked event unless the display font is bold; true when it did.
    bool selectEventFont(const Event& i_event, gfx::Surface& io_surface) const;
    void measureEvent(int i_index, int i_ordinal, gfx::Surface& io_surface);
    void measureRowSpan(const Event& i_event, int& o_numDays, int& o_barWidth) const;
    void drawEvent(int i_index, int i_ordinal, bool i_hasLeadItem, gfx::Surface& io_surface);
    int findFirstRowEvent(int i_index, const CDate& i_rowDate);
    void noteUnknownMainType();
    // The parts only a printed page has (DocCalPrint.cpp): header, row lines, footnotes, footer.
    void startPrintedPage(gfx::Surface& io_surface);
    void drawPrintedRowLines(gfx::Surface& io_surface);
    void finishPrintedPage(gfx::Surface& io_surface, int i_rowsTop);

    // What one draw works with.
    bool printing = false;
    bool drawLines = false;
    int displayIndex = 0;
    int displayOrdinal = 0;
    std::string dateText;
    // The last item written on the current line of a text file; empty before its first.
    std::string lastDayItemText;
    // The extra 29 February row goes on with a file line that holds items: its first event is set
    // apart from them.
    bool fileLineHasItemsBefore = false;
    bool unknownMainTypeMet = false;
    // Only a draw on the screen counts; a page or a text file leaves the counters alone.
    bool countingDraw = false;
    std::array<int, 4> displayCounters{};
    MarginOffsets printMargins;
    // The document y range in sight and its first and last day rows (-1 for none).
    int sightTop = 0;
    int sightBottom = 0;
    int firstDayInSight = -1;
    int lastDayInSight = -1;
    RepaintRows repaintRows;
    // The controller that drawView last looked at, and it as a view.
    mutable const DocViewIfc* drawViewOf = nullptr;
    mutable const ViewIfc* drawViewIfc = nullptr;
    // Counts the layouts, which change what the rows are placed by.
    int layoutCount = 0;
    // Set by a full draw on the screen whose placement the span table still holds.
    std::optional<PlacementKey> placedKey;

    DayTables dayTables;
    WeekdayTable weekdays;
    std::unique_ptr<SpanScreenCalVert> spanTable;
};
