#pragma once

#include "platform/SysTime.h"

#include <array>
#include <compare>
#include <string>

// The unit of date moves and of an event's repeat interval.
enum DATE_UNIT {
    DATE_UNIT_ONCE = 0,
    DATE_UNIT_DAY = 1,
    DATE_UNIT_WEEK = 2,
    DATE_UNIT_WEEKDAY_IN_MONTH = 3,
    DATE_UNIT_MONTH = 4,
    DATE_UNIT_YEAR = 5,
    DATE_UNIT_NUM_ELEM = 6,
};

// A date of the proleptic Gregorian calendar; 0.0.0 is the null date that marks a missing date.
// Weekdays are numbered 1 = Monday .. 7 = Sunday. Invalid combinations such as 31.02. can be
// stored (moving by months keeps the day); the arithmetic expects valid dates and never throws.
class CDate {
public:
    // The cached today; it does not read the clock.
    CDate();
    constexpr CDate(int i_day, int i_month, int i_year) : day(i_day), month(i_month), year(i_year) {}

    void set(int i_day, int i_month, int i_year);
    void setNull();

    int getDay() const { return day; }
    int getMonth() const { return month; }
    int getYear() const { return year; }

    bool isNullDate() const { return day == 0; }
    bool isAllZero() const { return day == 0 && month == 0 && year == 0; }

    // By year, then month, then day.
    friend bool operator==(const CDate&, const CDate&) = default;
    friend std::strong_ordering operator<=>(const CDate& a, const CDate& b);

    // Comparisons of day and month that ignore the year.
    bool isDayMonthEarlierEqThan(const CDate& i_other) const;
    bool isDayMonthLaterThan(const CDate& i_other) const;

    // Calendar facts.
    bool isLeapYear() const;
    int getNumDaysInYear() const;
    int getNumDaysInMonth() const;
    int getDaysThroughMonthEnd() const;
    int getMonthIndex() const { return month + 12 * year; }
    int getDayOfYear() const;
    int calcDayOfYear() const;
    int getAbsDayNum() const;
    int getWeekday() const;
    int getWeekOfYear() const;
    bool isWeekendDay() const;
    void getQuarterBounds(CDate& o_first, CDate& o_last) const;
    int getDayDiffTo(int i_day, int i_month, int i_year) const;
    int getDayDiffToDate(const CDate& i_other) const;
    // 0: the day is wrong; 1: the month is wrong; 2: the year is wrong; 3: the date is valid.
    int getNumValidParts() const;

    // Arithmetic, in place.
    void addDays(int i_num);
    void subDays(int i_num);
    void addDaysByMonths(int i_num);
    void subDaysByMonths(int i_num);
    void addWeeks(int i_num);
    void incDay();  // February always has 29 days here, for the calendar display
    void decDay();
    CDate getNextDay() const;
    CDate getPrevDay() const;
    void addMonths(int i_num);
    void subMonths(int i_num);
    void incMonth();
    void decMonth();
    void addYears(int i_num);
    void addDateUnits(int i_count, DATE_UNIT i_unit);
    void subDateUnits(int i_count, DATE_UNIT i_unit);
    void moveByDateUnits(int i_count, DATE_UNIT i_unit);
    void clampToValidRange();
    void setFromDayOfYear(int i_dayOfYear, int i_year);
    void setFromAbsDayNum(int i_absDayNum);

    // Summer time by the built-in rule of the chosen region: the start day counts as inside,
    // the end day as outside.
    bool isSummerTimeStartDay() const;
    bool isSummerTimeEndDay() const;
    bool isSummerTimeSwitchDay() const { return isSummerTimeStartDay() || isSummerTimeEndDay(); }
    bool isInSummerTime() const;
    bool isInStdTime() const { return !isInSummerTime(); }

    // Reads the local clock, takes its date and refreshes the cached today.
    void setToday();

    // Texts. i_yearDigits 0 writes DD.MM. only, 2 the year's last two digits, any other value
    // the year filled with "0" to at least that many digits (4: DD.MM.YYYY).
    std::string getDateStr(int i_yearDigits) const;
    // As getDateStr, but always with the year (0 writes it without fill).
    std::string getDateCStr(int i_yearDigits) const;
    std::string getDayMonthCStr() const;
    // YYYY-MM-DD with the year as it stands.
    std::string getIsoDateStr() const;
    // YYYYMMDD.
    std::string getCompactDateStr() const;
    // The two-letter weekday name in language 0 (German), 1 (English) or 2 (French); two blanks
    // for a weekday outside 1..7.
    std::string getWeekdayShortStr(int i_language = 0) const;

    // Reads a date typed by the user ("24.12.2024", "24.12.", "3", "24/12/24", "heute") into
    // this date and returns it; never throws. An unreadable text gives the null date, a number
    // that cannot be read gives the cached today. With i_allowPartial a day 0 or out-of-range
    // values are kept as typed instead of giving the null date.
    CDate setFromDateStr(const std::string& i_text, bool i_allowPartial);

    // Day, month, year and the day within the month, in that order; with i_showMsg the first
    // failure is shown to the user.
    bool isValidWithMsg(bool i_showMsg) const;

    // Sets wYear, wMonth and wDay; the other members stay as they are.
    void toSystemTime(SysTime& io_sysTime) const;
    static CDate fromSystemTime(const SysTime& i_sysTime);

private:
    int day = 0;
    int month = 0;
    int year = 0;
};

inline constexpr CDate nullDate{0, 0, 0};
inline constexpr CDate maxDate{31, 12, 9999};

// Indexed by month 0..12; February has 28 days here, leap years are handled in code.
inline constexpr std::array<int, 13> daysInMonthTable{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days before the month in a non-leap year, indexed by month 1..13 (entry 13 is the year length).
inline constexpr std::array<int, 14> daysBeforeMonthTable{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
inline constexpr std::array<int, 13> weekdayMonthCodeTable{0, 0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};

// The clock's year, its century (year / 100 * 100) and its last two digits, for expandTwoDigitYear.
extern int currYear;
extern int currCentury;
extern int currTwoDigitYear;

bool isLeapYear(int i_year);
bool isValidYear(int i_year);
int getNumDaysInYearOf(int i_year);
int getNumDaysInMonthOf(int i_month, int i_year);
// A day the month has, a month 1..12 and a year 1601..9999.
bool isValidCalendarDate(const CDate& i_date);
// The date, or the last day of its month when the month lacks the day: a 29 February birthday of
// a common year (the calendar's extra row) goes out to files on 28 February, a date readers know.
CDate withinItsMonth(CDate i_date);
int getNumDaysInMonthFeb29(int i_month, int i_year);
int getNumDaysInMonthMax(int i_month);
int calcDayOfYearOf(int i_day, int i_month, int i_year);
int getAbsDayDiff(const CDate& i_first, const CDate& i_second);
int getWeekdayOf(int i_day, int i_month, int i_year);
int weekdayFromSystemWeekday(int i_dayOfWeek);
int getNthWeekdayDayOfMonth(int i_year, int i_month, int i_nth, int i_weekday);
int getMonthDiff(const CDate& i_a, const CDate& i_b);

// The cached today: a copy of the local date that every clock-reading date operation refreshes.
int refreshCachedToday();
CDate getCachedToday();
int getCurrMonth();
int getCurrYear();
void updateCurrCenturyGlobals();
int expandTwoDigitYear(int i_twoDigitYear);
