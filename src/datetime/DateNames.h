#pragma once

#include "datetime/CDate.h"
#include "foundation/Cp1252.h"

#include <array>
#include <string>
#include <string_view>

// German month and weekday names, the short weekday names of the three languages and the words
// for days near today. All texts are Windows-1252.

inline constexpr std::array<std::string_view, 13> monthNames{
    "",     "Januar", "Februar",   "März"_w1252, "April",    "Mai",     "Juni",
    "Juli", "August", "September", "Oktober",    "November", "Dezember"};

inline constexpr std::array<std::string_view, 13> monthShortNames{
    "", "Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

inline constexpr std::array<std::string_view, 9> weekdayNames{
    "???????", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag", "???????"};

// Indexed by weekday 0..8, then language: 0 German, 1 English, 2 French.
inline constexpr std::array<std::array<std::string_view, 3>, 9> weekdayShortNames{{
    {"??", "??", "??"},
    {"Mo", "Mo", "Lu"},
    {"Di", "Tu", "Ma"},
    {"Mi", "We", "Me"},
    {"Do", "Th", "Je"},
    {"Fr", "Fr", "Ve"},
    {"Sa", "Sa", "Sa"},
    {"So", "Su", "Di"},
    {"??", "??", "??"},
}};

// Start-up: the cached today and the century globals that the two-digit years need.
void initDateNameTables();

// The name of month 1..12; empty outside.
std::string_view getMonthNameStr(int i_month);
std::string_view getMonthShortNameStr(int i_month);

// The two-letter name of weekday 1..7 in language 0..2; two blanks for anything else.
std::string getWeekdayShortStrOf(int i_weekday, int i_language);
std::string getWeekdayShortStrOfDate(const CDate& i_date, int i_language);

// -2 "VORGESTERN" .. 2 "ÜBERMORGEN"; empty for any other offset.
std::string getRelDayWordStr(int i_dayOffset);
// 0 "vorwärts", 1 "rückwärts", else "???".
std::string getDirectionWordStr(int i_direction);
