/*
 * Runs the five timers with ids 1 to 5 through construction, start, single stop and full stop, and
 * checks that the global dialog pointer is null at the end.
 */
#include "app/CheckTimerEvents.h"

#include <gtest/gtest.h>


namespace {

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
        // Timer 4 was stopped and checked above.
        for (const int id : {1, 2, 3, 5})
            EXPECT_FALSE(timers.isTimerActive(id)) << id;
        EXPECT_EQ(timers.getTimerIntervalMs(9), 0);
        EXPECT_FALSE(timers.isTimerActive(0));
    }
    EXPECT_EQ(checkTimerEventsDlg, nullptr);
}

}  // namespace
