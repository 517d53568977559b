#pragma once

#include "event/EventLayoutPos.h"
#include "platform/Colour.h"
#include "render/DayTables.h"
#include "render/SpanScreenCalVert.h"
#include "store/DocBase.h"
#include "views/ViewPrint.h"

#include <array>
#include <memory>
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
    void drawMonthHeading(gfx::Surface& io_surface, int i_dateColumnWidth);
    // On Wednesdays the week label, number and year centred in the date column.
    void drawWeekNumber(gfx::Surface& io_surface, int i_columnWidth);
    // Background and date text of the day row.
    void drawDateCell(gfx::Surface& io_surface);
    // The date text in its weekday, day and month pieces.
    void printDateText(gfx::Colour i_textColour, gfx::Colour i_bkColour, bool i_fill);
    // Sunrise and sunset; returns the x step added after them.
    int drawSunTimes();
    void drawHolidayText(gfx::Surface& io_surface);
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

    // The four year digits of the first shown date.
    std::string yearText;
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
    const ViewBase* hitTestView() const;
    const ViewIfc& drawView() const;
    void setUpDraw(gfx::Surface& io_surface);
    void drawRowFrames(gfx::Surface& io_surface);
    void drawDateColumnLines(gfx::Surface& io_surface);
    void drawRowContents(gfx::Surface& io_surface);
    void repaintQuickInfo(gfx::Surface& io_surface);
    void skipDayEvents(int& io_index, const CDate& i_rowDate) const;
    void formatDateText();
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
    std::string lastDayItemText;
    bool unknownMainTypeMet = false;
    MarginOffsets printMargins;

    DayTables dayTables;
    WeekdayTable weekdays;
    std::unique_ptr<SpanScreenCalVert> spanTable;
};
