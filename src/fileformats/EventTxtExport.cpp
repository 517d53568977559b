// The lines of the plain-text export.
#include "event/Event.h"

#include "datetime/ExportScanDates.h"
#include "event/EventExportTexts.h"
#include "fileformats/ExportState.h"
#include "fileformats/TextFile.h"
#include "settings/ImportExportTexts.h"

#include <ostream>

namespace {

bool isSeriesOfAppointments(const Event& i_event)
{
    return i_event.evType == SERIAL_ETYPE && i_event.mainType == APP_MTYPE;
}

}  // namespace

// The export of all events gets four-digit years; the other export kinds get two digits.
int txtExportYearDigits()
{
    return g_exportTriggerType == ALL_EVTS_EXPTRG ? 4 : 2;
}

void Event::getTxtExportLine(std::ostream& o_stream, bool i_withWeekday) const
{
    if (i_withWeekday)
        o_stream << startDate.getWeekdayShortStr() << ", ";
    // Works on a copy, because the stored date must stay as it is: a start with year 0 is printed
    // with the current year, while the comparisons further down still use the stored startDate.
    CDate start = startDate;
    if (start.getYear() <= 0)
        start.set(start.getDay(), start.getMonth(), getCurrYear());
    o_stream << start.getDateStr(txtExportYearDigits()) << txtExportFieldSepStr;
    if (hasTime) {
        o_stream << getShownStartTime().getTimeStr();
        // The end time joins the start time only when the shown span lies on one day. An event
        // over several dates gets it behind its end date further down.
        if (isShownTimeSpanOnOneDay())
            o_stream << "-" << getShownEndTime().getTimeStr();
        o_stream << " ";
    }

    // A masked event still gives its dates and times, but with a substitute subject and without
    // location and note.
    const bool showsDetails = !isMaskedOnExport(*this);
    if (!text.empty()) {
        if (showsDetails) {
            // The stored quote escapes and line-break marks are no part of the user's text, in the subject too.
            std::string subject = plainExportText(text);
            if (mainType == BIRTH_MTYPE)
                appendBirthdayAgeText(subject);
            o_stream << subject;
        } else {
            o_stream << maskedExportSubject(*this);
        }
    }

    // With exportPeriodStart on 1 January, an event from 28 December to 3 January gets both the
    // "seit" and the "bis" part. Both dates carry four-digit years, whatever txtExportYearDigits
    // returns.
    if (startDate != endDate || yearSpanMark != 0) {
        const CDate origStart = getOrigStartDate();
        if (origStart < exportPeriodStart)
            o_stream << ", seit " << origStart.getDateStr(4);
        if (endDate > exportPeriodStart)
            o_stream << " -> bis " << endDate.getDateStr(4);
        if (hasTime)
            o_stream << " " << getShownEndTime().getTimeStr();
    }
    if (!location.empty() && showsDetails)
        o_stream << ", ORT: " << plainExportText(location);
    if (!note.empty() && showsDetails)
        o_stream << ", NOTIZ: " << plainExportText(note);
}

bool Event::writeTxtExportLine(std::ostream& o_stream, bool i_withWeekday) const
{
    getTxtExportLine(o_stream, i_withWeekday);
    o_stream << txtLineEnd;
    return true;
}

// The series text belongs behind the finished event text, so getTxtExportLine writes no line end
// and the two line methods add txtLineEnd themselves.
bool Event::getTxtExportSeriesLine(std::ostream& o_stream, bool i_withWeekday) const
{
    getTxtExportLine(o_stream, i_withWeekday);
    if (isSeriesOfAppointments(*this))
        o_stream << ", SERIENTERMIN " << getSeriesEndText() << ", " << getRepeatText();
    o_stream << txtLineEnd;
    return true;
}
