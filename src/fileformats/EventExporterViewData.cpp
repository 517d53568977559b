/*
 * Goes through the period one day at a time and writes the day's holiday, clock change and sun
 * time entries as iCal events. Each kind has its own switch.
 */
#include "fileformats/EventExporter.h"

#include "datetime/HolidayTable.h"
#include "fileformats/ExportState.h"
#include "fileformats/IcalViewDataEntries.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"

#include <vector>

void EventExporter::writeViewDataEvents(const CDate& i_start, const CDate& i_end, std::ostream& o_out,
                                        int i_seriesChoice, const IcalExportContext& i_context) const
{
    // A null date or an end before the start writes nothing; the loop below needs a reachable
    // i_end.
    if (i_start.isNullDate() || i_end.isNullDate() || i_end < i_start)
        return;
    HolidayTable holidays = doc != nullptr ? doc->getHolidayTable() : HolidayTable();
    std::vector<Event> entries;
    for (CDate day = i_start;; day.addDays(1)) {
        entries.clear();
        if (CfgVars::doShowHolidays) {
            holidays.ensureYear(day.getYear());
            appendHolidayEntry(entries, day, holidays);
        }
        if (CfgVars::doShowSummerTimes)
            appendSummerTimeEntry(entries, day);
        if (exportSunTimes)
            appendSunTimeEntries(entries, day);
        for (const Event& entry : entries)
            entry.writeIcalVEvent(o_out, i_seriesChoice, i_context);
        // Tested after the writing, so a period of one day still gets its pass.
        if (day == i_end)
            break;
    }
}
