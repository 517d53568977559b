/*
 * Turns an imported event and the gathered import notices into short strings, so that a test can
 * compare a whole result with one literal. The event line depends only on the event passed in,
 * while the notice line reads shared lists and so covers everything gathered since they were last
 * cleared.
 */
#pragma once

#include "event/Event.h"
#include "fileformats/ImportNotices.h"

#include <sstream>
#include <string>
#include <utility>

// The fields the iCal import sets, in one line: "10.03.2025 09:30 - 10.03.2025 11:00 serie 2/1 x5
// r1 alarm 15/0" (unit, interval, count, end type; lead time and unit).
inline std::string describeImportedEvent(const Event& i_event)
{
    std::ostringstream out;
    out << i_event.startDate.getDateStr(4);
    if (i_event.hasTime)
        out << " " << i_event.startTime.getTimeStr();
    // The clock time follows the date only with hasTime, so a whole-day span reads "10.03.2025 -
    // 15.03.2025 ganztags".
    if (i_event.hasEnd)
        out << " - " << i_event.endDate.getDateStr(4) << (i_event.hasTime ? " " + i_event.endTime.getTimeStr() : "");
    if (i_event.isAllDay)
        out << " ganztags";
    // The count is written whatever the end type, as in "serie 2/1 x1 r0"; only an until date adds
    // "bis".
    if (i_event.evType == SERIAL_ETYPE)
        out << " serie " << i_event.ivalUnit << "/" << i_event.interval << " x" << i_event.times << " r" << i_event.repType
            << (i_event.repType == WITH_END_UNTIL_DATE ? " bis " + i_event.untilDate.getDateStr(4) : "");
    if (i_event.mainType == BIRTH_MTYPE)
        out << " geburtstag";
    if (i_event.isHidden)
        out << " privat";
    if (i_event.doShowAlarm)
        out << " alarm " << i_event.alarmPrespan << "/" << i_event.prespanUnit;
    return out.str();
}

// The counts of the import's notice kinds, those above 0: "erste=1 regel=2".
inline std::string importNoticeCounts()
{
    std::string counts;
    // This order is the order in the result, whichever notice came first.
    const std::pair<ImportNoticeKind, std::string_view> kinds[] = {
        {ImportNoticeKind::leadTimeConverted, "vorlauf"},   {ImportNoticeKind::firstReminderOnly, "erste"},
        {ImportNoticeKind::emailReminder, "email"},         {ImportNoticeKind::absoluteReminder, "absolut"},
        {ImportNoticeKind::recurrenceIncomplete, "regel"},  {ImportNoticeKind::eventLeftOut, "ausgelassen"},
        {ImportNoticeKind::fieldDropped, "unlesbar"},       {ImportNoticeKind::charactersReplaced, "zeichen"}};
    for (const auto& [kind, name] : kinds) {
        // A kind without notices leaves no trace, so an empty result means that none of these
        // kinds has any.
        if (const int count = getImportNotices(kind).count; count > 0)
            counts += (counts.empty() ? "" : " ") + std::string(name) + "=" + std::to_string(count);
    }
    return counts;
}
