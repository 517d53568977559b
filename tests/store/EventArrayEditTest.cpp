/*
 * Checks how event records are put into, taken out of and moved within arrays, first on local
 * arrays and then on the stored ones. The low-level functions work on a bare pointer with an index
 * or count from the caller, while insertEventSorted and removeStoredEventByIndex also keep the
 * global last index and count. Inserting takes the number of records in use, but removing takes
 * the last index, so the same three records are passed as 3 or as 2.
 */
#include "store/EventArrayEdit.h"

#include "StoreTestSupport.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/StoredEventEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An array of capacity records holding events with the given subjects on one day, each laid out
// 100 pixels wide side by side.
EventArray makeDayArray(const std::vector<std::string>& i_texts, int i_capacity)
{
    EventArray array;
    array.allocate(i_capacity);
    for (int i = 0; i < static_cast<int>(i_texts.size()); ++i) {
        // Position and count are both i, so each record is appended behind those already there.
        insertEventAt(array.data(), makeDatedEvent(CDate(3, 3, 2026), -1, i_texts[static_cast<std::size_t>(i)]), i, i);
        // The second and third values are the left and right edge. Record 1 reaches from 100 to
        // 199, which puts its centre at 149.
        array[i].pos = {20, 100 * i, 100 * i + 99, -1};
    }
    return array;
}

std::vector<std::string> textsOf(const EventArray& i_array, int i_count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < i_count; ++i) {
        // Each record holds its own position, so a shift that forgets to renumber fails here.
        EXPECT_EQ(i_array[i].index, i);
        texts.push_back(i_array[i].text);
    }
    return texts;
}

class ArrayEdit : public ::testing::Test {
protected:
    RestoreOnExit<bool, bool> settings{CfgVars::sortInByTime, CfgVars::doShowNormalApp};
    StoreStateGuard guard;
};

}  // namespace

TEST_F(ArrayEdit, InsertAtPositionsAndRefusals)
{
    // Two records in four slots leave room for the two inserts below; insertEventAt gets no
    // capacity and cannot grow the array.
    EventArray array = makeDayArray({"a", "b"}, 4);
    EXPECT_TRUE(insertEventAt(array.data(), makeDatedEvent(CDate(3, 3, 2026), -1, "end"), 2, 2));
    EXPECT_EQ(textsOf(array, 3), (std::vector<std::string>{"a", "b", "end"}));
    EXPECT_TRUE(insertEventAt(array.data(), makeDatedEvent(CDate(3, 3, 2026), -1, "front"), 0, 3));
    EXPECT_EQ(textsOf(array, 4), (std::vector<std::string>{"front", "a", "b", "end"}));
    // A record moved up stays its own series definition.
    EXPECT_EQ(array[1].serDef, &array[1]);

    // Refused are a negative position, one beyond the count and a null array. A position equal to
    // the count is valid and appends, as with "end" above.
    EXPECT_FALSE(insertEventAt(array.data(), Event(), -1, 2));
    EXPECT_FALSE(insertEventAt(array.data(), Event(), 3, 2));
    EXPECT_FALSE(insertEventAt(nullptr, Event(), 0, 0));
}

TEST_F(ArrayEdit, InsertByClickAmongUntimedEventsOfTheDay)
{
    CfgVars::sortInByTime = false;
    CfgVars::doShowNormalApp = true;
    struct Case {
        int clickX;
        std::vector<std::string> expected;
    };
    // Records "a", "b", "c" are centred at 49, 149 and 249; record 0 is never passed over.
    const std::vector<Case> cases{
        {1000, {"a", "b", "c", "new"}},
        {200, {"a", "b", "new", "c"}},
        {100, {"a", "new", "b", "c"}},
        {-5, {"a", "new", "b", "c"}},
    };
    // The place is searched from the end towards the front. For a click at 200, "c" with centre
    // 249 is passed over and "b" with centre 149 is not, so the new record lands between them. At
    // -5 even "a" lies to the right of the click, but the search stops behind record 0.
    for (const Case& c : cases) {
        // Inserting changes the array, so each case starts from a fresh one with room for the
        // fourth record.
        EventArray array = makeDayArray({"a", "b", "c"}, 5);
        EXPECT_TRUE(insertEventAtClickPos(array.data(), makeDatedEvent(CDate(3, 3, 2026), -1, "new"), 3, 3, c.clickX));
        EXPECT_EQ(textsOf(array, 4), c.expected) << "click at " << c.clickX;
    }
    // A hidden record is passed over wherever it lies.
    CfgVars::doShowNormalApp = false;
    EventArray array = makeDayArray({"a", "b", "c"}, 5);
    // A click at 1000 would put the record last if "b" and "c" were visible. Hidden, both are
    // passed over, and "a" stays in front because it is record 0.
    insertEventAtClickPos(array.data(), makeDatedEvent(CDate(3, 3, 2026), -1, "new"), 3, 3, 1000);
    EXPECT_EQ(textsOf(array, 4), (std::vector<std::string>{"a", "new", "b", "c"}));
}

TEST_F(ArrayEdit, RemoveOneAndRemoveMarked)
{
    EventArray array = makeDayArray({"a", "b", "c", "d"}, 4);
    // The last argument is the last index, 3 for four records, not the count.
    EXPECT_TRUE(removeEventFromArray(array.data(), 1, 3));
    EXPECT_EQ(textsOf(array, 3), (std::vector<std::string>{"a", "c", "d"}));
    // After the removal the last index is 2, so index 3 is refused although the slot exists.
    EXPECT_FALSE(removeEventFromArray(array.data(), 3, 2));
    EXPECT_FALSE(removeEventFromArray(array.data(), -1, 2));

    array[0].isSelected = true;
    array[2].isSelected = true;
    // The result is the number of records removed. "a" and "d" go, and "c" moves from index 1 to
    // 0.
    EXPECT_EQ(removeMarkedFromArray(array.data(), 2), 2);
    EXPECT_EQ(textsOf(array, 1), (std::vector<std::string>{"c"}));
    // The mark moves with its record: slot 0 held the marked "a" and now holds the unmarked "c".
    EXPECT_FALSE(array[0].isSelected);

    EventArray all = makeDayArray({"a", "b", "c"}, 3);
    for (int i = 0; i < 3; ++i)
        all[i].isSelected = true;
    EXPECT_EQ(removeMarkedFromArray(all.data(), 2), 3);
    // A last index of -1 stands for an empty array, so nothing is removed.
    EXPECT_EQ(removeMarkedFromArray(all.data(), -1), 0);
}

TEST_F(ArrayEdit, GrowingTheOccurrenceArrayKeepsRecordsMarksAndDefinitions)
{
    Event def = makeDatedEvent(CDate(1, 1, 2026), -1, "Serie");
    // The array starts full, with both slots in use, so growing has to carry over each record.
    serAppElemArray.allocate(2);
    for (int i = 0; i < 2; ++i) {
        Event& occurrence = serAppElemArray[i];
        occurrence.isElemCopy = 1;
        occurrence.copyDataFrom(def);
        occurrence.copyTextsFrom(def);
        occurrence.startDate = CDate(1 + i, 1, 2026);
    }
    serAppElemArray[1].isSelected = true;
    lastSerAppElemIdx = 1;

    growSerAppElemArray(10, 0);
    ASSERT_EQ(serAppElemArray.getCapacity(), 10);
    EXPECT_EQ(serAppElemArray[1].startDate, CDate(2, 1, 2026));
    EXPECT_EQ(serAppElemArray[1].text, "Serie");
    EXPECT_TRUE(serAppElemArray[1].isSelected);
    // The definition lies outside the array, so the pointer must still lead to it after the
    // records have moved to a larger block.
    EXPECT_EQ(serAppElemArray[1].serDef, &def);
    // Slots behind the copied records are in the state of an unused event.
    EXPECT_EQ(serAppElemArray[2].mainType, INVALID_MTYPE);
}

TEST_F(ArrayEdit, InsertSortedByTimeAndGrowingAtCapacity)
{
    CfgVars::sortInByTime = true;
    const CDate day(10, 3, 2026);
    insertEventSorted(makeDatedEvent(day, 9 * 60, "09:00"), noClickPos.x, noClickPos.y);
    insertEventSorted(makeDatedEvent(day, 11 * 60, "11:00"), noClickPos.x, noClickPos.y);
    insertEventSorted(makeDatedEvent(CDate(9, 3, 2026), -1, "before"), noClickPos.x, noClickPos.y);
    insertEventSorted(makeDatedEvent(day, -1, "untimed"), noClickPos.x, noClickPos.y);
    // The result is the index of the new record: "before" is at 0 and "09:00" at 1, so "10:00"
    // gets 2. The untimed event of the same day stays behind the timed ones.
    EXPECT_EQ(insertEventSorted(makeDatedEvent(day, 10 * 60, "10:00"), 5, 5), 2);
    EXPECT_EQ(textsOf(normEvtArray, 5), (std::vector<std::string>{"before", "09:00", "10:00", "11:00", "untimed"}));
    EXPECT_EQ(lastNormEvtIdx, 4);
    EXPECT_EQ(numNormEvts, 5);
    // The busy count is back at zero after the inserts. Inserting does not mark the data as
    // modified; that is left to the caller.
    EXPECT_EQ(eventStoreBusyCount, 0);
    EXPECT_FALSE(isEventDataModified);

    // Last index at capacity - 1: the array grows by 1024 first.
    const int capacity = normEvtArray.getCapacity();
    lastNormEvtIdx = capacity - 1;
    // The spare slots must hold real dates, since the raised last index makes them count as
    // stored. They lie one day before "last", so that record belongs at the very end, at the old
    // capacity.
    for (int i = 5; i < capacity; ++i)
        normEvtArray[i] = makeDatedEvent(CDate(1, 1, 2030), -1, "later");
    EXPECT_EQ(insertEventSorted(makeDatedEvent(CDate(2, 1, 2030), -1, "last"), noClickPos.x, noClickPos.y), capacity);
    EXPECT_EQ(normEvtArray.getCapacity(), capacity + 1024);
    EXPECT_EQ(normEvtArray[capacity].text, "last");
    EXPECT_EQ(normEvtArray[1].text, "09:00");
}

TEST_F(ArrayEdit, RemovingByIndex)
{
    // Refused removals report through a message box, which the presenter records for the checks
    // below.
    ScriptedMsgBoxPresenter presenter;
    insertEventSorted(makeDatedEvent(CDate(1, 1, 2026), -1, "a"), noClickPos.x, noClickPos.y);
    insertEventSorted(makeDatedEvent(CDate(2, 1, 2026), -1, "b"), noClickPos.x, noClickPos.y);

    // A bad index and an unknown array number give different messages, and neither changes the
    // store.
    EXPECT_FALSE(removeStoredEventByIndex(0, -1, 1));
    EXPECT_FALSE(removeStoredEventByIndex(2, 0, 1));
    ASSERT_EQ(presenter.shown().size(), 2U);
    EXPECT_EQ(presenter.shown()[0].text, theStringMgr().getStr(231));
    EXPECT_EQ(presenter.shown()[1].text, theStringMgr().getStr(232));
    EXPECT_EQ(lastNormEvtIdx, 1);

    // The last argument decides whether the removal marks the data as modified: 0 leaves the flag
    // alone, 1 sets it. "b" has moved to index 0 by the second call.
    EXPECT_TRUE(removeStoredEventByIndex(0, 0, 0));
    EXPECT_FALSE(isEventDataModified);
    EXPECT_TRUE(removeStoredEventByIndex(0, 0, 1));
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(lastNormEvtIdx, -1);
    EXPECT_EQ(numNormEvts, 0);
}
