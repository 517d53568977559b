/*
 * Turns events into text for export and for debugging. The central path is the CSV line: the
 * subject is either the stored text or a neutral title for a masked record, then gets its
 * additions, and only at the end is made plain and quoted as one field. Whether a record is masked
 * depends on its hidden flag and on a global export setting. The line writers put no line break
 * after their output, so the caller has to end the line. The remaining helpers supply names for
 * enum values and other forms of the stored text.
 */
#include "event/EventExportTexts.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/EventDisplayTexts.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageHelpers.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "settings/CfgVars.h"
#include "settings/EventStoreTexts.h"
#include "settings/OptionValueTexts.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <ostream>

namespace {

// A date of the CSV line; a record without a year is written in the current year.
std::string csvDateStr(CDate i_date)
{
    // The date is passed by value, so filling in the year leaves the record untouched.
    if (i_date.getYear() <= 0)
        i_date.set(i_date.getDay(), i_date.getMonth(), getCurrYear());
    return i_date.getDateStr(4);
}


// A stored text as a field of the CSV line: plain quotes, blanks for the line-break marks, and in
// double quotes when it holds the separator or a quote, so that no column after it shifts.
std::string csvTextField(std::string_view i_stored)
{
    // The text must be made plain first: quotes that appear only by unescaping have to be seen by
    // the quoting.
    return quoteCsvField(plainExportText(i_stored), ';');
}

// The position in the array is the enum value, so the names must keep the order of the
// enumerators. The range is checked before the cast to an unsigned index, so that -1 gives
// "UNKNOWN (-1)" instead of a read outside the array.
template <std::size_t N>
std::string enumName(int i_value, const std::array<const char*, N>& i_names)
{
    if (i_value < 0 || i_value >= static_cast<int>(N))
        return "UNKNOWN (" + intToStr(i_value) + ")";
    return i_names[static_cast<std::size_t>(i_value)];
}

std::string mainTypeName(int i_value)
{
    // The count and the invalid entry are part of the list: 2 prints NUM_MTYPES, and "UNKNOWN"
    // starts at 4.
    return enumName(i_value, std::array{"APP_MTYPE", "BIRTH_MTYPE", "NUM_MTYPES", "INVALID_MTYPE"});
}

std::string serAppTypeName(int i_value)
{
    return enumName(i_value,
                    std::array{"NO_SER_APP", "SER_APP_DEF", "SER_APP_ELEM", "NUM_SER_APP_TYPES", "INVALID_SER_APP_TYPE"});
}

std::string dateUnitName(int i_value)
{
    return enumName(i_value, std::array{"DATE_UNIT_ONCE", "DATE_UNIT_DAY", "DATE_UNIT_WEEK", "DATE_UNIT_WEEKDAY_IN_MONTH",
                                        "DATE_UNIT_MONTH", "DATE_UNIT_YEAR", "DATE_UNIT_NUM_ELEM"});
}

std::string repTypeName(int i_value)
{
    return enumName(i_value, std::array{"WITHOUT_END", "WITH_END_NUM_TIMES", "WITH_END_UNTIL_DATE", "NUM_REP_TYPES",
                                        "INVALID_REPTYPE"});
}

}  // namespace

std::string getYearDiffText(int i_startYear, int i_endYear)
{
    // Only a positive distance from a known start year gives a text: 1990 to 2025 yields 35, while
    // the start year itself yields an empty string.
    const int diff = i_endYear - i_startYear;
    if (i_startYear <= 0 || diff <= 0)
        return {};
    return numberText(diff);
}

bool isMaskedOnExport(const Event& i_event)
{
    // Both conditions are needed: a hidden event is written in full as soon as the setting is not
    // 0.
    return i_event.isHidden && doWriteHiddenEventsInFull == 0;
}

std::string plainExportText(std::string_view i_stored)
{
    std::string text = unescapeDoubleQuotes(i_stored);
    // Each mark becomes one blank, which keeps the text on a single line; lineBreakMarkersToIcal
    // keeps the breaks in another form.
    replaceLineBreakMarks(text, " ");
    return text;
}

std::string_view maskedExportSubject(const Event& i_event)
{
    // Returns a view of the title, not a copy, so nothing from the event itself gets into it.
    return i_event.mainType == BIRTH_MTYPE ? privateBirthdayTitleStr : privateEventTitleStr;
}

std::string lineBreakMarkersToIcal(std::string_view i_text)
{
    std::string text(i_text);
    // Inserts two characters, a backslash and the letter n, which is how iCalendar writes a line
    // break inside a text value.
    replaceLineBreakMarks(text, "\\n");
    return text;
}

std::string Event::getTimeAndTextLine() const
{
    std::string line;
    if (hasTime) {
        line = getShownStartTime().getTimeStr();
        // The end time is left out when the shown span reaches another day, since without a date
        // it would read as a time on the start day.
        if (hasEnd && isShownTimeSpanOnOneDay())
            line += "-" + getShownEndTime().getTimeStr();
        line += " ";
    }
    return line + unescapeDoubleQuotes(text);
}

void Event::appendBirthdayAgeText(std::string& io_target) const
{
    // Without a series definition no age is worked out: an element copy says that it is unknown,
    // and any other record stays unchanged.
    if (serDef == nullptr) {
        if (isElemCopy == 1)
            io_target += ": Geburtstag: Alter unbekannt";
        return;
    }
    if (isElemCopy == 1) {
        // serStartDate carries the birth year: 1990 and an occurrence in 2025 give 35. An age of 0
        // has a label of its own, and the setting picks the wording of both.
        const int age = startDate.getYear() - serStartDate.getYear();
        io_target += age == 0 ? makeBirthdayLabelForBirthYear(CfgVars::birthdayShowTextIdx)
                              : makeBirthdayAgeLabel(CfgVars::birthdayShowTextIdx, numberText(age));
        return;
    }
    // Reached only by a record that has a definition but is no element copy; it stands for no
    // single year, so it gets the word without an age.
    if (CfgVars::doAppendBirthdayStrOnExportAll)
        io_target += ": Geburtstag";
}

void Event::writeCsvLine(std::ostream& o_stream, bool i_withWeekday) const
{
    std::string line;
    if (i_withWeekday)
        line += startDate.getWeekdayShortStr() + ";";
    line += csvDateStr(startDate) + ";";
    // The separator is written even without a time, because the number of columns must not depend
    // on the record: 7 in all, or 9 with the weekdays.
    line += (hasTime ? getShownStartTime().getTimeStr() : std::string()) + ";";
    if (hasEnd) {
        if (i_withWeekday)
            line += endDate.getWeekdayShortStr() + ";";
        line += csvDateStr(endDate) + ";";
        line += (hasTime ? getShownEndTime().getTimeStr() : std::string()) + ";";
    } else {
        // Stands for the empty end columns: date and time, and the weekday before them if wanted.
        line += i_withWeekday ? ";;;" : ";;";
    }

    // Decided once and used for the subject, the age, the location and the note, so that they
    // can't disagree.
    const bool masked = isMaskedOnExport(*this);
    std::string subject;
    if (masked)
        subject = maskedExportSubject(*this);
    else
        subject = text;

    // A piece of a longer event that began before the shown period names its real start.
    if (curDocBase != nullptr && (startDate != endDate || yearSpanMark != 0)) {
        // With a period from the 10th, an event from the 8th to the 12th gets " (seit: " and the
        // date of the 8th. One that ended before the 10th gets nothing. The addition also follows
        // the neutral title of a masked record.
        const CDate origStart = getOrigStartDate();
        if (origStart < displayPeriodStart && endDate >= displayPeriodStart) {
            subject += " (seit: " + csvDateStr(origStart);
            if (hasTime && hasEnd)
                subject += ", " + getShownStartTimeOn(origStart).getTimeStr();
            subject += ")";
        }
    }

    // A masked birthday gets no age, as that would tell something about the hidden record.
    if (mainType == BIRTH_MTYPE && !masked)
        appendBirthdayAgeText(subject);

    // Quoting comes after all additions, so they end up in the same field as the subject.
    line += csvTextField(subject);
    // A masked record leaves these two fields empty but keeps their separators.
    line += ";" + (masked ? std::string() : csvTextField(location));
    line += ";" + (masked ? std::string() : csvTextField(note));
    o_stream << line;
}

void Event::showDebugDump() const
{
    // The start of the last partial event gets a box of its own ahead of the dump, and only if it
    // is set.
    if (!lastSubEventStart.isNullDate())
        showTextMsgBox(lastSubEventStart.getDateStr(4));

    std::string dump = "Date: " + startDate.getDateStr(4);
    dump += "\npos.xStart: " + intToStr(pos.xStart);
    dump += "\npos.xEnd: " + intToStr(pos.xEnd);
    dump += "\npos.y: " + intToStr(pos.y);
    dump += "\nindex: " + intToStr(index);
    dump += "\nguiIdx: " + intToStr(guiIdx);
    dump += "\nevType: " + evTypeToStr(evType);
    dump += "\nmainType: " + mainTypeName(mainType);
    dump += "\nserAppType: " + serAppTypeName(serAppType);
    dump += "\nText: " + text;
    dump += "\nNotiz: " + (note.empty() ? std::string("KEINE") : note);
    dump += "\nInterval: Alle " + intToStr(interval) + " ...";
    // The number stands beside the name, so the stored value can be read even if the list of names
    // no longer fits the enum.
    dump += "\nEvery: ... " + dateUnitName(ivalUnit) + " (enumVal=" + intToStr(ivalUnit) + ")";
    dump += "\nTimes: " + std::string("Für "_w1252) + intToStr(times) + " Mal";
    dump += "\nrepType: " + repTypeName(repType) + " (enumVal=" + intToStr(repType) + ")";
    dump += std::string("\nisSelected: ") + (isSelected ? "true" : "false");
    showTextMsgBox(dump);
}

void Event::writeLayoutDebugLine(std::ostream& o_stream, int i_idx) const
{
    // Only the output gets the current year; the record keeps its 0.
    const int year = startDate.getYear() == 0 ? getCurrYear() : startDate.getYear();
    // The enum value is cast because the elements of a braced list in such a loop must all have
    // the same type.
    for (const int value : {i_idx, startDate.getDay(), startDate.getMonth(), year, static_cast<int>(mainType), pos.y,
                            pos.xStart, pos.xEnd})
        o_stream << intToStr(value) << ';';
    o_stream << text << ';' << note << ';';
    for (const int value : {index, interval, static_cast<int>(ivalUnit), times, static_cast<int>(repType)})
        o_stream << intToStr(value) << ';';
    // Compares the position given by the caller with the index stored in the event; a difference
    // is noted at the end of the line and changes nothing.
    if (i_idx != index)
        o_stream << "ERROR: index " << intToStr(i_idx) << " != " << intToStr(index);
}
