// The writing side of IcalFile: the calendar's frame and its VTIMEZONE blocks.

#include "fileformats/IcalFile.h"

#include "datetime/SystemZoneBlocks.h"
#include "event/Event.h"
#include "fileformats/IcalTextValues.h"
#include "foundation/Utf8Conv.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/ExportTimeZones.h"

#include <algorithm>
#include <climits>
#include <ostream>

namespace {

constexpr std::string_view tzidPrefix = "TZID:";

// A VTIMEZONE text of the zone rules ("\n" line ends) with CR LF line ends and its TZID written
// as the TEXT value that the TZID parameters of the times name.
void writeVTimezoneText(std::ostream& o_out, const std::string& i_text)
{
    std::size_t start = 0;
    while (start < i_text.size()) {
        std::size_t end = i_text.find('\n', start);
        if (end == std::string::npos)
            end = i_text.size();
        const std::string_view line = std::string_view(i_text).substr(start, end - start);
        if (line.starts_with(tzidPrefix))
            writeIcalLine(o_out, std::string(tzidPrefix) + icalTextValue(line.substr(tzidPrefix.size())));
        else
            writeIcalLine(o_out, std::string(line));
        start = end + 1;
    }
}

// The year of the earliest event of the calendar; INT_MAX without events.
int earliestEventYear()
{
    int year = INT_MAX;
    for (int idx = 0; idx <= lastNormEvtIdx; ++idx)
        year = std::min(year, normEvtArray[idx].startDate.getYear());
    for (int idx = 0; idx <= lastSerEvtIdx; ++idx)
        year = std::min(year, serEvtArray[idx].startDate.getYear());
    return year;
}

}  // namespace

void IcalFile::writeZoneBlock(std::ostream& o_out, const TimeZoneRule& i_rule)
{
    if (!exportContext.zoneBlockNames.insert(i_rule.tzidStr).second)
        return;
    // Readers apply nothing before a zone's first onset: it lies before every event, the
    // switches of the year before the earliest one.
    const int earliestYear = earliestEventYear();
    const int firstYear = earliestYear == INT_MAX ? i_rule.getFirstRuleYear()
                                                  : std::clamp(earliestYear - 1, 1601, i_rule.getFirstRuleYear());
    writeVTimezoneText(o_out, i_rule.getVTimezoneStrFrom(firstYear));
}

void IcalFile::writeHeader(int, bool)
{
    exportContext = takeIcalExportContext();
    exportContext.writesSeriesInLocalZone = exportContext.timeFormat != 0 && seriesWriteMode != 1;
    body.str({});
    std::ostream& out = EventFile::getStream();
    writeIcalLine(out, "BEGIN:VCALENDAR");
    writeIcalLine(out, cp1252ToUtf8Plain(icalProdIdLine));
    writeIcalLine(out, "VERSION:2.0");
    writeIcalLine(out, "CALSCALE:GREGORIAN");
    // The zone of the local times when the setting asks for it; else only once a time names it
    // (writeTrailer).
    if (CfgVars::icalDoAlwaysExpStdTz)
        writeZoneBlock(out, exportContext.localZone);
    if (curDocBase != nullptr)
        curDocBase->collectTimeZonesForExport();
    // Dated from the rule's first year, not from the year it was imported in: a reader takes the
    // zone's offsets for times before the first onset from nothing.
    for (const auto& [tzid, rule] : exportTimeZones)
        writeZoneBlock(body, rule);
}

bool IcalFile::writeEvent(const Event& i_event)
{
    return i_event.writeIcalVEvent(getStream(), seriesWriteMode == 1 ? 1 : 2, exportContext);
}

void IcalFile::writeTrailer(int)
{
    std::ostream& out = EventFile::getStream();
    if (exportContext.hasNamedLocalZone)
        writeZoneBlock(out, exportContext.localZone);
    for (const auto& [tzid, zone] : exportContext.systemZones) {
        // The writer named the zone only once it knew the system had its rule.
        if (const std::optional<std::string> text =
                systemZoneVTimezoneText(zone.zoneName, tzid, zone.firstYear, zone.lastYear))
            writeVTimezoneText(out, *text);
    }
    out << body.view();
    body.str({});
    writeIcalLine(out, "END:VCALENDAR");
}

std::ostream& IcalFile::getStream()
{
    return body;
}

const IcalExportContext* icalExportContextOf(const EventFile& i_writer)
{
    const auto* icalFile = dynamic_cast<const IcalFile*>(&i_writer);
    return icalFile != nullptr ? &icalFile->getExportContext() : nullptr;
}
