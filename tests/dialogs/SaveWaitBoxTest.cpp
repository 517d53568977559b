/*
 * Checks when a registered wait box is told to end. A fake clock is moved on by hand,
 * endSaveWaitBoxWhenDue is asked, and a box that counts its calls shows whether it was reached.
 * The clock has to be installed before the box is registered, as the waiting time runs from there.
 */
#include "dialogs/SaveWaitBox.h"

#include "common/FakeClock.h"

#include <gtest/gtest.h>

namespace {

class CountingBox final : public SaveWaitBoxCloser {
public:
    void endFromAnyThread() override { ++ends; }
    int ends = 0;
};

}  // namespace

TEST(SaveWaitBox, EndsWhenNothingIsLeftOrAtTheTimeOut)
{
    struct Case {
        int afterMs;
        bool nothingLeftToSave;
        bool ended;
    };
    // Both limits are exclusive: with nothing left to save the box stays at 1250 ms and ends at
    // 1251, otherwise it stays at 13500 and ends at 13501.
    const Case cases[] = {
        {0, true, false},       {1250, true, false},    {1251, true, true},
        {13500, false, false},  {13501, false, true},   {20000, false, true},
    };
    for (const Case& c : cases) {
        FakeClock clock(2024, 6, 15);
        const platform::ScopedClock installed(clock);
        CountingBox box;
        const ScopedSaveWaitBox registration(box, saveWaitBoxTimeoutMs);
        clock.advanceMs(c.afterMs);
        EXPECT_EQ(endSaveWaitBoxWhenDue(c.nothingLeftToSave), c.ended) << c.afterMs << " " << c.nothingLeftToSave;
        EXPECT_EQ(box.ends, c.ended ? 1 : 0);
        // Once ended the box is forgotten.
        if (c.ended) {
            EXPECT_FALSE(endSaveWaitBoxWhenDue(true));
        }
    }
}

TEST(SaveWaitBox, NothingToEndOnceTheBoxIsGone)
{
    FakeClock clock(2024, 6, 15);
    const platform::ScopedClock installed(clock);
    CountingBox box;
    { const ScopedSaveWaitBox registration(box, saveWaitBoxTimeoutMs); }
    // A minute is past both limits, so only the ended registration can keep the box from being
    // called.
    clock.advanceMs(60000);
    EXPECT_FALSE(endSaveWaitBoxWhenDue(true));
    EXPECT_EQ(box.ends, 0);
}
