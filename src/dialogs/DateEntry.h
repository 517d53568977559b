#pragma once

#include "datetime/CDate.h"

#include <string>
#include <string_view>

// Dates in dialogs are typed into text fields or picked from month calendars.

// The date a date field's text stands for: the empty date for no text or a text of more than 10
// characters, or one that is no date. A day and month typed without the year (at most five
// characters) that come out in the current year take the year of the display period's start;
// the words for today stay today.
CDate getTypedDate(std::string_view i_text);

// i_date as read from i_text, with the year of the display period's start in place of the
// clock's year when the text is a day and month without the year (at most five characters of
// digits and separators); the words for today stay today.
CDate withDisplayYear(const CDate& i_date, std::string_view i_text);

// The date of a field's text as it is typed; the empty date for an empty text or no date.
CDate getDateFromFieldText(std::string_view i_text);

// The text a date field shows for a date: DD.MM.YYYY, empty for the empty date.
std::string getDateFieldText(const CDate& i_date);

// The two date entries of a dialog as its controls hold them.
struct DateEntryFields {
    int dateEntryMode = 0;  // 0: typed into the fields, 1: picked from the calendars
    std::string text1;
    std::string text2;
    CDate calendar1{0, 0, 0};  // the calendars' selections; empty: none
    CDate calendar2{0, 0, 0};
};

// Switches between typing and calendars by CfgVars::dateInputMode and carries the dates over:
// from the calendars the fields get the dates picked, from the fields the calendars get the dates
// typed (those that are dates). The setting follows the switch; it is saved with the next save of
// the settings, without marking them as changed.
void toggleDateEntry(DateEntryFields& io_fields);
