#include "app/CheckTimerEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CheckTimerEvents, EachTimerCallsItsOwnHandler)
{
    CheckTimerEvents timers;
    EXPECT_EQ(checkTimerEventsDlg, &timers);
    std::vector<int> calls;
    for (const int id : {1, 2, 3, 4, 5})
        timers.setTickHandler(id, [&calls, id] { calls.push_back(id); });
    for (const int id : {3, 0, 1, 6, 5, 2, 4, -1})
        timers.onTimer(id);
    EXPECT_EQ(calls, (std::vector<int>{3, 1, 5, 2, 4}));

    // A handler may put another in its place while it runs.
    calls.clear();
    timers.setTickHandler(2, [&] {
        calls.push_back(20);
        timers.setTickHandler(2, [&] { calls.push_back(21); });
    });
    timers.onTimer(2);
    timers.onTimer(2);
    EXPECT_EQ(calls, (std::vector<int>{20, 21}));

    timers.setTickHandler(2, {});
    timers.onTimer(2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(CheckTimerEvents, TimersStartAndStopAsTheViewAsks)
{
    {
        CheckTimerEvents timers;
        for (const int id : {1, 2, 3, 4, 5})
            EXPECT_FALSE(timers.isTimerActive(id)) << id;
        timers.startTimers();
        timers.startTimer4();
        for (const int id : {1, 2, 3, 4, 5})
            EXPECT_TRUE(timers.isTimerActive(id)) << id;
        timers.stopTimer4();
        EXPECT_FALSE(timers.isTimerActive(4));
        EXPECT_TRUE(timers.isTimerActive(1));
        timers.stopAll();
        for (const int id : {1, 2, 3, 5})
            EXPECT_FALSE(timers.isTimerActive(id)) << id;
        EXPECT_EQ(timers.getTimerIntervalMs(9), 0);
        EXPECT_FALSE(timers.isTimerActive(0));
    }
    EXPECT_EQ(checkTimerEventsDlg, nullptr);
}

}  // namespace
