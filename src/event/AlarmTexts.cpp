/*
 * Builds the German texts of an alarm: the reminder itself, the notice why its event is not
 * visible, the note on when the lead time was computed, the title and the button labels. The
 * current time comes in as a parameter, so texts built with the same value agree with each other.
 * The view settings in CfgVars are only read. The helpers return fragments that bring their own
 * blanks, commas and line breaks, so changing one means looking at its neighbours in the finished
 * text.
 */
#include "event/AlarmTexts.h"

#include "datetime/DateNames.h"
#include "datetime/DateSpans.h"
#include "datetime/DayMinutes.h"
#include "datetime/QorDateTime.h"
#include "datetime/ZoneConversions.h"
#include "event/Event.h"
#include "event/DayOnExistingDays.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"

namespace {

constexpr int halfDayMinutes = 720;
constexpr int birthdayWordTextNum = 214;
constexpr int highDpiLimit = 108;

// A stored text as shown: quotes unescaped, line-break marks as line breaks.
std::string shownText(const std::string& i_stored)
{
    std::string text = unescapeDoubleQuotes(i_stored);
    replaceLineBreakMarks(text, "\r\n");
    return text;
}

// Works only for words whose plural adds an "n", such as Stunde and Minute. The word brings its
// own leading blank: 2 and " Stunde" give "2 Stunden".
std::string plural(int i_count, const char* i_word)
{
    return std::to_string(i_count) + i_word + (i_count > 1 ? "n" : "");
}

// ", in 1 Stunde und 30 Minuten" or ", vor 5 Minuten" or " und JETZT": the distance from now to
// the start, i_minutesAhead.
std::string distanceFromNow(int i_minutesAhead)
{
    // 90 minutes ahead become 1 hour and 30 minutes with a direction above 0. At 0 both parts are
    // 0, so only " und JETZT" remains.
    const HourMinSpan span = calcHourMinSpan(0, i_minutesAhead);
    std::string text;
    if (span.direction > 0)
        text = ", in ";
    else if (span.direction < 0)
        text = ", vor ";
    else
        text = " und JETZT";
    if (span.hours > 0)
        text += plural(span.hours, " Stunde");
    if (span.hours > 0 && span.minutes > 0)
        text += " und ";
    if (span.minutes > 0)
        text += plural(span.minutes, " Minute");
    return text;
}

// The start lies within twelve hours of now, on today, tomorrow or yesterday.
bool isNearStart(int i_dayOffset, int i_startMinutes, int i_nowMinutes)
{
    // On the same day the distance is told however many hours it is; the limit of twelve hours
    // applies only across midnight.
    if (i_dayOffset == 0)
        return true;
    // With now at 23:00 (1380) and a start tomorrow at 01:00 (60), 60 + 1440 - 1380 = 120 minutes,
    // which is near. A start exactly 720 minutes away is not.
    if (i_dayOffset == 1)
        return i_startMinutes + minutesPerDay - i_nowMinutes < halfDayMinutes;
    if (i_dayOffset == -1)
        return i_nowMinutes + minutesPerDay - i_startMinutes < halfDayMinutes;
    return false;
}

std::string relativeStartText(const Event& i_event, const CDate& i_start, const QorDateTime& i_now)
{
    const CDate today = i_now.getDate();
    const int dayOffset = i_start.getAbsDayNum() - today.getAbsDayNum();
    // Up to two days either way get a day word; anything further gets the span between the dates.
    // At two days the distance in hours is still left out, because isNearStart accepts one day at
    // most.
    if (dayOffset > 2 || dayOffset < -2)
        return getRelDateSpanStr(today, i_start) + ",\n\n";
    std::string text = getRelDayWordStr(dayOffset);
    const int startMinutes = i_event.startTime.getMinutes();
    // In real time: the clock's readings would be an hour off across a switch, and a reading the
    // clock skips lies after the jump.
    if (i_event.hasTime && isNearStart(dayOffset, startMinutes, i_now.getMinutes()))
        text += distanceFromNow(getRealMinutesBetween(i_now, QorDateTime(i_start, i_event.startTime, true)));
    return text + ",\n\n";
}

std::string birthdayAgeText(const Event& i_event, const CDate& i_today)
{
    // Every occurrence carries the start of its series: the day of birth.
    const CDate born = i_event.serStartDate.isNullDate() ? i_event.startDate : i_event.serStartDate;
    const int age = i_today.getYear() - born.getYear();
    if (age >= 1)
        return ": " + std::to_string(age) + ". " + theStringMgr().getStr(birthdayWordTextNum) + "     ";
    if (age == 0)
        return ": Tag der Geburt     ";
    return {};
}

// The notices are joined from these pieces without separators. The first sentences end in a blank,
// while the submenu and the menu entries begin with one, so a new piece must keep to that.
constexpr std::string_view noticeOpening = "HINWEIS: ";
constexpr std::string_view noticeHidden = "Dieser Alarm wurde von einem verborgenen Event ausgelöst! "_w1252;
constexpr std::string_view noticeInvisible = "Dieser Alarm wurde von einem nicht sichtbaren Event ausgelöst! "_w1252;
constexpr std::string_view noticeActivate = "Um es sichtbar zu machen, aktivieren Sie bitte im Menü \"Ansicht\""_w1252;
constexpr std::string_view noticeDeactivate =
    "Um es sichtbar zu machen, deaktivieren Sie bitte im Menü \"Ansicht\""_w1252;
constexpr std::string_view noticeSubmenu = " unter \"Verborgene / Hervorgehobene Events\"";

// The menu entry that shows the event's kind again; empty when its kind is shown.
std::string_view switchedOffKindEntry(const Event& i_event)
{
    // The views returned here point to string literals and so stay valid after the return.
    if (i_event.mainType == BIRTH_MTYPE)
        return CfgVars::doShowBirth ? std::string_view() : " den Eintrag \"Geburtstage anzeigen\".";
    if (i_event.mainType != APP_MTYPE)
        return {};
    if (i_event.evType == NORMAL_ETYPE && !CfgVars::doShowNormalApp)
        return " den Eintrag \"Normale Termine anzeigen\".";
    if (i_event.evType == SERIAL_ETYPE && !CfgVars::doShowSerApp)
        return " den Eintrag \"Serientermine anzeigen\".";
    return {};
}

std::string joined(std::initializer_list<std::string_view> i_parts)
{
    std::string text;
    for (const std::string_view part : i_parts)
        text += part;
    return text;
}

}  // namespace

std::string buildReminderText(const Event* i_event, const QorDateTime& i_now)
{
    // A null pointer and an invalid event both give an empty text, so this must come before the
    // dereference below.
    if (i_event == nullptr || i_event->evType == INVALID_ETYPE)
        return {};
    const Event& event = *i_event;
    std::string text;
    if ((event.markFlags & importedMarkBit) != 0)
        text = "Diese Erinnerung stammt von einem der zuletzt IMPORTIERTEN EVENTS:\n\n";
    // A 29 February birthday of a common year falls on 28 February, as every other text names it.
    const CDate start = dayOnExistingDays(event, event.startDate);
    text += relativeStartText(event, start, i_now);
    text += "am " + start.getWeekdayShortStr() + ", " + start.getDateStr(4);
    if (event.hasTime)
        text += " um " + event.getShownStartTime().getTimeStr() + " Uhr";
    // The event's text only gets its quotes unescaped, whereas location and note also have their
    // line-break marks turned into line breaks.
    text += ":\n\n" + unescapeDoubleQuotes(event.text);
    if (event.mainType == BIRTH_MTYPE && event.evType == SERIAL_ETYPE)
        text += birthdayAgeText(event, i_now.getDate());
    if (!event.location.empty())
        text += "\n\n\n" + shownText(event.location);
    // The larger gap belongs to whichever part comes first after the event's text: the note gets
    // three line breaks when there is no location, otherwise two.
    if (!event.note.empty())
        text += (event.location.empty() ? "\n\n\n" : "\n\n") + shownText(event.note);
    return text;
}

std::string buildHiddenEventNotice(const Event& i_event)
{
    // Explains visibility by the hidden flag alone. In the first case inside, doShowHiddenOnly is
    // off, so the outer condition can only hold because doShowHiddenAlso is off; that is why the
    // notice names that menu entry.
    if (!CfgVars::doShowHiddenAlso || CfgVars::doShowHiddenOnly) {
        if (i_event.isHidden && !CfgVars::doShowHiddenOnly)
            return joined({noticeOpening, noticeHidden, noticeActivate, noticeSubmenu,
                           " den Eintrag \"Auch verborgene Events anzeigen\"."});
        if (!i_event.isHidden && CfgVars::doShowHiddenOnly)
            return joined({noticeOpening, noticeInvisible, noticeDeactivate, noticeSubmenu,
                           " den Eintrag \"Nur verborgene Events anzeigen\"."});
        return {};
    }
    // Reached only while hidden events are shown along with the others, so the hidden flag can no
    // longer be the reason.
    if (i_event.isShownByFilters())
        return {};
    // An active filter is named before a switched-off kind of event, so only one cause is told
    // even when both apply.
    if (CfgVars::isFilterActive)
        return joined({noticeOpening, noticeInvisible, noticeDeactivate,
                       " den Eintrag \"Filter aktivieren\" und prüfen Sie, ob das Event durch den Filter "
                       "ausgeblendet wurde!"_w1252});
    return joined({noticeOpening, noticeInvisible, noticeActivate, switchedOffKindEntry(i_event)});
}

std::string buildLeadTimeInfo(const Event& i_event, const QorDateTime& i_eventStart, const QorDateTime& i_now)
{
    const CDate today = i_now.getDate();
    const CDate startDay = dayOnExistingDays(i_event, i_eventStart.getDate());
    // An event without a time that falls on today has no distance to speak of, so there is no
    // text.
    if (!i_event.hasTime && startDay == today)
        return {};
    const QorDateTime start(startDay, i_eventStart.getTime(), i_event.hasTime);
    const QorDateTime now(today, i_now.getTime(), i_now.getHasTime());
    std::string text = "Der zeitliche Abstand ";
    // At the very moment of the start the word for "back" is left out, since the comparison is
    // strict.
    if (now > start)
        text += "zurück "_w1252;
    text += "zum Beginn des Termins wurde berechnet am:\n" + today.getWeekdayShortStr() + ", " + today.getDateStr(4);
    if (i_event.hasTime)
        text += "\num " + i_now.getTime().getTimeStr() + " Uhr";
    return text;
}

std::string buildAlarmTitle(int i_numFurther)
{
    std::string title = " Erinnerung";
    // With 0 or a negative number the title stays bare.
    if (i_numFurther > 0)
        title += "  (noch " + std::to_string(i_numFurther) + " weitere anstehend) ";
    return title;
}

std::string buildReminderTypeText(int i_dueKind)
{
    // Any kind other than 1 and 2 leaves the quotes empty.
    const char* word = i_dueKind == 1 ? "zeitbasiert" : i_dueKind == 2 ? "nextStart" : "";
    return std::string("Diese Erinnerung war vom Typ: \"") + word + "\"";
}

AlarmAnswerTexts getAlarmAnswerTexts(int i_screenDpiX)
{
    AlarmAnswerTexts texts{" JA, nochmal ", "NEIN, nicht mehr"};
    // Exactly 108 still keeps the plain labels; above it each label gets one more blank on both
    // sides, which " JA, nochmal " adds to those it already has.
    if (i_screenDpiX > highDpiLimit) {
        texts.again = " " + texts.again + " ";
        texts.no = " " + texts.no + " ";
    }
    return texts;
}
