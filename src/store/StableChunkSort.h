#pragma once

#include <algorithm>
#include <vector>

// The stable sort of the event arrays, on positions instead of records: it finds the new order
// of n items under a "greater than" relation and leaves moving the items to the caller, so that
// every item moves once at most. Insertion sort inside chunks of 256 items (1024 items from
// 16385 items on), then bottom-up merging of neighbouring runs. Equal items keep their order.
// Items that are already in order cost one comparison each and no move.

// The chunk size of the insertion sort for n items.
inline int getSortChunkSize(int i_n)
{
    return i_n <= 16384 ? 256 : 1024;
}

// Merges the ordered runs io_order[lo..mid] and io_order[mid+1..hi] in place; on equal keys the
// item of the first run comes first. i_isGreater(a, b) compares the items at positions a and b.
template <typename IsGreater>
void mergeSortedRuns(std::vector<int>& io_order, int i_lo, int i_mid, int i_hi, const IsGreater& i_isGreater,
                     std::vector<int>& io_scratch)
{
    if (!i_isGreater(io_order[i_mid], io_order[i_mid + 1]))
        return;  // already in order
    io_scratch.assign(io_order.begin() + i_lo, io_order.begin() + i_mid + 1);
    std::size_t left = 0;
    int right = i_mid + 1;
    int out = i_lo;
    while (left < io_scratch.size() && right <= i_hi) {
        if (i_isGreater(io_scratch[left], io_order[right]))
            io_order[out++] = io_order[right++];
        else
            io_order[out++] = io_scratch[left++];
    }
    while (left < io_scratch.size())
        io_order[out++] = io_scratch[left++];
}

// The positions 0..n-1 in sorted order: entry k is the position of the item that belongs at k.
template <typename IsGreater>
std::vector<int> findStableSortOrder(int i_n, const IsGreater& i_isGreater)
{
    std::vector<int> order(static_cast<std::size_t>(std::max(i_n, 0)));
    for (int i = 0; i < i_n; ++i)
        order[i] = i;
    if (i_n <= 1)
        return order;

    const int chunk = getSortChunkSize(i_n);
    for (int start = 0; start < i_n; start += chunk) {
        const int end = std::min(start + chunk, i_n);
        for (int i = start + 1; i < end; ++i) {
            const int item = order[i];
            int gap = i;
            while (gap > start && i_isGreater(order[gap - 1], item)) {
                order[gap] = order[gap - 1];
                --gap;
            }
            order[gap] = item;
        }
    }

    std::vector<int> scratch;
    const long long n = i_n;
    for (long long width = chunk; width < n; width *= 2) {
        for (long long lo = 0; lo < n - width; lo += 2 * width) {
            mergeSortedRuns(order, static_cast<int>(lo), static_cast<int>(lo + width - 1),
                            static_cast<int>(std::min(lo + 2 * width, n) - 1), i_isGreater, scratch);
        }
    }
    return order;
}
