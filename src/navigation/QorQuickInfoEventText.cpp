// The event box of the quick info.
#include "navigation/QorQuickInfo.h"

#include "datetime/DateSpans.h"
#include "datetime/ClockReadings.h"
#include "datetime/DayMinutes.h"
#include "datetime/DisplayPeriod.h"
#include "datetime/QorDateTime.h"
#include "datetime/TimeTexts.h"
#include "event/Event.h"
#include "event/DayOnExistingDays.h"
#include "event/ShownOccurrences.h"
#include "foundation/Cp1252.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/TextEscape.h"
#include "foundation/TextSearch.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/OptionValueTexts.h"
#include "store/DocBase.h"
#include "views/ViewGlobals.h"

#include <cstdlib>

namespace {

constexpr gfx::Colour seriesHintColour = 208;

// Whether the box is wide enough for " Uhr" after the reminder time.
bool hasRoomForUhr(const Event& i_event)
{
    // A birthday counts 14 characters more for its label. A birthday text of 20 characters thus
    // counts 34, which needs a screen of at least 1280 with a font height of at most 20.
    const int n = static_cast<int>(i_event.text.size()) + (i_event.mainType == BIRTH_MTYPE ? 14 : 0);
    const int w = screenWidthPx;
    const int f = displayFontHeight;
    return (w >= 1200 && n <= 25) || (w >= 1200 && f <= 20 && n <= 30) || (w >= 1280 && f <= 20 && n <= 35) ||
           (w >= 1600 && f <= 20 && n <= 45) || (w >= 1650 && f <= 22 && n <= 45) ||
           (w >= 1920 && f <= 22 && n <= 50);
}

// Maps the option index to a label style: 2 to 5 stay as they are, 6 and 7 become 4, 10 and above
// become 5, and the rest fall to 0.
int birthdayLabelStyle(int i_showTextIdx)
{
    if (i_showTextIdx >= 10)
        return 5;
    if (i_showTextIdx >= 6 && i_showTextIdx <= 7)
        return 4;
    if (i_showTextIdx >= 2 && i_showTextIdx <= 5)
        return i_showTextIdx;
    return 0;
}

std::string birthdayTitle(const Event& i_event, const std::string& i_alarmText)
{
    // An occurrence on the series' until date is titled as the day of death, and neither age nor
    // reminder is added.
    if (i_event.startDate == i_event.untilDate)
        return i_event.text + ": Todestag";
    // The age is the difference of the years alone: a series from 1980 shown in 2024 gives 44. An
    // age of 0 is the year of birth and takes a label without a number.
    const int age = i_event.startDate.getYear() - i_event.serStartDate.getYear();
    const std::string ageText = std::to_string(age);
    const int style = birthdayLabelStyle(CfgVars::birthdayShowTextIdx);
    std::string label;
    if (ageText == "0") {
        label = makeBirthdayLabelForBirthYear(style);
        if (CfgVars::birthdayShowTextIdx == 10)
            label += " (Geburt / Jahrestag-Serienstart)";
    } else {
        label = makeBirthdayAgeLabel(style, ageText);
    }
    std::string title = i_event.text + label;
    if (i_event.doShowAlarm)
        title += " (" + i_alarmText + ")";
    return title;
}

std::string timeAndTextTitle(const Event& i_event, const std::string& i_alarmText)
{
    std::string title = i_event.getTimeAndTextLine();
    if (i_event.doShowAlarm)
        title += " (" + i_alarmText + ")";
    return title;
}

// Picks the title by how much of the event's time holds for the shown period. Birthday series go
// their own way; an event within a day, or one whose span starts in or after the period, shows its
// usual time and text.
std::string eventTitle(const Event& i_event, const std::string& i_alarmText)
{
    if (i_event.mainType == BIRTH_MTYPE && i_event.evType == SERIAL_ETYPE)
        return birthdayTitle(i_event, i_alarmText);
    const bool timedOverDays =
        i_event.hasTime && (i_event.startDate != i_event.endDate || i_event.yearSpanMark != 0);
    if (!timedOverDays)
        return timeAndTextTitle(i_event, i_alarmText);
    if (curDocBase != nullptr && i_event.getSpanStartDate() >= displayPeriodStart)
        return timeAndTextTitle(i_event, i_alarmText);
    // The event began before the period and ends on its first day, so that day's part runs from
    // midnight: one ending at 02:00 on 1 January, where the period starts, reads "00:00-02:00"
    // before its text.
    if (i_event.endDate == displayPeriodStart)
        return "00:00-" + i_event.getShownEndTime().getTimeStr() + " " + i_event.text + i_alarmText;
    return i_event.text;
}

// HH:MM and " Std. ", or MM and " Min. ", of a timed event over at most one day; else empty.
std::string shortDurationText(const Event& i_event)
{
    if (!i_event.hasTime || !i_event.hasEnd || std::abs(i_event.startDate.getDayDiffToDate(i_event.endDate)) > 1)
        return {};
    const std::string hhmm = QorTime(i_event.getDayDurationMinutes(false, true)).getTimeStr();
    // A reading of "00:45" becomes "45 Min. ", while "02:30" stays whole as "02:30 Std. ".
    std::string text = hhmm.starts_with("00") ? hhmm.substr(3, 2) + " Min. " : hhmm + " Std. ";
    if (i_event.spansDstStartNight())
        text += "(Nacht ist 1 Std kürzer)"_w1252;
    else if (i_event.spansDstEndNight())
        text += "(Nacht ist 1 Std länger)"_w1252;
    return text;
}

// The first day of the occurrence: an occurrence cut to 1 January may have begun the year before.
CDate distanceReferenceDate(const Event& i_event)
{
    // A 29 February birthday of a common year counts from 28 February, as every text names it.
    CDate reference = dayOnExistingDays(i_event, i_event.startDate);
    const Event& def = *i_event.serDef;
    const bool cutToNewYear = i_event.yearSpanMark != 0 && reference.getDay() == 1 && reference.getMonth() == 1;
    // An interval of 0 must be caught before the modulo. When the years since the definition's
    // start divide evenly by the interval, 1 January itself is the reference.
    if (!cutToNewYear || i_event.interval == 0 ||
        (displayPeriodStart.getYear() - def.startDate.getYear()) % i_event.interval == 0)
        return reference;
    const int span = def.startDate == def.endDate ? 0 : std::abs(def.startDate.getDayDiffToDate(def.endDate));
    // Steps back from 1 January by the days that lie in the old year. For a definition from 30
    // December to 2 January the span is 3 and the end is day 2 of the year, so 3 + 1 - 2 = 2 days
    // lead back to 30 December.
    reference.subDays(span + 1 - i_event.endDate.getDayOfYear());
    return reference;
}

// i_shift is in minutes and its sign picks the word: 60 reads "1 Std. länger", -30 reads "30 Min.
// kürzer". Whole hours are given in hours, other shifts in minutes.
std::string dstShiftNote(int i_shift)
{
    std::string note = "  (Abstand ";
    if (i_shift % 60 == 0)
        note += std::to_string(std::abs(i_shift / 60)) + " Std. ";
    else
        note += std::to_string(std::abs(i_shift)) + " Min. ";
    note += i_shift < 0 ? "kürzer"_w1252 : "länger"_w1252;
    return note + " wg. Sommer/Winterzeit-Umstellung)";
}

std::string distanceText(const Event& i_event, int i_dayDiff)
{
    std::string text = "  " + getRelDateSpanStr(todayDate, distanceReferenceDate(i_event));
    // Only a timed event starting today gets the distance by the clock; for others the distance in
    // days is enough.
    if (i_dayDiff != 0 || !i_event.hasTime)
        return text;
    const QorTime now(getCurrTimeInMins());
    // From the time the calendar shows: a start in the hour the clock skips is shown after the jump.
    const QorTime start = i_event.getShownStartTime();
    if (start.getMinutes() == now.getMinutes())
        return text + " und JETZT";
    text += start.getMinutes() > now.getMinutes() ? ", in " : ", vor ";
    // Hours between two clock readings are off when the clock is changed between them, so the
    // shift goes into the time span and is also explained in a note of its own.
    const int shift = QorDateTime(i_event.startDate, start, true).getDstSwitchShiftMin();
    text += getTimeSpanStr(start, now, shift);
    if (shift != 0)
        text += dstShiftNote(shift);
    return text;
}

std::string durationOverDays(const Event& i_event)
{
    const Event& def = *i_event.serDef;
    // d counts nights, so the days are d + 1: from 10 to 12 May it is 2, giving "3 Tage / 2
    // Nächte". The option decides whether d comes from this occurrence or from the series
    // definition.
    const int d = CfgVars::doUseRealSpanDurationMethods
                      ? i_event.getRealSpanDays()
                      : (def.startDate == def.endDate ? 0 : std::abs(def.startDate.getDayDiffToDate(def.endDate)));
    std::string text = "  Dauer " + std::to_string(d + 1) + " Tage / " + std::to_string(d);
    text += d == 1 ? " Nacht" : " Nächte"_w1252;
    if (i_event.getDayDurationMinutes(true, false) < minutesPerDay)
        text += " (Nacht ist 1 Std länger)"_w1252;
    return text;
}

// Segments 4 (duration) and 5 (date range) of line 1.
void fillDurationAndRange(QuickInfoContent& io_content, const Event& i_event)
{
    const std::string shortDuration = shortDurationText(i_event);
    // Stays empty when there is no short duration, so that no lone "Dauer" appears in the box.
    const std::string dauer = shortDuration.empty() ? std::string() : "  Dauer " + shortDuration;
    bool showRange = false;
    // An event drawn as a span always shows its date range, but counts days only when longer than
    // one day; 20:00 to 06:00 keeps the hours form. Otherwise an event shows a duration only if
    // its end time differs from its start time, and a range only if it ends at midnight of the
    // next day.
    if (i_event.isDrawnAsSpan()) {
        if (i_event.getDayDurationMinutes(true, true) > minutesPerDay)
            io_content.segment(1, 4).text = durationOverDays(i_event);
        else
            io_content.segment(1, 4).text = dauer;
        showRange = true;
    } else if (i_event.endTime != i_event.startTime) {
        io_content.segment(1, 4).text = dauer;
        showRange = i_event.endsAtMidnightNextDay();
    }
    if (showRange)
        io_content.segment(1, 5).text = " (" + i_event.getDateRangeText(1, 1) + ")";
}

std::string flattenedText(const std::string& i_text)
{
    std::string flat = unescapeDoubleQuotes(i_text);
    replaceLineBreakMarks(flat, " ");
    return flat;
}

void addMonthEndHint(QuickInfoContent& io_content, const Event& i_event)
{
    const Event& def = *i_event.serDef;
    // Only a monthly series starting on the 29th, 30th or 31st can meet a month that lacks its
    // day.
    if (i_event.evType != SERIAL_ETYPE || i_event.ivalUnit != DATE_UNIT_MONTH || def.startDate.getDay() <= 28)
        return;
    std::string hint;
    if (!CfgVars::doPlaceMonthlySerEvtOnLastOfMon)
        hint = "HINWEIS: Teiltermine dieses Termins werden in Monaten, die kürzer sind als der Tag dieses "
               "Termins, nicht sichtbar sein!"_w1252;
    else if (i_event.startDate.getNumDaysInMonth() < def.startDate.getDay())
        hint = "HINWEIS: Dieser Teiltermin wurde auf den Letzten des Monats gelegt, da sein Tag größer ist als "
               "die Länge des Monats."_w1252;
    else
        hint = "HINWEIS: Dieser Termin wird in Monaten mit weniger Tagen als der Tag dieses Termins auf den "
               "Letzten des Monats gelegt!";
    // The first free line: 2 with neither note nor series line, 4 with both. The hint takes this
    // line and the next.
    const int line = 2 + (io_content.builderFlag ? 1 : 0) + (CfgVars::doShowSerAppDataInQuickInfo ? 1 : 0);
    io_content.segment(line, 1) = {hint, seriesHintColour};
    io_content.segment(line + 1, 1) = {
        "Dieses Verhalten kann in den Optionen unter \"Alle Ansichten - Dastellung\" eingestellt werden.",
        seriesHintColour};
    io_content.builderValue2 = line;
}

gfx::Colour titleColour(const Event& i_event)
{
    switch (i_event.mainType) {
    case APP_MTYPE: return i_event.evType == NORMAL_ETYPE ? 0 : 160;
    case BIRTH_MTYPE: return 0xFF0000;
    default: return 1;
    }
}

// Must run after addMonthEndHint, as it reads builderValue2 to know where the hint begins.
void colourEventBox(QuickInfoContent& io_content, const Event& i_event)
{
    io_content.segment(1, 1).colour = titleColour(i_event);
    io_content.segment(1, 2).colour = 28832;
    // Today and the next two days count as soon; a negative distance does not.
    const bool soon = io_content.builderValue >= 0 && io_content.builderValue <= 2;
    io_content.segment(1, 3).colour = soon ? 223 : 0xFF8000;
    io_content.segment(1, 4).colour = 16739428;
    io_content.segment(1, 5).colour = 15747206;
    io_content.segment(2, 1).colour = io_content.builderFlag ? 0x686868 : 0xA0A0A0;
    // A month-end hint that begins on line 3 keeps its red there.
    if (io_content.builderValue2 != 3)
        io_content.segment(3, 1).colour = 0x888888;
}

}  // namespace

void QorQuickInfo::buildEventText(QuickInfoContent& o_content, const Event& i_event) const
{
    o_content.reset();
    o_content.kind = QINFO_EVENT;
    // Comes first because both the day distance and distanceText measure from the shared
    // todayDate.
    todayDate.setToday();

    const std::string alarmText = i_event.getNextAlarmText(i_event.hasTime, true, true, hasRoomForUhr(i_event), false);
    o_content.segment(1, 1).text = unescapeDoubleQuotes(eventTitle(i_event, alarmText));
    // Width and length of the text as the view drew it; estimateBoxWidth checks its own estimate
    // against them.
    o_content.evTextWidth = i_event.pos.xEnd - i_event.pos.xStart;
    o_content.evTextLen = i_event.shownTextLen;
    if (!i_event.location.empty())
        o_content.segment(1, 2).text = "  Ort: " + flattenedText(i_event.location);
    if (CfgVars::doShowDistToTodayInQuickInfo) {
        o_content.builderValue = todayDate.getDayDiffToDate(dayOnExistingDays(i_event, i_event.startDate));
        o_content.segment(1, 3).text = distanceText(i_event, o_content.builderValue);
    }
    fillDurationAndRange(o_content, i_event);

    if (!i_event.note.empty()) {
        // Set before the series line and the hint are placed, since both move down one line when
        // there is a note.
        o_content.builderFlag = true;
        std::string note = unescapeDoubleQuotes(i_event.note);
        tabsToTwoSpaces(note);
        replaceLineBreakMarks(note, " ");
        o_content.segment(2, 1).text = note;
    }
    if (CfgVars::doShowSerAppDataInQuickInfo)
        o_content.segment(o_content.builderFlag ? 3 : 2, 1).text = buildSeriesText(i_event);
    addMonthEndHint(o_content, i_event);
    if (CfgVars::doShowQuickInfoTextColored)
        colourEventBox(o_content, i_event);
    o_content.countLines();
}

std::string QorQuickInfo::buildSeriesText(const Event& i_event)
{
    // Returns before serDef is read, so the rest deals with series only.
    if (i_event.evType != SERIAL_ETYPE)
        return "NORMALER EINZELTERMIN ohne Wiederholung";
    const Event& def = *i_event.serDef;
    std::string text = "TERMINSERIE  Start: " + def.startDate.getWeekdayShortStr() + ", " +
                       def.serStartDate.getDateStr(4) + "  Ende: ";
    switch (i_event.repType) {
    case WITHOUT_END: text += "endlos"; break;
    // Both kinds of limited series name their last shown occurrence. The call also yields that
    // occurrence's end, which the text does not use.
    case WITH_END_NUM_TIMES:
    case WITH_END_UNTIL_DATE: {
        CDate last;
        CDate lastEnd;
        getLastShownOccurrenceSpan(i_event, last, lastEnd);
        text += last.getWeekdayShortStr() + ", " + last.getDateStr(4);
        break;
    }
    default: text += "unbekannt"; break;
    }
    return text + "  WIEDERHOLUNG: " + i_event.getRepeatText() + ", " + i_event.getSeriesEndText();
}
