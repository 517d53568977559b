#pragma once

#include "datetime/CDate.h"

#include <ostream>
#include <string>
#include <string_view>

class Event;

// True while a row of the HTML calendar table is open (its events cell not yet closed).
extern bool htmlDayRowOpen;

// The base of the two table bodies of the HTML export: the event's span with its style-sheet
// class, its subject and period texts, and the spans of holidays and summer-time switch days.
// Every text from a record, the holiday table or the text store is written HTML-escaped.
class EventHtml {
public:
    // Starts the holiday and switch-day scans afresh.
    EventHtml();
    virtual ~EventHtml() = default;
    EventHtml(const EventHtml&) = delete;
    EventHtml& operator=(const EventHtml&) = delete;

    // Writes the current event; false (and nothing written) without one or for an invalid one.
    virtual bool writeEvent(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData) = 0;
    virtual bool beginDayBlock(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData) = 0;
    virtual void writeDayBlock(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData, const CDate& i_from) = 0;

    const Event* event = nullptr;
    CDate periodStart{nullDate};
    CDate periodEnd;
    CDate lastDay{nullDate};
    bool isFirstEvent = true;

protected:
    bool hasWritableEvent() const;
    bool isMultiDay() const;
    bool isContinuation() const;
    // The record's texts are written (not hidden, or hidden ones are written in full).
    bool showsDetails() const;
    void writeEventSpanOpen(std::ostream& o_stream, bool i_edge) const;
    std::string buildSubjectText() const;
    std::string buildTimeAndSubjectText() const;
    std::string buildSinceText(const CDate& i_spanStart, bool i_withWeekday, int i_yearDigits) const;
    // The period of a multi-day record: since when for a continuation (with i_sinceYearDigits), and
    // " &rArr; bis " with [weekday and] i_endText when it ends on a later day.
    std::string buildSpanInfo(bool i_withWeekday, int i_sinceYearDigits, const std::string& i_endText) const;
    // DD.MM. when the record's series lies in one year, else with i_yearDigits digits of the year.
    std::string spanDateStr(const CDate& i_date, int i_yearDigits) const;
    // The age text of a birthday that is written in full; empty otherwise.
    std::string birthdayAgeText() const;
    void writeHolidaySpan(std::ostream& o_stream, int i_dayOfYear, bool i_isLegal) const;
    void writeHolidayDateSpanOpen(std::ostream& o_stream, const CDate& i_date, bool i_isLegal) const;
    void writeDstMarkSpanOpen(std::ostream& o_stream) const;
};

// The text of a summer-time switch: 1 summer time begins, 2 it ends (by the region), else empty.
std::string dstSwitchText(int i_type);
// A stored text for the page: quotes unescaped, HTML-escaped, then every line-break mark "<br>".
std::string storedTextToHtml(std::string_view i_stored);
// Every line-break mark "_~" becomes "<br>"; any other character stays.
std::string lineBreaksToHtml(std::string_view i_text);
void writeSpanOpen(std::ostream& o_stream, std::string_view i_classes);
// Sunday, and Saturday while both count as the weekend.
bool isHtmlWeekendDay(const CDate& i_date);
