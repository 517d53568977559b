/*
 * Checks the change flag as a pair of counts: it reads true while changes exist beyond the last
 * saved one. A save notes the count first and later confirms only up to it.
 */
#include "store/EventChangeFlag.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

TEST(EventChangeFlag, ChangeDuringASaveStaysMarked)
{
    EventChangeFlag flag;
    EXPECT_FALSE(flag);
    flag.mark();
    EXPECT_TRUE(flag);

    const auto snapshot = flag.getChangeCount();
    flag.mark();  // while the snapshot is written
    // Covers the first mark only; the second came after the snapshot.
    flag.markSavedUpTo(snapshot);
    EXPECT_TRUE(flag);

    flag.markSavedUpTo(flag.getChangeCount());
    EXPECT_FALSE(flag);
}

TEST(EventChangeFlag, LateSaveDoesNotUndoALaterOne)
{
    EventChangeFlag flag;
    flag.mark();
    const auto early = flag.getChangeCount();
    flag.mark();
    flag.markSavedUpTo(flag.getChangeCount());
    // An older count arriving late must not lower the saved mark.
    flag.markSavedUpTo(early);
    EXPECT_FALSE(flag);
    flag.mark();
    flag.markSavedUpTo(early);
    EXPECT_TRUE(flag);
    flag.clear();
    EXPECT_FALSE(flag);
}

TEST(EventChangeFlag, MarkingTellsARunningSave)
{
    StoreStateGuard guard;
    markEventDataModified();
    EXPECT_TRUE(isEventDataModified);

    ASSERT_TRUE(tryBeginEventSave());
    // One save at a time: a second begin is refused until endEventSave.
    EXPECT_FALSE(tryBeginEventSave());
    const std::uint64_t savedChanges = isEventDataModified.getChangeCount();
    markEventDataModified();
    isEventDataModified.markSavedUpTo(savedChanges);
    EXPECT_TRUE(isEventDataModified);
    endEventSave();
    EXPECT_TRUE(tryBeginEventSave());
    endEventSave();
}
