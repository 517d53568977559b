/*
 * Decides whether a record can be stored and read back, and trims one from outside where that is
 * enough. holdToStoredLimits works in a fixed order: it settles the type and the change stamps,
 * then refuses a bad start or recurrence, and only then cuts the end, the count and the zone. A
 * refusal returns at once, so a refused record reports no clamps but may already have a new type
 * or new stamps.
 */
#include "event/StoredEventLimits.h"

#include "datetime/CDate.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"

namespace {

bool isStorableMoment(const CDate& i_date, const QorTime& i_time)
{
    return isStorableDate(i_date) && isStorableDayMinute(i_time.getMinutes());
}

std::string refusalOfSeries(const Event& i_event)
{
    if (!isStorableInterval(i_event.interval))
        return intervalRefusalText(intToStr(i_event.interval));
    if (i_event.ivalUnit < DATE_UNIT_ONCE || i_event.ivalUnit >= DATE_UNIT_NUM_ELEM ||
        i_event.ivalUnit == DATE_UNIT_WEEKDAY_IN_MONTH)
        return "Wiederholungseinheit nicht speicherbar";
    // Only a count that is too low refuses the series; one that is too high passes here and is cut
    // later by holdToStoredLimits.
    if (i_event.repType == WITH_END_NUM_TIMES && i_event.times < 1 && i_event.ivalUnit != DATE_UNIT_ONCE)
        return "Anzahl der Wiederholungen kleiner als 1";
    if (i_event.repType == WITH_END_UNTIL_DATE && !isStorableDate(i_event.untilDate))
        return "Wiederholungsende " + i_event.untilDate.getDateStr(4) +
               std::string(" außerhalb der Jahre 1601 bis 9999"_w1252);
    return {};
}

}  // namespace

bool isStorableDate(const CDate& i_date)
{
    return isValidCalendarDate(i_date);
}

bool isStorableDayMinute(int i_minutes)
{
    return i_minutes >= 0 && i_minutes <= storedLimits::maxDayMinute;
}

bool hasStorableTimes(const Event& i_event)
{
    return isStorableMoment(i_event.startDate, i_event.startTime) &&
           (!i_event.hasEnd || isStorableMoment(i_event.endDate, i_event.endTime));
}

bool isStorableInterval(int i_interval)
{
    return i_interval >= 1 && i_interval <= storedLimits::maxInterval;
}

std::string intervalRefusalText(std::string_view i_interval)
{
    // The piece with the umlaut-type letter goes through _w1252; the others are plain ASCII, whose
    // bytes are the same in Windows-1252.
    return "Wiederholungsintervall " + std::string(i_interval) + std::string(" außerhalb von 1 bis "_w1252) +
           intToStr(storedLimits::maxInterval);
}

std::string countCutText(std::string_view i_count)
{
    return "Anzahl " + std::string(i_count) + " auf " + intToStr(storedLimits::maxTimes) + " begrenzt";
}

StoredLimitsOutcome holdToStoredLimits(Event& io_event)
{
    StoredLimitsOutcome outcome;
    // The calendar reader takes a record without a repeat unit as a single appointment.
    if (io_event.evType == SERIAL_ETYPE && io_event.ivalUnit == DATE_UNIT_ONCE) {
        // This comes before the series checks, so the interval and the end of such a record are
        // not tested and cannot refuse it.
        io_event.evType = NORMAL_ETYPE;
        io_event.serAppType = NO_SER_APP;
    }
    // A change stamp at 24:00 or later reads back as another moment: it is no real one.
    for (QorDateTime* const stamp : {&io_event.createdDT, &io_event.lastModDT}) {
        // isStorableDayMinute lets 1440 pass as the end of a day, so a stamp at 24:00 needs its
        // own test.
        if (!isStorableDate(stamp->getDate()) || !isStorableDayMinute(stamp->getMinutes()) ||
            stamp->getMinutes() == storedLimits::maxDayMinute)
            stamp->setToNowUtc();
    }
    if (!isStorableMoment(io_event.startDate, io_event.startTime)) {
        outcome.refusal = "Beginn außerhalb der Jahre 1601 bis 9999 oder kein gültiges Datum"_w1252;
        return outcome;
    }
    if (io_event.evType == SERIAL_ETYPE)
        outcome.refusal = refusalOfSeries(io_event);
    if (outcome.isRefused())
        return outcome;

    // The calendar reader takes a record's end when it differs from the start.
    if ((io_event.hasEnd || io_event.endDiffersFromStart()) && !isStorableMoment(io_event.endDate, io_event.endTime)) {
        // Clearing hasEnd alone would not do: an end that still differs from the start would be
        // read back as one.
        io_event.endDate = io_event.startDate;
        io_event.endTime = io_event.startTime;
        io_event.hasEnd = false;
        outcome.clamps.emplace_back("ungültiges Ende weggelassen"_w1252);
    }
    if (io_event.evType == SERIAL_ETYPE && io_event.repType == WITH_END_NUM_TIMES &&
        io_event.times > storedLimits::maxTimes) {
        outcome.clamps.push_back(countCutText(intToStr(io_event.times)));
        io_event.times = storedLimits::maxTimes;
    }
    const auto isZoneTooLong = [](const std::string& i_text) { return i_text.size() > storedLimits::maxZoneTextLen; };
    if (isZoneTooLong(io_event.tzid) || isZoneTooLong(io_event.tzData)) {
        // Both go even when one is too long, as tzData is the rule for the zone in tzid. With tzid
        // empty, keepsZoneClock is false and the series steps on its own dates.
        io_event.tzid.clear();
        io_event.tzData.clear();
        outcome.clamps.emplace_back("überlange Zeitzonenangabe weggelassen"_w1252);
    }
    return outcome;
}
