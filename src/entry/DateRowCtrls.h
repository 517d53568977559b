/*
 * Lets code treat the start row and the end row alike, by looking up the control number of a field
 * through the row's index.
 */
#pragma once

#include "entry/EntryCtrlIds.h"

#include <array>

// The controls of the main page's start row (index 0) and end row (index 1).
struct RowCtrlIds {
    int day;
    int month;
    int year;
    int hour;
    int minute;
    int weekday;
    int datePicker;
    int timePicker;
};
// Filled by position, so the order must follow the members of RowCtrlIds; they are all int, and a
// swapped pair would still compile.
inline constexpr std::array<RowCtrlIds, 2> rowCtrlIds{
    RowCtrlIds{EIP_START_DAY_CTRLID, EIP_START_MONTH_CTRLID, EIP_START_YEAR_CTRLID, EIP_START_HOUR_CTRLID,
               EIP_START_MINUTE_CTRLID, EIP_START_WEEKDAY_CTRLID, EIP_START_DATE_PICKER_CTRLID,
               EIP_START_TIME_PICKER_CTRLID},
    RowCtrlIds{EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID, EIP_END_HOUR_CTRLID,
               EIP_END_MINUTE_CTRLID, EIP_END_WEEKDAY_CTRLID, EIP_END_DATE_PICKER_CTRLID,
               EIP_END_TIME_PICKER_CTRLID}};
