// The texts of the main page's date-change line: where a moved event now lies.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "event/ZoneOccurrenceMoves.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

#include <QDate>
#include <QDateEdit>

namespace {

std::string weekdayAndDate(const CDate& i_date)
{
    return i_date.getWeekdayShortStr() + ", " + i_date.getDateStr(4);
}

// The event lies on one day: no end, or the end on the start day without a year-span mark.
bool liesOnOneDay(const Event& i_event)
{
    return !i_event.hasEnd || (i_event.endDate == i_event.startDate && i_event.yearSpanMark == 0);
}

// The first and the last day of the chosen occurrence, the year of the first left out when both
// lie in the same year.
std::string spanText(const CDate& i_first, const CDate& i_last)
{
    std::string text = weekdayAndDate(i_first);
    if (i_first.getYear() == i_last.getYear())
        text.resize(text.size() - 4);
    return text + " - " + weekdayAndDate(i_last);
}

constexpr std::string_view nowOneDayText = " (nur noch 1-tägig)"_w1252;

}  // namespace

void EventInputPage::updateDatesChangedFlag()
{
    const Event& event = dialogEvent;
    datesDifferFromLoaded = event.startDate != loadedEvent.startDate ||
                            (event.hasEnd && event.endDate != loadedEvent.endDate);
}

std::string EventInputPage::buildNormalDateText(bool i_nowOneDay) const
{
    const Event& event = dialogEvent;
    std::string text;
    if (datesDifferFromLoaded) {
        CDate first;
        CDate last;
        event.getSelSubEventSpan(first, last);
        text = std::string("Das Datum ändert sich auf:\n"_w1252);
        if (!liesOnOneDay(event))
            text += spanText(first, last);
        else
            text += weekdayAndDate(first) + (i_nowOneDay ? std::string(nowOneDayText) : std::string());
        text += "\n";
    }
    return text + getAgeOrYearsText(event);
}

std::string EventInputPage::buildSeriesDateText(bool i_nowOneDay) const
{
    const Event& event = dialogEvent;
    std::string text;
    if (datesDifferFromLoaded)
        text = std::string(selPartEventIsSeriesStart ? "Der Serienstart" : "Das Teiltermin-Datum") +
               std::string(" ändert sich auf:\n"_w1252);
    else
        text = selPartEventIsSeriesStart ? "Serienstart: " : "Teiltermin: ";
    CDate first;
    CDate last;
    event.getSelSubEventSpanOnExistingDays(first, last);
    // A zone moves the occurrence's start and end: it lies on the days the calendar shows it on.
    const bool isOneDay = keepsZoneClock(event) ? first == last : liesOnOneDay(event);
    if (!isOneDay)
        text += spanText(first, last);
    else
        text += weekdayAndDate(first) + (i_nowOneDay ? std::string(nowOneDayText) : std::string());
    text += "\n" + getAgeOrYearsText(event);
    if (CfgVars::doPlaceMonthlySerEvtOnLastOfMon && event.ivalUnit == DATE_UNIT_MONTH &&
        first.getNumDaysInMonth() < event.startDate.getDay())
        text += "\nVorverlegt auf den " + intToStr(first.getDay()) + ". des Monats";
    return text;
}

std::string EventInputPage::buildBirthdayDateText()
{
    Event& event = dialogEvent;
    if (isCtrlChecked(EIP_DIRECT_INPUT_CHECK_CTRLID)) {
        event.serStartDate = CDate(getItemInt(EIP_START_DAY_CTRLID), getItemInt(EIP_START_MONTH_CTRLID),
                                   getItemInt(EIP_START_YEAR_CTRLID));
    } else {
        const QDate picked = startDatePicker->date();
        event.serStartDate = CDate(picked.day(), picked.month(), picked.year());
    }
    const CDate& selected = event.selSubEventDate;
    const int birthYear = event.serStartDate.getYear();
    std::string text = datesDifferFromLoaded ? "Der " : "";
    if (birthYear == selected.getYear()) {
        text += "Tag der Geburt";
        text += datesDifferFromLoaded ? " ändert sich auf:\n"_w1252 : ", ";
    } else {
        text += intToStr(selected.getYear() - birthYear) + ". Geburtstag";
        text += datesDifferFromLoaded ? " ändert sich auf:\n"_w1252 : ": ";
    }
    return text + weekdayAndDate(withinItsMonth(selected)) + "\n" + getAgeOrYearsText(event);
}
