#include "fileformats/IcalVEventReader.h"

#include "fileformats/IcalProperties.h"
#include "fileformats/IcalTimeZones.h"
#include "foundation/Utf8Conv.h"

#include <string>

namespace {

constexpr std::string_view noSubjectText = "(Kein Betreff)";
constexpr std::string_view unknownZoneText = "   UNBEKANNTE ZEITZONE \"";
constexpr std::string_view notConvertedText = "\": Zeit wurde NICHT in die lokale Zeitzone umgewandelt!";

// One time of the event as the file gives it: its property value, the moment read and its zone.
struct IcalEventTime {
    std::string value;
    QorDateTime moment;
    std::string tzid;
    bool isZoneUnresolved = false;
};

// The DTSTART or DTEND line of a zone-error entry.
std::string zoneErrorDetailLine(std::string_view i_name, const IcalEventTime& i_time, std::string_view i_indent)
{
    std::string line(i_name);
    if (!i_time.tzid.empty())
        line += ";";
    line += i_time.value;
    if (i_time.isZoneUnresolved)
        line += std::string(i_indent) + std::string(unknownZoneText) + i_time.tzid + std::string(notConvertedText);
    return line + "\n";
}

void fileZoneError(const Event& i_event, const IcalEventTime& i_start, const IcalEventTime& i_end)
{
    const std::string& zone = i_start.isZoneUnresolved ? i_start.tzid : i_end.tzid;
    std::string entry = "Zeitzone \"" + zone + "\" in Event: " + i_event.getDateRangeText(1, 4) + ": " +
                        i_event.text + std::string(icalZoneDetailsMark) + "\n" +
                        zoneErrorDetailLine("DTSTART", i_start, "");
    if (!i_end.value.empty())
        entry += zoneErrorDetailLine("DTEND", i_end, "  ");
    (icalTimeZoneMap.contains(i_start.tzid) ? icalUnsupportedZoneEvents : icalUndefinedZoneEvents).push_back(entry);
    ++icalZoneErrorCount;
}

}  // namespace

bool readIcalVEvent(const IcalComponent& i_vevent, Event& o_event)
{
    IcalEventTime start;
    getIcalPropValue(i_vevent, "DTSTART", start.value);
    parseIcalDateTimeValue(start.value, start.moment, 1, true, start.isZoneUnresolved, start.tzid);
    if (!start.tzid.empty() && !icalTimeZoneMap.contains(start.tzid))
        addUsedTzid(start.tzid);
    o_event.startDate = start.moment.getDate();
    o_event.serStartDate = o_event.startDate;
    o_event.startTime = start.moment.getTime();
    o_event.hasTime = start.moment.getHasTime();

    IcalEventTime end;
    getIcalPropValue(i_vevent, "DTEND", end.value);
    parseIcalDateTimeValue(end.value, end.moment, 1, false, end.isZoneUnresolved, end.tzid);
    if (end.moment.getDate().getDay() == 0) {
        o_event.endDate = o_event.startDate;
        o_event.endTime = o_event.startTime;
        o_event.hasEnd = false;
    } else {
        o_event.endDate = end.moment.getDate();
        o_event.endTime = end.moment.getTime();
        o_event.hasEnd = o_event.endTime != o_event.startTime || o_event.endDate != o_event.startDate;
    }

    std::string summary;
    o_event.text = utf8ToCp1252(cleanIcalTextValue(getIcalPropValue(i_vevent, "SUMMARY", summary)));
    if (o_event.text.empty())
        o_event.text = noSubjectText;
    o_event.evType = NORMAL_ETYPE;
    o_event.mainType = APP_MTYPE;

    if (start.isZoneUnresolved || end.isZoneUnresolved)
        fileZoneError(o_event, start, end);
    return !start.tzid.empty() || !end.tzid.empty();
}
