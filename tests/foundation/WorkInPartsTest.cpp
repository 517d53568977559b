/*
 * Tests runWorkParts, which calls a function once for each part number on a limited number of
 * threads, and numWorkParts, which chooses how many parts to make. The parts write into slots of
 * their own, and the caller reads them only after runWorkParts has returned.
 */
#include "foundation/WorkInParts.h"

#include "platform/SystemFacts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(WorkInPartsTest, EveryPartRunsOnceWhateverTheThreads)
{
    struct Case {
        std::size_t numParts;
        std::size_t maxThreads;
    };
    // A limit of one thread or even none, as in {3, 0}, must still run all the parts.
    const Case cases[] = {{1, 8}, {2, 1}, {5, 2}, {40, 8}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numParts << " parts, " << c.maxThreads << " threads");
        // Atomic counters, so that a part run twice at once would count 2 and not be a data race.
        std::vector<std::atomic<int>> runs(c.numParts);
        std::vector<int> results(c.numParts, 0);
        runWorkParts(c.numParts, c.maxThreads, [&](std::size_t i_part) {
            ++runs[i_part];
            results[i_part] = static_cast<int>(i_part) * 2;
        });
        for (std::size_t part = 0; part < c.numParts; ++part) {
            EXPECT_EQ(runs[part].load(), 1);
            EXPECT_EQ(results[part], static_cast<int>(part) * 2);
        }
    }
}

// A part that waits keeps the caller waiting until it is done, also when the caller has taken
// every other part.
TEST(WorkInPartsTest, TheCallerWaitsForAPartAHelperHasBegun)
{
    if (platform::usableProcessorCount() < 2)
        GTEST_SKIP() << "one processor: no helper";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> isHelperDone{false};
    std::atomic<bool> wasAHelperPart{false};
    runWorkParts(2, 2, [&](std::size_t) {
        if (std::this_thread::get_id() == caller)
            return;
        wasAHelperPart = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        isHelperDone = true;
    });
    // Both flags stay false when the caller took both parts, so the test holds however the parts
    // were shared out.
    EXPECT_EQ(isHelperDone.load(), wasAHelperPart.load());
}

TEST(WorkInPartsTest, PartsForItems)
{
    EXPECT_EQ(numWorkParts(0, 100, 8), 1u);
    EXPECT_EQ(numWorkParts(99, 100, 8), 1u);
    // 350 items at 100 a part make 3 parts, rounded down; 99 items make 0, raised to 1; 100000
    // items make 1000, cut to 8.
    EXPECT_EQ(numWorkParts(350, 100, 8), 3u);
    EXPECT_EQ(numWorkParts(100000, 100, 8), 8u);
    EXPECT_EQ(numWorkParts(100000, 0, 0), 1u);
}

}  // namespace
