#pragma once

#include "datetime/CDate.h"
#include "datetime/HolidayRegions.h"

#include <array>
#include <cstdint>
#include <string>

// One day of a holiday table. The name texts belong to the text store and are shared by all
// tables; only the note is owned.
struct HolidayDayEntry {
    int holidayId = 0;  // 0: no holiday
    const char* name = "";
    const char* altName = "";  // shown by the quick info instead of name when not empty
    int nameLen = 0;
    bool isHoliday = false;
    int legalKind = 2;  // 0: legal in every state; 1: legal in the states of regionMask; 2: not legal
    int regionMask = noLegalHolidayMask;
    bool isWorkFree = false;
    // Where the calendar drawing last placed the day's name, for its hit tests.
    int labelRow = -1;
    int labelLeft = -1;
    int labelRight = -1;
    int labelSpare = -1;
    CDate date = nullDate;  // the date as last drawn
    int listForm = 2;       // state list form: 2 full names, 3 short forms, 4 shortest forms
    std::string note;
};

// The public and well-known holidays of Germany for one year, one entry per day of the year,
// with the states in which each is a legal holiday.
class HolidayTable {
public:
    HolidayTable();

    void resetDays();
    void buildForYear(int i_year);
    void ensureYear(int i_year);
    int getYear() const { return year; }

    // Day indexes are days of the year, 1..366; they are not checked.
    bool isHoliday(int i_dayOfYear) const { return days[i_dayOfYear].isHoliday; }
    // Ignores the date's year: the entry of its day index in the year the table holds.
    bool isHolidayOnDate(const CDate& i_date) const;
    const char* getName(int i_dayOfYear) const { return days[i_dayOfYear].name; }
    int getLegalKind(int i_dayOfYear) const { return days[i_dayOfYear].legalKind; }
    const HolidayDayEntry& getDay(int i_dayOfYear) const { return days[i_dayOfYear]; }
    HolidayDayEntry& getDay(int i_dayOfYear) { return days[i_dayOfYear]; }
    bool isLegalHolidayInSelRegion(int i_dayOfYear) const;
    // Dark green for a legal holiday everywhere, light green for the others.
    std::uint32_t getHolidayColour(int i_dayOfYear, std::uint32_t i_fallback) const;

    // The states in which the day is a legal holiday (i_listType 1) or is not (2), in the name
    // form i_nameForm (1: the day's listForm; 2 full; 3 short; else shortest).
    const std::string& buildRegionListStr(int i_dayOfYear, int i_listType, int i_nameForm);
    // The label put in front of such a list, for a listForm.
    const std::string& getLabelStr(int i_form) const;
    const std::string& getOnlyInLabelStr(int i_form) const;

private:
    void setDay(int i_dayOfYear, int i_holidayId, int i_textNum, int i_legalKind, int i_regionMask,
                bool i_isWorkFree);
    void setDayName(int i_dayOfYear, int i_textNum);
    void setDayLegal(int i_dayOfYear, int i_legalKind, int i_regionMask, bool i_isWorkFree);
    void addFixedSpringHolidays(int i_year);
    void addEasterHolidays(int i_year);
    void addWomensAndMothersDay(int i_year);
    void addFixedAutumnHolidays(int i_year);
    void addAdventHolidays(int i_year);

    int year = 0;
    std::array<HolidayDayEntry, 368> days{};  // 1..366; 0 and 367 stay empty
    std::string regionListText;
    std::string labelAbbrevStr = "GES. FT in ";
    std::string labelShortStr = "GES. FT in ";
    std::string labelFullStr = "GESETZL. FT in ";
    std::string onlyInLabelAbbrevStr = "GES. FT nur in ";
    std::string onlyInLabelShortStr = "GES. FT nur in ";
    std::string onlyInLabelFullStr = "GESETZL. FT nur in ";
};

// The regional note of Corpus Christi, fetched again by every table built.
extern std::string corpusChristiNoteStr;
