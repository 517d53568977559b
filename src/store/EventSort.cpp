#include "store/EventSort.h"

#include "store/StableChunkSort.h"

#include <compare>
#include <vector>

namespace {

int getSortMinutes(const Event& i_event)
{
    return i_event.hasTime ? i_event.startTime.getMinutes() : 0;
}

std::strong_ordering compareStart(const Event& i_a, const Event& i_b, bool i_withTime)
{
    const std::strong_ordering byDate = i_a.startDate <=> i_b.startDate;
    if (byDate != 0 || !i_withTime)
        return byDate;
    return getSortMinutes(i_a) <=> getSortMinutes(i_b);
}

// Start date and, with time, start minute of a record, in the order of compareStart.
struct SortKey {
    int year;
    int month;
    int day;
    int minutes;
    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

SortKey getSortKey(const Event& i_event, bool i_withTime)
{
    const CDate& date = i_event.startDate;
    return {date.getYear(), date.getMonth(), date.getDay(), i_withTime ? getSortMinutes(i_event) : 0};
}

// Asks for the record's memory ahead of its move: in a large array the records of a cycle lie far
// apart, and each move would otherwise wait for its record to come from memory.
void prefetchRecord(const Event& i_record)
{
    constexpr std::size_t cacheLineBytes = 64;
    const char* const bytes = reinterpret_cast<const char*>(&i_record);
    for (std::size_t offset = 0; offset < sizeof(Event); offset += cacheLineBytes)
        __builtin_prefetch(bytes + offset);
}

}  // namespace

void applyRecordOrder(Event* io_first, const std::vector<int>& i_order)
{
    std::vector<bool> isPlaced(i_order.size(), false);
    Event aside;
    for (int start = 0; start < static_cast<int>(i_order.size()); ++start) {
        if (isPlaced[start] || i_order[start] == start)
            continue;
        moveEventRecord(io_first[start], aside);
        int gap = start;
        // Two moves ahead of the record being moved.
        int ahead = i_order[i_order[start]];
        while (i_order[gap] != start) {
            ahead = i_order[ahead];
            prefetchRecord(io_first[ahead]);
            moveEventRecord(io_first[i_order[gap]], io_first[gap]);
            isPlaced[gap] = true;
            gap = i_order[gap];
        }
        moveEventRecord(aside, io_first[gap]);
        isPlaced[gap] = true;
    }
}

bool compareEventsBySortKey(SORT_KEY i_key, const Event& i_a, const Event& i_b)
{
    const std::strong_ordering order = compareStart(i_a, i_b, i_key > 6);
    switch (i_key) {
    case GT_DATE:
    case GT_DATETIME:
        return order > 0;
    case GE_DATE:
    case GE_DATETIME:
        return order >= 0;
    case EQ_DATE:
    case EQ_DATETIME:
        return order == 0;
    case NE_DATE:
    case NE_DATETIME:
        return order != 0;
    case LE_DATE:
    case LE_DATETIME:
        return order <= 0;
    case LT_DATE:
    case LT_DATETIME:
        return order < 0;
    }
    return false;
}

bool isEventArraySorted(const EventArray& i_array, int i_n, bool i_withTime)
{
    for (int i = 1; i < i_n; ++i) {
        if (compareStart(i_array[i - 1], i_array[i], i_withTime) > 0)
            return false;
    }
    return true;
}

void sortEventArray(EventArray& io_array, int i_n, bool i_withTime)
{
    if (i_n <= 1)
        return;
    // The keys side by side: comparing them does not walk through the large records.
    std::vector<SortKey> keys;
    keys.reserve(static_cast<std::size_t>(i_n));
    for (int i = 0; i < i_n; ++i)
        keys.push_back(getSortKey(io_array[i], i_withTime));
    const std::vector<int> order = findStableSortOrder(i_n, [&](int i_a, int i_b) {
        return keys[static_cast<std::size_t>(i_a)] > keys[static_cast<std::size_t>(i_b)];
    });
    applyRecordOrder(io_array.data(), order);
    // A stored record's index names its place, by which an edit finds the record to replace.
    for (int i = 0; i < i_n; ++i)
        io_array[i].index = i;
}

EventArray arrayMergeTwoInOne(EventArray& io_second, int i_nb, SORT_KEY i_key, EventArray& io_first, int i_na)
{
    if (!io_first.exists() || !io_second.exists())
        return {};
    const bool withTime = i_key > 6;
    if (!isEventArraySorted(io_second, i_nb, withTime))
        sortEventArray(io_second, i_nb, withTime);

    EventArray merged;
    merged.allocate(i_na + i_nb + 1);
    int a = 0;
    int b = 0;
    for (int out = 0; out < i_na + i_nb; ++out) {
        if (a < i_na && (b >= i_nb || compareEventsBySortKey(i_key, io_first[a], io_second[b])))
            moveEventRecord(io_first[a++], merged[out]);
        else
            moveEventRecord(io_second[b++], merged[out]);
    }
    io_first.release();
    io_second.release();
    return merged;
}
