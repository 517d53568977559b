/*
 * Builds the export's extra entries for one calendar day as Event objects and adds them to the
 * caller's vector. The functions for holidays, clock changes and sun times each test first whether
 * the day has something to show, and push nothing when it has not. What they push comes from
 * makeViewDataEvent, which sets times, types and UID. Entries already in the vector are not
 * touched, so the calls can come in any order.
 */
#include "fileformats/IcalViewDataEntries.h"

#include "datetime/DateAndDayOfYear.h"
#include "datetime/HolidayTable.h"
#include "datetime/SummerTimeRule.h"
#include "datetime/SunTimes.h"
#include "datetime/TimeTexts.h"
#include "fileformats/IcalTextValues.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"

namespace {

constexpr int summerTimeStartTextNum = 241;
constexpr int summerTimeEndTextNum = 242;
constexpr int usSummerTimeEndTextNum = 243;

void appendSunEntry(std::vector<Event>& io_entries, const CDate& i_day, const std::string& i_time,
                    const char* i_subject)
{
    // A day on which the sun does not rise or set gets no entry: 00:00 would be a false time.
    if (i_time == noSunTimeStr)
        return;
    io_entries.push_back(makeViewDataEvent(i_day, "sun", i_subject, timeStrToMins(i_time)));
}

}  // namespace

Event makeViewDataEvent(const CDate& i_day, std::string_view i_kind, const std::string& i_subject, int i_minute)
{
    Event entry;
    entry.startDate = i_day;
    entry.endDate = i_day;
    entry.mainType = APP_MTYPE;
    entry.evType = NORMAL_ETYPE;
    // Minute 0 is midnight and gives an entry with a time; only a negative minute means all day.
    if (i_minute < 0) {
        entry.isAllDay = true;
    } else {
        entry.hasTime = true;
        // Start and end are the same minute: the entry marks a moment and has no duration.
        entry.startTime = QorTime(i_minute);
        entry.endTime = QorTime(i_minute);
    }
    entry.text = i_subject;
    // The minute is no part of the UID: a sunrise worked out at another minute keeps its UID,
    // while a changed subject gives a new one.
    entry.uid = icalDigestUid(std::string(i_kind) + "|" + i_day.getCompactDateStr() + "|" + i_subject);
    return entry;
}

void appendHolidayEntry(std::vector<Event>& io_entries, const CDate& i_day, const HolidayTable& i_table)
{
    // The table is asked by day of the year. After February that number differs between leap years
    // and others, so a table of another year could mark the wrong day.
    const int dayOfYear = i_day.getDayOfYear();
    if (i_table.isHoliday(dayOfYear))
        io_entries.push_back(makeViewDataEvent(i_day, "holiday", i_table.getName(dayOfYear), -1));
}

void appendSummerTimeEntry(std::vector<Event>& io_entries, const CDate& i_day)
{
    const StringMgr& texts = theStringMgr();
    if (i_day.isSummerTimeStartDay()) {
        io_entries.push_back(makeViewDataEvent(i_day, "dst", texts.getStr(summerTimeStartTextNum),
                                               getSummerTimeStartSwitchMin()));
    } else if (i_day.isSummerTimeEndDay()) {
        const int textNum = CfgVars::summerTimeRegionType == USA_STRTYPE ? usSummerTimeEndTextNum : summerTimeEndTextNum;
        // At the switch time the calendar shows: in the USA the clocks go back at 02:00, not 03:00.
        io_entries.push_back(makeViewDataEvent(i_day, "dst", texts.getStr(textNum), getSummerTimeEndSwitchMin()));
    }
}

void appendSunTimeEntries(std::vector<Event>& io_entries, const CDate& i_day)
{
    const DateAndDayOfYear day(i_day, i_day.getDayOfYear());
    std::string buffer;
    appendSunEntry(io_entries, i_day, getSunriseTimeStr(buffer, day), "Sonnenaufgang");
    std::string sunsetBuffer;
    appendSunEntry(io_entries, i_day, getSunsetTimeStr(sunsetBuffer, day), "Sonnenuntergang");
}
