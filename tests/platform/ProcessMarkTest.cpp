/*
 * Checks that a process mark identifies one particular run of a process, and that its text form
 * survives a round trip. The process id alone is not enough, since the system reuses ids, so the
 * start time in ticks must match too.
 */
#include "platform/ProcessMark.h"

#include "common/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

TEST(ProcessMark, TellsARunningProcessFromAGoneOneAndFromANewOneUnderItsId)
{
    platform::ProcessMark self = platform::thisProcessMark();
    EXPECT_GT(self.startTicks, 0u);
    EXPECT_TRUE(platform::isProcessRunning(self));

    platform::ProcessMark gone = self;
    // The id belongs to a child that has already ended.
    gone.pid = runInChildThatDies([] {});
    EXPECT_FALSE(platform::isProcessRunning(gone));

    // A killed copy whose parent has not yet reaped it holds nothing either.
    int channel[2];
    // The child sends its own start ticks through the pipe. The parent's read blocks until they
    // arrive, so the mark is complete before it is checked.
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const platform::ProcessMark own = platform::thisProcessMark();
        (void)!::write(channel[1], &own.startTicks, sizeof own.startTicks);
        ::pause();
        ::_exit(0);
    }
    platform::ProcessMark killed = self;
    killed.pid = child;
    ASSERT_EQ(::read(channel[0], &killed.startTicks, sizeof killed.startTicks),
              static_cast<ssize_t>(sizeof killed.startTicks));
    ::close(channel[0]);
    ::close(channel[1]);
    EXPECT_TRUE(platform::isProcessRunning(killed));
    ::kill(child, SIGKILL);
    // WNOWAIT waits for the child's end but leaves it unreaped, so its id still exists during the
    // next check. The waitpid below then reaps it.
    siginfo_t ended{};
    ::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT);
    EXPECT_FALSE(platform::isProcessRunning(killed));
    ::waitpid(child, nullptr, 0);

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
        // A fresh copy for each text shows that a failed parse leaves its output unchanged.
        platform::ProcessMark untouched = mark;
        EXPECT_FALSE(platform::parseProcessMark(text, untouched)) << text;
        EXPECT_EQ(untouched, mark) << text;
    }
}
