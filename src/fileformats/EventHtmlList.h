#pragma once

#include "fileformats/EventHtml.h"

#include <functional>

// The list table of the HTML export: a row per event, and rows for the holidays and summer-time
// switch days between them.
class EventHtmlList : public EventHtml {
public:
    bool writeEvent(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData) override;
    // The holiday and switch-day rows due before the current event; nothing without view data.
    bool beginDayBlock(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData) override;
    void writeDayBlock(std::ostream&, bool, bool, const CDate&) override {}

private:
    void writeHolidayRows(std::ostream& o_stream, const CDate& i_limit, bool i_withWeekday);
    void writeDstRows(std::ostream& o_stream, bool i_withWeekday);
    void writeDstCells(std::ostream& o_stream, int i_type) const;
    // The date cells of a holiday or switch-day row, in the span i_openSpan opens when given.
    void writeDayCells(std::ostream& o_stream, const CDate& i_date, bool i_withWeekday,
                       const std::function<void()>& i_openSpan) const;
    std::string buildTimeText() const;
    std::string buildEndText() const;

    CDate lastHolidayDate{nullDate};
    CDate lastDstDate{nullDate};
};
