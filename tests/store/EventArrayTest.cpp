/*
 * Checks that event records survive being moved, whether one by one, into a larger block or
 * together with their whole array. The recurring concern is serDef, which holds an address: a
 * record that points to itself must point to its new place after a move, while a pointer to
 * another record must stay as it is. Comparing buffer addresses of long strings shows that text
 * was handed over instead of copied.
 */
#include "store/EventArray.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Long enough to live outside the string object, so that its buffer tells whether it moved or
// was copied.
std::string longText(int i_n)
{
    return "Ein Termin mit einem langen Betreff, Nummer " + std::to_string(i_n);
}

}  // namespace

TEST(EventArray, GrowsOnlyWhenFullAndMovesTheRecords)
{
    EventArray array;
    array.allocate(4);
    for (int i = 0; i < 3; ++i) {
        array[i] = makeDatedEvent(CDate(i + 1, 1, 2026), 60 * i, longText(i));
        array[i].readOrder = 10 + i;
        array[i].isSelected = i == 1;
    }

    // The last index is capacity - 2: room for one more.
    const Event* block = array.data();
    growEventArray(array, 2);
    EXPECT_EQ(array.data(), block);
    EXPECT_EQ(array.getCapacity(), 4);

    array[3] = makeDatedEvent(CDate(4, 1, 2026), -1, longText(3));
    // The addresses must be taken before the growth, because afterwards the records live in
    // another block.
    const char* textBuffers[4];
    for (int i = 0; i < 4; ++i)
        textBuffers[i] = array[i].text.data();

    growEventArray(array, 3);
    ASSERT_NE(array.data(), block);
    EXPECT_EQ(array.getCapacity(), 4 + 1024);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(array[i].startDate, CDate(i + 1, 1, 2026));
        EXPECT_EQ(array[i].text, longText(i));
        EXPECT_EQ(array[i].text.data(), textBuffers[i]);  // handed over, not copied
        // A plain member-by-member move would leave this pointing into the old block.
        EXPECT_EQ(array[i].serDef, &array[i]);
    }
    EXPECT_EQ(array[2].readOrder, 12);
    EXPECT_TRUE(array[1].isSelected);
    // The new records are default records.
    EXPECT_EQ(array[4].evType, INVALID_ETYPE);
    // With 4 + 1024 = 1028 records, 1027 is the last valid index.
    EXPECT_EQ(array[1027].serDef, &array[1027]);
}

TEST(EventArray, MovedRecordKeepsEveryMemberAndItsDefinition)
{
    Event def = makeDatedEvent(CDate(1, 2, 2026), 600, "Serie");
    Event occurrence = makeDatedEvent(CDate(8, 2, 2026), 600, longText(1));
    // Pointing at another record makes this an occurrence, whose link must survive the move
    // unchanged; def below covers the self-pointing case.
    occurrence.serDef = &def;
    occurrence.isElemCopy = 1;
    occurrence.layoutSlot = 3;
    occurrence.isWrittenToFile = true;
    occurrence.uid = "0123456789abcdef0123456789abcdef";
    occurrence.tzid = "W. Europe Standard Time";
    occurrence.note = "Notiz";
    const char* uidBuffer = occurrence.uid.data();

    Event target;
    moveEventRecord(occurrence, target);
    EXPECT_EQ(target.serDef, &def);
    EXPECT_EQ(target.isElemCopy, 1);
    EXPECT_EQ(target.layoutSlot, 3);
    EXPECT_TRUE(target.isWrittenToFile);
    EXPECT_EQ(target.uid.data(), uidBuffer);
    EXPECT_EQ(target.tzid, "W. Europe Standard Time");
    EXPECT_EQ(target.note, "Notiz");
    EXPECT_EQ(target.text, longText(1));
    // The standard leaves a moved-from string's content unspecified, so the empty source is a
    // demand of its own on moveEventRecord.
    EXPECT_TRUE(occurrence.text.empty());
    EXPECT_TRUE(occurrence.uid.empty());

    Event selfTarget;
    moveEventRecord(def, selfTarget);
    EXPECT_EQ(selfTarget.serDef, &selfTarget);
}

TEST(EventArray, MovingTheArrayKeepsTheRecordsInPlace)
{
    EventArray array;
    array.allocate(2);
    const Event* block = array.data();
    EventArray other = std::move(array);
    EXPECT_FALSE(array.exists());
    EXPECT_EQ(array.getCapacity(), 0);
    EXPECT_EQ(other.data(), block);
    EXPECT_EQ(other.getCapacity(), 2);
    // The block changes owner but not address, so self-pointers stay valid without repair.
    EXPECT_EQ(other[1].serDef, &other[1]);
}
