#pragma once

#include "event/EventLayoutPos.h"
#include "render/DayTables.h"
#include "render/SpanScreenCalVert.h"
#include "store/DocBase.h"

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

    DayTables dayTables;
    WeekdayTable weekdays;
    std::unique_ptr<SpanScreenCalVert> spanTable;
};
