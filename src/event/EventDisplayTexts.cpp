/*
 * Builds the German texts that show an event to the user: its date range, an occurrence of a
 * series, the start time in an imported zone and lines for lists and reports. The Event members
 * only read the record and return a new string. They first settle which start and end date apply
 * and then ask for the times shown on those dates, because the clock reading may depend on the
 * day. The small helpers at the top decide how many year digits appear and how long a zone name
 * may get. The functions at the end turn enum values into their names.
 */
#include "event/Event.h"
#include "event/EventDisplayTexts.h"

#include "datetime/ZoneConversions.h"
#include "datetime/ZoneMapLookup.h"
#include "datetime/ZoneNameMaps.h"
#include "event/EventTimes.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/StandIns.h"
#include "settings/CfgVars.h"

namespace {

// "Do, " of a date.
std::string weekdayPrefix(const CDate& i_date)
{
    return i_date.getWeekdayShortStr() + ", ";
}

// The year digits of the start date of a range text by year form: 0 none, 4 all, 2 the last two.
int getStartYearDigits(int i_yearForm, bool i_isMultiDay, bool i_yearsDiffer)
{
    // Form 2 writes the year once where it can: a range within 2025 has it at the end only, while
    // 2024 to 2025 has it on both sides. Form 1 writes it only if the two years differ, so a
    // single day never shows it.
    switch (i_yearForm) {
    case 0:
        return 0;
    case 1:
        return i_isMultiDay && i_yearsDiffer ? 4 : 0;
    case 2:
        return i_isMultiDay && !i_yearsDiffer ? 0 : 4;
    case 3:
        return 4;
    case 4:
        return 2;
    default:
        return i_isMultiDay ? 0 : 4;
    }
}

// Pairs with getStartYearDigits and is asked only for ranges of several days, so it needs no flag
// for that. Both must be changed together, or a range may lose its year or show it twice.
int getEndYearDigits(int i_yearForm, bool i_yearsDiffer)
{
    switch (i_yearForm) {
    case 1:
        return i_yearsDiffer ? 4 : 0;
    case 2:
    case 3:
        return 4;
    case 4:
        return 2;
    default:
        return 0;
    }
}

// A zone name as the imported-zone text shows it: without points unless it abbreviates, and at
// most 35 characters.
std::string shortZoneName(std::string i_name)
{
    stripDotsUnlessAbbreviated(i_name);
    // The cut leaves room for the three points: 32 + 3 = 35. A name of exactly 35 stays whole.
    if (i_name.size() > 35)
        i_name = std::string(headOfWholeChars(i_name, 32)) + "...";
    return i_name;
}

// The names must come in the order of the values 0 and 1; nothing here checks them against the
// enumerators. Negative values get the third text too.
std::string enumName(int i_value, const char* i_zero, const char* i_one, const char* i_other)
{
    return i_value == 0 ? i_zero : (i_value == 1 ? i_one : i_other);
}

}  // namespace

std::string getBirthdayOrdinalText(int i_birthYear, int i_year)
{
    // This test has to come before the subtraction: a birth year of 0 would otherwise give an age
    // of 2025 in the year 2025. With 1990 the result is ": 35. Geburtstag".
    if (i_birthYear <= 0)
        return ": ";
    const int age = i_year - i_birthYear;
    if (age < 0)
        return {};
    if (age == 0)
        return ": Geburt";
    return ": " + intToStr(age) + ". Geburtstag";
}

std::string Event::getDateRangeText(int i_which, int i_yearForm) const
{
    // With i_which 0, or any value besides 1 and 2, the range runs from the start of the series to
    // the end date of this record.
    CDate first = serStartDate;
    CDate last = endDate;
    if (i_which == 1) {
        first = startDate;
    } else if (i_which == 2) {
        first = selSubEventDate;
        // Copied before the days are added, so first stays on the selected date: a span of 2 days
        // from the 3rd gives the 3rd to the 5th.
        last = first;
        last.addDays(getSpanDays());
    }
    // A piece of an event that began before the period shows the whole event.
    if (yearSpanMark == 2 || yearSpanMark == 3) {
        // Counts back from the end and so replaces the start chosen above, while last stays. An
        // element copy uses the span of the series, any other record the distance between its own
        // dates: 3 days back from the 10th gives the 7th.
        first = last;
        first.subDays(isElemCopy == 1 ? getSpanDays() : startDate.getDayDiffToDate(endDate));
    }

    const bool isMultiDay = recSpansSeveralDays();
    const bool yearsDiffer = first.getYear() != last.getYear();
    std::string text = weekdayPrefix(first) + first.getDateStr(getStartYearDigits(i_yearForm, isMultiDay, yearsDiffer));
    // Both times belong to the final dates, so they must be read after first and last have been
    // corrected above.
    const std::string shownStart = getShownStartTimeOn(first).getTimeStr();
    const std::string shownEnd = getShownEndTimeOn(last).getTimeStr();
    if (hasTime) {
        text += " " + shownStart;
        // The end time follows directly only for a record of one day, and two equal readings are
        // written once. For several days it stands behind the end date instead.
        if (startDate == endDate && shownStart != shownEnd && getSpanStartDate() >= startDate)
            text += "-" + shownEnd;
    }
    if (isMultiDay) {
        text += " - " + weekdayPrefix(last) + last.getDateStr(getEndYearDigits(i_yearForm, yearsDiffer));
        if (hasTime)
            text += " " + shownEnd;
    }
    return text;
}

std::string Event::getSeriesInfoText(int i_which, bool i_longLabels) const
{
    // An event that is neither a birthday nor a series appointment keeps the single blank as its
    // label.
    std::string startLabel = " ";
    std::string selectedLabel = " ";
    if (isBirthday()) {
        startLabel = " Tag der Geburt:  ";
        selectedLabel = " Ausgew. Teiltermin:  ";
    } else if (isSerialAppointment()) {
        startLabel = i_longLabels ? " Start der Serie:  " : " Start der Serie: ";
        selectedLabel = i_longLabels ? " Ausgew. Teiltermin:  " : " Ausgew. Teilterm: ";
    }

    // The occurrence as the calendar shows it: a series kept in another zone on the computer's clock.
    QorDateTime start;
    QorDateTime end;
    std::string text;
    if (i_which == 1) {
        // Fills both start and end, already as clock readings; the other branch has to convert its
        // two values itself.
        getSelOccurrenceOnClock(start, end);
        text = selectedLabel;
        // The ordinal is the distance in years from the start of the series: born 1990, occurrence
        // in 2025, gives "35. Geburtstag am ". In the birth year it is left out.
        if (isBirthday() && start.getDate().getYear() != serStartDate.getYear())
            text += intToStr(start.getDate().getYear() - serStartDate.getYear()) + ". Geburtstag am ";
    } else {
        start = getClockReadingOf(getOccurrenceStart(serStartDate));
        end = getClockReadingOf(getOccurrenceEnd(serStartDate, endDate));
        text = startLabel;
    }
    // The dates are taken after the conversion to the clock, so the comparison below tells whether
    // the shown occurrence, not the stored one, lies on one day.
    const CDate first = start.getDate();
    const CDate last = end.getDate();
    text += weekdayPrefix(first) + first.getDateStr(4);
    const std::string shownStart = start.getTime().getTimeStr();
    const std::string shownEnd = end.getTime().getTimeStr();
    if (hasTime)
        text += " " + shownStart;
    if (last == first) {
        // A zone may move an occurrence of a series that spans midnight onto one day.
        const bool isOneDayRecord = startDate == endDate && getSpanDays() == 0;
        if (hasTime && shownStart != shownEnd && (isOneDayRecord || zoneSeriesOf() != nullptr))
            text += "-" + shownEnd;
    } else {
        text += " - " + weekdayPrefix(last) + last.getDateStr(4);
        if (hasTime)
            text += " " + shownEnd;
    }
    return text;
}

std::string Event::getImportedTimeZoneText() const
{
    if (tzid.empty() && tzData.empty())
        return {};
    // The zone's clock by the same zone data the stored time was read in by.
    const QorDateTime start = getDateTimeInOrigZone(*this, false);
    // A null date means there is no start in the zone to report, so the whole text is dropped.
    if (start.getDate().isNullDate())
        return {};

    std::string text = "Importiertes Event: Startzeit " + start.getTime().getTimeStr() + " Uhr ";
    // The day is named only if the zone has another date than the record, as when a start stored
    // on the 5th is still late on the 4th there.
    if (start.getDate() != startDate)
        text += "am " + weekdayPrefix(start.getDate()) + start.getDate().getDateStr(0) + " ";
    text += std::string("in der ursprüngl. Zeitzone \""_w1252);
    if (!tzid.empty()) {
        // An id the map doesn't know is shown as it stands. The helper shortens its own copy, so
        // tzid keeps its full value.
        const std::string displayName = lookupTimeZoneMapValue(tzid);
        text += shortZoneName(displayName.empty() ? tzid : displayName) + "\"";
    }
    return text;
}

std::string Event::getEndDateSuffix() const
{
    // Starts with a blank because it is meant to follow another text. The year has two digits, and
    // the end time needs both the setting and a record with a time.
    std::string text = " (bis " + endDate.getDateStr(2);
    if (CfgVars::doAppendEndTimeText && hasTime)
        text += ", " + getShownEndTime().getTimeStr();
    return text + ")";
}

std::string Event::getReportLine() const
{
    // A birthday gets the plain word without an age here, unlike in getSeriesInfoText.
    std::string line = startDate.getDateStr(4) + " ";
    if (hasTime)
        line += getShownStartTime().getTimeStr() + " ";
    line += text;
    if (isBirthday())
        line += ": Geburtstag";
    return line;
}

std::string Event::getKindName() const
{
    // The tests run in this order and the first match wins, so a birthday is never listed under
    // the series even if it repeats.
    if (isBirthday())
        return "Geburtstage";
    if (evType == NORMAL_ETYPE && mainType == APP_MTYPE)
        return "Normale Termine";
    if (isSerialAppointment())
        return "Serientermine";
    return "???";
}

std::string nextEvtTypeToStr(int i_value)
{
    return enumName(i_value, "NEXT_ON_SAME_DAY_TOO", "NEXT_IN_FUTURE_ONLY", "UNKNOWN NEXT_EVT_TYPE");
}

std::string prevEvtTypeToStr(int i_value)
{
    return enumName(i_value, "PREV_ON_SAME_DAY_TOO", "PREV_IN_PAST_ONLY", "UNKNOWN PREV_EVT_TYPE");
}

std::string periodLimitTypeToStr(int i_value)
{
    return enumName(i_value, "PLT_LIMIT_TO_ACT_PERIOD", "PLT_NO_LIMIT_TO_ACT_PERIOD", "UNKNOWN PERIOD_LIMIT_TYPE");
}

std::string evTypeToStr(int i_value)
{
    return enumName(i_value, "NORMAL_ETYPE", "SERIAL_ETYPE", "INVALID_ETYPE");
}
