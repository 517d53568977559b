/*
 * Turns the text of date fields into dates and back, and carries dates between fields and
 * calendars when the entry mode changes. All parsing goes through parseDate; getTypedDate then
 * lets withDisplayYear replace the year, while getDateFromFieldText keeps the parsed date as it
 * is.
 */
#include "dialogs/DateEntry.h"

#include "datetime/DisplayPeriod.h"
#include "settings/CfgVars.h"

#include <algorithm>

namespace {

// Digits and the separators of a typed date, as opposed to the words for today.
bool isDayMonthText(std::string_view i_text)
{
    return std::all_of(i_text.begin(), i_text.end(), [](char i_char) {
        return (i_char >= '0' && i_char <= '9') || i_char == '.' || i_char == ',' || i_char == '/' || i_char == ' ';
    });
}

CDate parseDate(const std::string& i_text)
{
    CDate date;
    return date.setFromDateStr(i_text, false);
}

}  // namespace

CDate getTypedDate(std::string_view i_text)
{
    if (i_text.empty() || i_text.size() > 10)
        return nullDate;
    return withDisplayYear(parseDate(std::string(i_text)), i_text);
}

CDate withDisplayYear(const CDate& i_date, std::string_view i_text)
{
    // A day and month without the year mean the year on screen, not the clock's; "heute" stays today.
    const int displayYear = displayPeriod.start.getYear();
    // With 2031 on screen, "7.1." becomes 7 January 2031. "4.9.7" also has only five characters,
    // but its year 2007 differs from the clock's, which marks it as typed and keeps it. A display
    // year of 0 replaces nothing.
    if (i_text.size() > 5 || !isDayMonthText(i_text) || i_date.isNullDate() || i_date.getYear() != getCurrYear() ||
        displayYear == 0)
        return i_date;
    return {i_date.getDay(), i_date.getMonth(), displayYear};
}

CDate getDateFromFieldText(std::string_view i_text)
{
    return i_text.empty() ? nullDate : parseDate(std::string(i_text));
}

std::string getDateFieldText(const CDate& i_date)
{
    return i_date.isNullDate() ? std::string() : i_date.getDateStr(4);
}

void toggleDateEntry(DateEntryFields& io_fields)
{
    // The setting decides the direction, not io_fields.dateEntryMode, which is overwritten. An
    // empty date on the source side leaves the target as it was.
    if (CfgVars::dateInputMode != 0) {
        CfgVars::dateInputMode = 0;
        io_fields.dateEntryMode = 0;
        if (!io_fields.calendar1.isNullDate())
            io_fields.text1 = getDateFieldText(io_fields.calendar1);
        if (!io_fields.calendar2.isNullDate())
            io_fields.text2 = getDateFieldText(io_fields.calendar2);
        return;
    }
    CfgVars::dateInputMode = 1;
    io_fields.dateEntryMode = 1;
    const CDate typed1 = getDateFromFieldText(io_fields.text1);
    if (!typed1.isNullDate())
        io_fields.calendar1 = typed1;
    const CDate typed2 = getDateFromFieldText(io_fields.text2);
    if (!typed2.isNullDate())
        io_fields.calendar2 = typed2;
}
