/*
 * Keeps the count atomically; lowering retries by compare-exchange, so two threads that both read
 * 1 leave 0 and not -1.
 */
#include "messages/OpenDialogCount.h"

std::atomic<int> openDialogCount{0};

void raiseOpenDialogCount()
{
    ++openDialogCount;
}

void lowerOpenDialogCount()
{
    int count = openDialogCount.load();
    while (count > 0 && !openDialogCount.compare_exchange_weak(count, count - 1)) {
    }
}
