/*
 * Builds events for the iCal export tests, writes them to a real file through IcalFile and takes
 * the result apart again. A test hands records to the fixture, which exports them to a temporary
 * directory and returns the bytes; these are unfolded into logical lines and cut into VEVENT
 * blocks for comparison. Two further helpers run an outside reader on a file, one based on libical
 * and one a Python script, and fieldsLine builds the line such a reader should print. The export
 * reads global settings and a global map of zones, so the fixture sets them before a test and puts
 * them back after it.
 */
#pragma once

#include "IcalTestSupport.h"
#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/ScopedTimeZone.h"
#include "datetime/ZoneMapLookup.h"
#include "datetime/ZoneRuleTexts.h"
#include "event/EventTestSupport.h"
#include "fileformats/ExportState.h"
#include "fileformats/ImportNotices.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/EventStoreState.h"
#include "store/ExportTimeZones.h"

#include <algorithm>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// Works on its own copy, so the caller's lines keep their order; two lists compare equal after
// this whatever order their entries came in.
inline Lines sorted(Lines i_lines)
{
    std::sort(i_lines.begin(), i_lines.end());
    return i_lines;
}

// The output lines of the libical reader.
inline Lines readWithLibical(const std::filesystem::path& i_file)
{
    return runCommandLines(std::string("'") + ZANDREL_LIBICAL_READER + "' '" + i_file.string() + "'",
                           "the libical reader refused the file");
}

inline Lines readWithPython(const std::filesystem::path& i_file)
{
    return runTestScript("ical_export_fields.py", {i_file.string()});
}

// One line of the readers: the fields as a JSON array.
inline std::string fieldsLine(const std::string& i_start, const std::string& i_end, const std::string& i_summary,
                       const std::string& i_rrule = "", const std::string& i_triggers = "")
{
    // fieldsLine("a", "b", "c") gives ["a", "b", "c", "", ""]: fields left out stay in the array
    // as empty strings, so the positions are fixed. Quote, backslash and line feed are escaped,
    // other bytes pass unchanged.
    std::string line = "[";
    for (const std::string* field : {&i_start, &i_end, &i_summary, &i_rrule, &i_triggers}) {
        line += "\"";
        for (const char c : *field) {
            if (c == '"' || c == '\\')
                line += '\\';
            line += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        // The last field is recognised by its address, not its text, so an earlier field with the
        // same content does not close the array too soon.
        line += field == &i_triggers ? "\"]" : "\", ";
    }
    return line;
}

// The logical lines of an iCal text: CR LF line ends, folded lines joined.
inline std::vector<std::string> icalLogicalLines(const std::string& i_text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A bare LF does not end a line here, and text after the last CR LF is dropped, so a missing
    // line end at the end of the file shows up as a missing line.
    for (std::size_t end = i_text.find("\r\n"); end != std::string::npos; end = i_text.find("\r\n", start)) {
        const std::string line = i_text.substr(start, end - start);
        // A leading space marks a continuation, and that one space is removed on joining. On the
        // very first line there is nothing to join to, so it is kept as it stands.
        if (!line.empty() && line[0] == ' ' && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// The rule text of an imported zone "Osteuropa", an hour ahead of Central European time.
inline std::string eastEuropeRuleText()
{
    TimeZoneRule rule;
    rule.tzidStr = "Osteuropa";
    // Both dates are the last Sunday of their month in 2024 and must agree with the yearly rules
    // below, where month 10, weekday 0, week 5, hour 4 names the same change. The offsets are
    // minutes east of UTC: 120 in winter, 180 in summer.
    rule.stdDtStart = QorDateTime(CDate(27, 10, 2024), QorTime(4, 0), 0);
    rule.dlDtStart = QorDateTime(CDate(31, 3, 2024), QorTime(3, 0), 0);
    rule.stdTzOffsetMin = 120;
    rule.dlTzOffsetMin = 180;
    rule.hasTimeZoneSummerTime = true;
    rule.rruleStd = SysTime{0, 10, 0, 5, 4, 0, 0, 0};
    rule.rruleDl = SysTime{0, 3, 0, 5, 3, 0, 0, 0};
    return rule.getRuleStr();
}

// Changes a copy, so one event can serve with and without a reminder. The lead time is the number
// times the unit: 2 with PRESPAN_UNIT_WEEK is exported as TRIGGER:-P14D.
inline Event withReminder(Event i_event, int i_prespan, PRESPAN_UNIT i_unit)
{
    i_event.doShowAlarm = true;
    i_event.alarmPrespan = i_prespan;
    i_event.prespanUnit = i_unit;
    return i_event;
}

// The zone of an event as the export collects it from the stored events (the readers' test takes
// the collection itself).
inline void addExportZoneOf(const Event& i_event)
{
    const std::string name = lookupTimeZoneMapValue(i_event.tzid);
    TimeZoneRule rule;
    rule.setFromRuleStr(name.empty() ? i_event.tzid : name, i_event.tzData, getRuleStrYear(i_event.tzData));
    // Summer time counts only if the rule has a month for its start and the two offsets differ;
    // for "Osteuropa" that is month 3 and 180 against 120.
    rule.hasTimeZoneSummerTime = rule.rruleDl.wMonth != 0 && rule.dlTzOffsetMin != rule.stdTzOffsetMin;
    // The key is the event's own tzid, not the name looked up above. emplace leaves an existing
    // entry alone, so the first event of a zone decides its rule.
    exportTimeZones.emplace(i_event.tzid, rule);
}

// The export's settings and shared state at their defaults for the tests, put back afterwards.
class IcalExportSettings {
public:
    // The members below are initialised before this body runs, so they hold the values found on
    // entry, not the defaults set here.
    IcalExportSettings()
    {
        CfgVars::icalExpTimeFmt = 1;
        CfgVars::icalDoAlwaysExpStdTz = false;
        CfgVars::doIcalExportExtUidAsUid = false;
        CfgVars::doAppendBirthdayStrOnExportAll = true;
        CfgVars::doExportEvtsWithoutTimeAsWholeDay = true;
        CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = false;
        CfgVars::addEndTimeNum = 1;
        CfgVars::addEndTimeUnit = 1;
        CfgVars::summerTimeRegionType = 1;
        doWriteHiddenEventsInFull = 1;
        exportFileDialogOpen = false;
        exportTimeZones.clear();
        clearImportNotices();
        // A fixed product line lets a test compare the file's frame byte for byte.
        icalProdIdLine = "PRODID:-//zandrel.test//NONSGML Zandrel 1.0//DE";
    }
    ~IcalExportSettings()
    {
        // This flag is not among the saved values, so it goes back to 1 here, whatever a test made
        // of it.
        doWriteHiddenEventsInFull = 1;
        clearImportNotices();
    }
    IcalExportSettings(const IcalExportSettings&) = delete;
    IcalExportSettings& operator=(const IcalExportSettings&) = delete;

private:
    // Also holds values the constructor does not set, such as doShowHolidays and
    // doNotExportReminders, so a test may change them freely. The types must stand in the order of
    // the variables.
    RestoreOnExit<int, bool, bool, bool, bool, bool, int, int, int, bool, bool, bool, bool>
        settings{CfgVars::icalExpTimeFmt,
                 CfgVars::icalDoAlwaysExpStdTz,
                 CfgVars::doIcalExportExtUidAsUid,
                 CfgVars::doAppendBirthdayStrOnExportAll,
                 CfgVars::doExportEvtsWithoutTimeAsWholeDay,
                 CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport,
                 CfgVars::addEndTimeNum,
                 CfgVars::addEndTimeUnit,
                 CfgVars::summerTimeRegionType,
                 CfgVars::doShowHolidays,
                 CfgVars::doShowSummerTimes,
                 exportFileDialogOpen,
                 doNotExportReminders};
    RestoreOnExit<std::map<std::string, TimeZoneRule>, bool, std::string> exportState{exportTimeZones, exportSunTimes,
                                                                                    icalProdIdLine};
};

// The lines of the VEVENTs, each from BEGIN to END.
inline std::vector<std::vector<std::string>> vevents(const std::vector<std::string>& i_lines)
{
    std::vector<std::vector<std::string>> blocks;
    bool inside = false;
    for (const std::string& line : i_lines) {
        // Lines outside a VEVENT, such as the calendar head or a VTIMEZONE, are dropped, while a
        // nested VALARM stays in its block. The END line is stored before the flag falls.
        if (line == "BEGIN:VEVENT") {
            blocks.emplace_back();
            inside = true;
        }
        if (inside)
            blocks.back().push_back(line);
        if (line == "END:VEVENT")
            inside = false;
    }
    return blocks;
}

// Local time is Central European, the clock stands at 5 March 2026, 9:30:15 local (8:30:15 UTC).
class IcalExportTest : public ::testing::Test {
protected:
    // The bytes of an iCal file with the records, written in the series mode.
    std::string exportText(const std::vector<Event>& i_records, int i_seriesMode = 2)
    {
        const std::filesystem::path path = dir / "export.ics";
        IcalFile file(path.string(), OUT_FDIR, false);
        // The order matters: options before the header, then the records, the trailer and the
        // close, and only then is the file read back. Mode 2 writes a series whole with its rule,
        // mode 1 writes its occurrences singly.
        file.setFileOptions(1, ICAL_EXPTYPE, i_seriesMode, false, false);
        file.writeHeader(static_cast<int>(i_records.size()), false);
        for (const Event& record : i_records)
            file.writeEvent(record);
        file.writeTrailer(static_cast<int>(i_records.size()));
        EXPECT_TRUE(file.closeFile());
        return readFileBytes(path);
    }

    std::vector<std::string> exportLines(const std::vector<Event>& i_records, int i_seriesMode = 2)
    {
        return icalLogicalLines(exportText(i_records, i_seriesMode));
    }

    // Members are built in this order and torn down in reverse: the zone is set before the state
    // below is built, and the clock exists before it is installed.
    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState icalState;
    ScopedTempDir dir;
    FakeClock clock{2026, 3, 5, 9, 30, 15};
    platform::ScopedClock installedClock{clock};
    IcalExportSettings exportSettings;
};
