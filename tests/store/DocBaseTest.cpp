/*
 * Checks the life of a document over the global event store: what construction and reset set up,
 * how the display period follows the clock, and how the arrays are freed. Most results are read
 * from globals such as the last indexes and curDocBase, not from the document itself. Freeing and
 * saving share those arrays, so one test runs them in two threads to fix their order.
 */
#include "store/DocBase.h"

#include "StoreTestSupport.h"
#include "common/FakeClock.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The clock is installed before doc is built, because construction takes the current day and year
// from it: 5 March 2026 gives the period 1 January to 31 December 2026. The guard also precedes
// doc and so outlives it.
class DocBaseStore : public ::testing::Test {
protected:
    FakeClock clock{2026, 3, 5, 9, 30};
    platform::ScopedClock installed{clock};
    StoreStateGuard guard;
    DocBase doc;
};

}  // namespace

TEST_F(DocBaseStore, ConstructionStartsFresh)
{
    EXPECT_EQ(curDocBase, &doc);
    EXPECT_EQ(docViewController, nullptr);
    EXPECT_EQ(displayPeriod.start, CDate(1, 1, 2026));
    EXPECT_EQ(displayPeriod.end, CDate(31, 12, 2026));
    EXPECT_EQ(displayPeriodEnd, CDate(31, 12, 2026));
    EXPECT_EQ(docCurDate, CDate(5, 3, 2026));
    EXPECT_EQ(doc.getHolidayTable().getYear(), 2026);
    EXPECT_EQ(doc.msgIndexNotFound, theStringMgr().getStr(231));
    EXPECT_EQ(doc.msgCannotCreateFile, theStringMgr().getStr(268));
    EXPECT_EQ(doc.msgWriteLoopLimit, theStringMgr().getStr(269));
    EXPECT_EQ(doc.searchReturnHint,
              "Zurück zur letzten Ansicht: ESC-Taste drücken oder Suchen-Icon deaktivieren\n"_w1252);
}

TEST_F(DocBaseStore, ResetClearsChangesAndIndexesButNotARunningSave)
{
    FakeView view;
    docViewController = &view;
    curDocBase = nullptr;
    markEventDataModified();
    // The save is begun on purpose and not ended before the reset, to show that a reset leaves the
    // running mark alone.
    ASSERT_TRUE(tryBeginEventSave());
    lastNormEvtIdx = 4;
    // A count is one more than its last index; an empty array has -1 and 0.
    numNormEvts = 5;
    lastSerEvtIdx = 1;
    numSerEvts = 2;
    dispEvtArray.allocate(10);
    lastDispEvtIdx = 3;
    numEvtsWithNote = 7;
    isDisplayPeriodSavedForPrint = true;
    doc.isPrintRangeFromSelection = true;
    doc.setDisplayPeriod(1, 6, 2020, 30, 6, 2020);
    // Moving the clock to another year shows that reset reads the date afresh: the values expected
    // below are those of 2027, neither 2026 nor the period of 2020 set above.
    clock.setLocal(2027, 1, 2);

    doc.reset();
    EXPECT_FALSE(isEventDataModified);
    EXPECT_TRUE(isEventSaveRunning);  // the save clears it when it ends
    EXPECT_EQ(curDocBase, &doc);
    EXPECT_EQ(doc.lineHeight, 17);
    EXPECT_EQ(lastNormEvtIdx, -1);
    EXPECT_EQ(numNormEvts, 0);
    EXPECT_EQ(lastSerEvtIdx, -1);
    EXPECT_EQ(numSerEvts, 0);
    EXPECT_EQ(lastDispEvtIdx, -1);
    EXPECT_FALSE(dispEvtArray.exists());
    EXPECT_EQ(numEvtsWithNote, 0);
    EXPECT_FALSE(isDisplayPeriodSavedForPrint);
    EXPECT_FALSE(doc.isPrintRangeFromSelection);
    EXPECT_EQ(displayPeriod.start, CDate(1, 1, 2027));
    EXPECT_EQ(displayPeriod.end, CDate(31, 12, 2027));
    EXPECT_EQ(docCurDate, CDate(2, 1, 2027));
    EXPECT_EQ(getCachedToday(), CDate(2, 1, 2027));
    EXPECT_EQ(doc.getHolidayTable().getYear(), 2027);
}

TEST_F(DocBaseStore, DisplayPeriodSetters)
{
    doc.setDisplayPeriod(30, 12, 2025, 2, 1, 2026);
    EXPECT_EQ(displayPeriodStart, CDate(30, 12, 2025));
    EXPECT_EQ(getDisplayPeriodEndDate(), CDate(2, 1, 2026));
    // Both ends count: 30 and 31 December, 1 and 2 January.
    EXPECT_EQ(getDisplayPeriodNumDays(), 4);
    doc.setDisplayPeriod(CDate(1, 1, 2024), CDate(31, 12, 2024));
    EXPECT_EQ(getDisplayPeriodNumDays(), 366);

    clock.setLocal(2030, 7, 14);
    doc.setDisplayPeriodToThisYear();
    EXPECT_EQ(displayPeriod.start, CDate(1, 1, 2030));
    EXPECT_EQ(displayPeriod.end, CDate(31, 12, 2030));
    EXPECT_EQ(docCurDate, CDate(14, 7, 2030));
}

TEST_F(DocBaseStore, FreeingAnEmptyStoreOnlyResetsTheIndexes)
{
    lastSerAppElemIdx = 5;
    serAppElemArray.allocate(8);
    doc.freeAllEventArrays();
    EXPECT_EQ(lastNormEvtIdx, -1);
    EXPECT_EQ(lastSerEvtIdx, -1);
    EXPECT_EQ(lastDispEvtIdx, -1);
    EXPECT_EQ(lastSerAppElemIdx, -1);
    EXPECT_FALSE(isEventFileOpen);
    // The occurrence arrays keep their blocks for the next expansion.
    EXPECT_EQ(serAppElemArray.getCapacity(), 8);
    serAppElemArray.release();
}

TEST_F(DocBaseStore, FreeingWaitsForARunningSave)
{
    // Three records are in use, matching last index 2, and 1024 are spare.
    normEvtArray.allocate(1024 + 3);
    lastNormEvtIdx = 2;
    numNormEvts = 3;
    serEvtArray.allocate(1024);
    dispEvtArray.allocate(1024);
    lastDispEvtIdx = 0;
    isDispEvtArrayBuilt = true;
    isEventFileOpen = true;
    areEventArraysLoaded = true;

    ASSERT_TRUE(tryBeginEventSave());
    std::thread freeing([&] { doc.freeAllEventArrays(); });
    // Freeing clears this flag before it waits for the save, which makes it the signal that the
    // other thread has started. Were it cleared after the wait, this loop would not end, as the
    // save is ended further down.
    while (isEventFileOpen)
        std::this_thread::yield();
    // Freeing has begun and waits for the save.
    EXPECT_TRUE(normEvtArray.exists());
    EXPECT_TRUE(areEventArraysLoaded);
    endEventSave();
    // The join comes before the checks, so they see the store after freeing has finished.
    freeing.join();

    EXPECT_FALSE(normEvtArray.exists());
    EXPECT_FALSE(serEvtArray.exists());
    EXPECT_FALSE(dispEvtArray.exists());
    EXPECT_FALSE(isDispEvtArrayBuilt);
    EXPECT_FALSE(areEventArraysLoaded);
    EXPECT_EQ(lastNormEvtIdx, -1);
    EXPECT_EQ(numNormEvts, 0);
}

TEST_F(DocBaseStore, DestroyedDocumentIsNoLongerCurrent)
{
    {
        DocBase other;
        EXPECT_EQ(curDocBase, &other);
    }
    // The pointer becomes null; it does not go back to doc, which was current before the inner
    // document was built.
    EXPECT_EQ(curDocBase, nullptr);
}
