#pragma once

#include "datetime/QorDateTime.h"
#include "datetime/TimeZoneRule.h"
#include "fileformats/IcalContent.h"
#include "fileformats/IcalZoneObservances.h"
#include "settings/ImportExportTexts.h"
#include "platform/SysTime.h"

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The time zones of iCal files: the zone state that the reader, the event reader and the writer
// share (one import or export at a time, on the GUI thread), the VTIMEZONE rules, and the reading
// of DTSTART-like values into local time or UTC.

// The zones of the file read (by TZID, the first definition winning), or of the events exported.
extern std::map<std::string, TimeZoneRule> icalTimeZoneMap;
// The observances of the file's zones (by TZID, as icalTimeZoneMap), by which their times are read.
extern std::map<std::string, IcalZoneObservances> icalZoneObservances;
// Empties icalTimeZoneMap and icalZoneObservances.
void clearIcalTimeZones();
// Counts the changes of the file's zones, so that what was found of one file's zone is not taken
// as another's of the same name.
extern std::atomic<unsigned> icalZonesGeneration;
// Some value with a TZID was read.
extern bool icalUsesTzid;
// The file has a VTIMEZONE.
extern bool icalFileHasVTimezone;
// Every switch rule of the VTIMEZONEs read so far was readable.
extern bool icalVTimezoneRulesOk;
// TZIDs used by the events read that no VTIMEZONE of the file defines.
extern std::set<std::string> icalUsedTzids;
// One entry per event whose time could not be converted: its TZID names a VTIMEZONE whose zone
// cannot be converted (unsupported), or a zone that nothing defines (undefined). An entry is a short
// description, icalZoneDetailsMark and the event's DTSTART and DTEND lines.
extern std::vector<std::string> icalUnsupportedZoneEvents;
extern std::vector<std::string> icalUndefinedZoneEvents;
// Entries filed into either list by the events read.
extern int icalZoneErrorCount;
inline constexpr std::string_view icalZoneDetailsMark = icalImportTimesHeadingStr;

// A TZID as both a VTIMEZONE and an event give it, without double quotes, the blanks around it
// and a leading "/".
std::string normalizeIcalTzid(std::string_view i_tzid);
// The normalised TZID of a property's parameters; empty without one.
std::string extractIcalTzid(std::string_view i_params);

// The value of NAME=value in an RRULE, up to the next ";"; empty when the part is not there.
std::string getRRulePartValue(std::string_view i_rrule, std::string_view i_name);
// A yearly switch rule of a VTIMEZONE part (FREQ=YEARLY with BYDAY and BYMONTH) into o_rule; false
// when it cannot be read.
bool parseVTimezoneRRule(std::string_view i_rrule, SysTime& o_rule);
// The rule of a VTIMEZONE. Of its STANDARD and DAYLIGHT parts it takes those in force: of each
// kind the latest whose RRULE runs on without UNTIL or COUNT; a zone without such a pair keeps the
// one offset of its latest part. Switch rules that cannot be read clear icalVTimezoneRulesOk.
TimeZoneRule parseVTimezone(const IcalComponent& i_zone);
// Adds the zone's rule to icalTimeZoneMap, and its observances to icalZoneObservances, unless its
// TZID is there already.
void addVTimezoneToZoneMap(const IcalComponent& i_zone);
// Whether the TZID is a key of icalTimeZoneMap.
bool isIcalZoneDefined(const std::string& i_tzid);
// The standard offset of the TZID's rule in icalTimeZoneMap; 0 for a TZID not there.
int getIcalZoneStdOffsetMin(const std::string& i_tzid);
// What the event reader asks of a TZID.
struct IcalZoneFacts {
    // In icalTimeZoneMap, with the standard offset and the rule text (TimeZoneRule::getRuleStr) of its rule.
    bool isDefined = false;
    int stdOffsetMin = 0;
    std::string ruleText;
    // getUtcOffsetOfZoneName and getZoneKeyOfName of the TZID, and the summer-time class of the
    // key that getUtcOffsetOfZoneName finds.
    int tableUtcOffsetMin = 0;
    std::string zoneKey;
    int tableDstClass = 0;
};
// The facts of a TZID: of a zone of the file those found when it was added, else those found now
// into o_found. The events of a file are read on several threads: no change here while they are.
const IcalZoneFacts& findIcalZoneFacts(const std::string& i_tzid, IcalZoneFacts& o_found);
void addUsedTzid(const std::string& i_tzid);

// Reads a DATE or DATE-TIME value as the property search gives it ("20240115T093000Z",
// "VALUE=DATE:20240115", "TZID=Europe/Berlin:20240115T093000"). i_mode 1 gives local time, 0 UTC;
// a TZID is converted by the file's VTIMEZONE, else by the system's zone of that name, else by the
// program's zone tables. A value shorter than eight characters gives the null date unless
// i_keepOnShort. A value that is no date-time as it stands is read by the date at its start, with
// the time after that where it can be read ("20131009T170000T"); one without a readable date, or
// whose date or time cannot be (30 February, 25:00), gives the null date and true. o_zoneError
// is set when the TZID names no zone that could be converted: the time stays as written.
bool parseIcalDateTimeValue(std::string_view i_text, QorDateTime& o_dt, int i_mode, bool i_keepOnShort,
                            bool& o_zoneError, std::string& o_tzid);
// A DATE or DATE-TIME property text split into what it is read by.
struct IcalDateTimeText {
    // The TZID parameter as written, without its double quotes; empty without one.
    std::string_view tzidParam;
    // VALUE=DATE.
    bool isDateType = false;
    // The value without the parameters.
    std::string_view value;
};
IcalDateTimeText splitIcalDateTimeText(std::string_view i_text);
// parseIcalDateTimeValue of a text already split.
bool parseIcalDateTimeText(const IcalDateTimeText& i_text, QorDateTime& o_dt, int i_mode, bool i_keepOnShort,
                           bool& o_zoneError, std::string& o_tzid);

// Whether the rule kept of a zone of the file (icalTimeZoneMap) gives the offset that the file's
// observances give at i_zoneTime, a time in that zone; true for a TZID that no VTIMEZONE defines.
bool doesIcalZoneRuleFit(const std::string& i_tzid, const QorDateTime& i_zoneTime);

// Whether a TZID that no VTIMEZONE defines names a zone the program can convert.
bool isKnownIcalTzid(const std::string& i_tzid);

// Diagnostic listing of icalTimeZoneMap on the standard output.
void showIcalFileTimeZonesKeys();
