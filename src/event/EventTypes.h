#pragma once

// The enumerations that classify an event record and its series. The values are fixed: they are
// written to files and compared as numbers. DATE_UNIT, the unit of the repeat interval, is the
// date unit of datetime/CDate.h.

// Single appointment or part of a series.
enum EVT_TYPE {
    NORMAL_ETYPE = 0,
    SERIAL_ETYPE = 1,
    NUM_ETYPES = 2,
    INVALID_ETYPE = 3,
};

// Appointment or birthday; NUM_MTYPES also stands for "any kind" where a kind is asked for.
enum MAIN_TYPE {
    APP_MTYPE = 0,
    BIRTH_MTYPE = 1,
    NUM_MTYPES = 2,
    INVALID_MTYPE = 3,
};

// The record's role in a series.
enum SER_APP_TYPE {
    NO_SER_APP = 0,
    SER_APP_DEF = 1,
    SER_APP_ELEM = 2,
    NUM_SER_APP_TYPES = 3,
    INVALID_SER_APP_TYPE = 4,
};

// How a series ends.
enum REP_TYPE {
    WITHOUT_END = 0,
    WITH_END_NUM_TIMES = 1,
    WITH_END_UNTIL_DATE = 2,
    NUM_REP_TYPES = 3,
    INVALID_REPTYPE = 4,
};

// Unit of a reminder's lead time.
enum PRESPAN_UNIT {
    PRESPAN_UNIT_MIN = 0,
    PRESPAN_UNIT_HOUR = 1,
    PRESPAN_UNIT_DAY = 2,
    PRESPAN_UNIT_WEEK = 3,
    PRESPAN_UNIT_MONTH = 4,
    PRESPAN_UNIT_NUM_ELEM = 5,
};

// Whether the next occurrence may fall on the day asked from.
enum NEXT_EVT_TYPE {
    NEXT_ON_SAME_DAY_TOO = 0,
    NEXT_IN_FUTURE_ONLY = 1,
};

// Whether the previous occurrence may fall on the day asked from.
enum PREV_EVT_TYPE {
    PREV_ON_SAME_DAY_TOO = 0,
    PREV_IN_PAST_ONLY = 1,
};

// Whether the next occurrence is limited to the last one up to the year in use, or only to the
// series' very last one.
enum PERIOD_LIMIT_TYPE {
    PLT_LIMIT_TO_ACT_PERIOD = 0,
    PLT_NO_LIMIT_TO_ACT_PERIOD = 1,
};

// The largest reminder lead time per PRESPAN_UNIT: one year in each unit.
inline constexpr int maxPrespanMinutes = 525600;
inline constexpr int maxPrespanHours = 8760;
inline constexpr int maxPrespanDays = 365;
inline constexpr int maxPrespanWeeks = 52;
inline constexpr int maxPrespanMonths = 12;
