#pragma once

#include "store/EventArray.h"

#include <vector>

// The order of the stored arrays: by start date, and with time on the same date by start time,
// where a record without a time counts as 00:00.

// The relation that compareEventsBySortKey evaluates between a first record a and a second b.
// Keys 0-5 compare the start dates only, keys 7-12 start date and time.
enum SORT_KEY {
    GT_DATE = 0,
    GE_DATE = 1,
    EQ_DATE = 2,
    NE_DATE = 3,
    LE_DATE = 4,
    LT_DATE = 5,
    GT_DATETIME = 7,
    GE_DATETIME = 8,
    EQ_DATETIME = 9,
    NE_DATETIME = 10,
    LE_DATETIME = 11,
    LT_DATETIME = 12,
};

// False for a value that is no key.
bool compareEventsBySortKey(SORT_KEY i_key, const Event& i_a, const Event& i_b);

// No record of the first i_n is earlier than its predecessor (by date and time with i_withTime).
bool isEventArraySorted(const EventArray& i_array, int i_n, bool i_withTime);

// Puts the first i_n records in order, stably: records that compare equal keep their order.
// Each record moves at most once, and an array in order keeps its records where they stand; each
// record's index becomes its place.
void sortEventArray(EventArray& io_array, int i_n, bool i_withTime);

// Puts the record at io_first[i_order[k]] to position k for each k: every record moves once,
// following each cycle of the permutation with one record put aside.
void applyRecordOrder(Event* io_first, const std::vector<int>& i_order);

// Merges the first i_na records of io_first and the first i_nb records of io_second (sorted
// first when it is out of order) into a new array of i_na + i_nb + 1 records, which is returned;
// both inputs are released. A record of the first array is taken while i_key holds between it
// and the head of the second. When either array is missing, nothing changes and the result is
// missing too.
EventArray arrayMergeTwoInOne(EventArray& io_second, int i_nb, SORT_KEY i_key, EventArray& io_first, int i_na);
