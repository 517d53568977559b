#pragma once

#include "fileformats/EventHtml.h"

#include <unordered_set>

// The calendar table of the HTML export: a row per day of the period, a row per month, and the
// events of a day inside that day's row.
class EventHtmlCal : public EventHtml {
public:
    // Opens the rows up to the event's day and writes the event into the open cell.
    bool writeEvent(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData) override;
    bool beginDayBlock(std::ostream&, bool, bool) override { return false; }
    // The rows of the remaining days up to the period's end.
    void writeDayBlock(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData, const CDate& i_from) override;

    // The day's row, once per day; without i_close its events cell stays open.
    void writeDayRow(std::ostream& o_stream, const CDate& i_date, bool i_close, bool i_withWeekday,
                     bool i_withViewData);
    static void writeMonthRow(std::ostream& o_stream, int i_month, int i_year, bool i_withWeekday);

private:
    void writeDstSpan(std::ostream& o_stream, int i_type) const;
    // The rows from lastDay (or the period's start) up to i_day, i_day's left open.
    void openRowsUpTo(std::ostream& o_stream, const CDate& i_day, bool i_withWeekday, bool i_withViewData);
    std::string buildEventText() const;
    std::string buildEndText() const;

    // The days whose row was written, by their absolute day number.
    std::unordered_set<int> dayWritten;
};
