#pragma once

class CDate;

// The rows of a year in the vertical calendar: per month a heading row, then one row per day.
// With 29 February always shown, a common year gets an extra row after 28 February, so that
// every year has the same rows. Row r covers the document y from r x line height to
// (r + 1) x line height.
namespace calrows {

// The common year i_year gets the extra 29 February row.
bool hasExtraFeb29Row(int i_year);
// i_date is the extra 29 February row of its common year.
bool isExtraFeb29Row(const CDate& i_date);
// 378 with the extra row or in a leap year, else 377.
int rowCount(int i_year);
// Row index of the heading of month i_month (1..12); month 13 gives the row after the year.
int headingRow(int i_month, int i_year);
// Row index of the date's row by the rules of the date's own year.
int rowOfDate(const CDate& i_date);

}  // namespace calrows
