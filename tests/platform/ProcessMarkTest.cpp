#include "platform/ProcessMark.h"

#include "common/ChildProcess.h"

#include <gtest/gtest.h>

TEST(ProcessMark, TellsARunningProcessFromAGoneOneAndFromANewOneUnderItsId)
{
    platform::ProcessMark self = platform::thisProcessMark();
    EXPECT_GT(self.startTicks, 0u);
    EXPECT_TRUE(platform::isProcessRunning(self));

    platform::ProcessMark gone = self;
    gone.pid = runInChildThatDies([] {});
    EXPECT_FALSE(platform::isProcessRunning(gone));

    platform::ProcessMark reused = self;
    reused.startTicks += 1;
    EXPECT_FALSE(platform::isProcessRunning(reused));
}

TEST(ProcessMark, ReadsBackOnlyTheFormItWrites)
{
    const platform::ProcessMark mark{"rechner", "anna", 4711, 123456789};
    platform::ProcessMark read;
    ASSERT_TRUE(platform::parseProcessMark(platform::formatProcessMark(mark), read));
    EXPECT_EQ(read, mark);

    for (const char* text : {"", "rechner anna 4711", "rechner anna 4711 12 x", "rechner anna -a 12",
                             "rechner anna 4711 12x", " anna 4711 12", "rechner  4711 12"}) {
        platform::ProcessMark untouched = mark;
        EXPECT_FALSE(platform::parseProcessMark(text, untouched)) << text;
        EXPECT_EQ(untouched, mark) << text;
    }
}
