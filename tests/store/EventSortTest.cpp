/*
 * Checks the comparison, order test, sorting and merging of event records. The tests build small
 * arrays by hand or large ones from seeded random numbers, run the sort or merge, and read the
 * result back through the records' texts, which tell apart records with equal dates and times. For
 * large arrays the expected order comes from std::stable_sort over the untouched source events.
 * Besides the order, the tests check who owns the records afterwards: texts are moved rather than
 * copied, serDef points to the record's own slot, and a merge that succeeds empties both of its
 * sources.
 */
#include "store/EventSort.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

const CDate day1(10, 6, 2026);
const CDate day2(11, 6, 2026);

// The records in an array of their own, readOrder numbering them in the given order.
EventArray makeArray(const std::vector<Event>& i_events, int i_spare = 1)
{
    EventArray array;
    // The spare elements come on top of the records, so an empty list still asks for one element
    // with the default i_spare.
    array.allocate(static_cast<int>(i_events.size()) + i_spare);
    for (int i = 0; i < static_cast<int>(i_events.size()); ++i) {
        // A copy: the caller's events keep their order and can still serve as input for the
        // expected result.
        array[i] = i_events[static_cast<std::size_t>(i)];
        array[i].readOrder = i;
    }
    return array;
}

std::vector<std::string> textsOf(const EventArray& i_array, int i_n)
{
    std::vector<std::string> texts;
    for (int i = 0; i < i_n; ++i)
        texts.push_back(i_array[i].text);
    return texts;
}

// Many records on few dates and times, with and without a time, so that most have equals.
std::vector<Event> makeShuffledEvents(int i_n, unsigned i_seed)
{
    // The seed fixes the sequence, so a failing size gives the same records again on the next run.
    std::mt19937 random(i_seed);
    std::uniform_int_distribution<int> dayOffset(0, 40);
    std::uniform_int_distribution<int> minutes(-1, 6);  // -1: untimed; 0: 00:00
    std::vector<Event> events;
    events.reserve(static_cast<std::size_t>(i_n));
    for (int i = 0; i < i_n; ++i) {
        CDate date(1, 1, 2026);
        date.addDays(dayOffset(random));
        const int m = minutes(random);
        // The times are 90 minutes apart, from 0 to 540 (9:00). As untimed and 00:00 sort alike,
        // 41 days with 7 distinct times give at most 287 different keys, so 20000 records have
        // about 70 per key. The number in the text keeps each record recognisable among its
        // equals.
        events.push_back(makeDatedEvent(date, m < 0 ? -1 : m * 90, "Termin Nummer " + std::to_string(i)));
    }
    return events;
}

// The expected order, by the standard library's stable sort.
std::vector<std::string> stableSortedTexts(const std::vector<Event>& i_events, bool i_withTime)
{
    // Pointers into i_events, which must not change while they are in use; only the pointers are
    // reordered.
    std::vector<const Event*> sorted;
    for (const Event& ev : i_events)
        sorted.push_back(&ev);
    const auto key = [&](const Event* i_ev) {
        // An untimed record counts as minute 0, the same as one at 00:00. Without i_withTime every
        // record gets 0, which leaves the day alone to decide.
        const int minutes = i_withTime && i_ev->hasTime ? i_ev->startTime.getMinutes() : 0;
        return std::pair(i_ev->startDate.getAbsDayNum(), minutes);
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Event* a, const Event* b) { return key(a) < key(b); });
    std::vector<std::string> texts;
    for (const Event* ev : sorted)
        texts.push_back(ev->text);
    return texts;
}

}  // namespace

TEST(EventSort, SortKeys)
{
    const Event untimed = makeDatedEvent(day1, -1, "");
    const Event midnight = makeDatedEvent(day1, 0, "");
    const Event eight = makeDatedEvent(day1, 480, "");
    const Event nextDay = makeDatedEvent(day2, 0, "");

    // One pair of records with the expected answer for each key; the position in the two lists is
    // the key's offset within its group of six.
    struct Case {
        const Event* a;
        const Event* b;
        // The answers of keys 0-5 and 7-12, in that order.
        std::vector<bool> dateKeys;
        std::vector<bool> dateTimeKeys;
    };
    //                    GT     GE     EQ     NE     LE     LT
    const std::vector<Case> cases{
        {&eight, &untimed, {false, true, true, false, true, false}, {true, true, false, true, false, false}},
        {&untimed, &eight, {false, true, true, false, true, false}, {false, false, false, true, true, true}},
        {&untimed, &midnight, {false, true, true, false, true, false}, {false, true, true, false, true, false}},
        {&nextDay, &eight, {true, true, false, true, false, false}, {true, true, false, true, false, false}},
        {&eight, &nextDay, {false, false, false, true, true, true}, {false, false, false, true, true, true}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(compareEventsBySortKey(static_cast<SORT_KEY>(k), *cases[c].a, *cases[c].b), cases[c].dateKeys[k])
                << "case " << c << ", key " << k;
            // The date-time keys repeat the order of the date keys 7 higher: k = 5, LT by date,
            // becomes 12, LT by date and time.
            EXPECT_EQ(compareEventsBySortKey(static_cast<SORT_KEY>(k + 7), *cases[c].a, *cases[c].b),
                      cases[c].dateTimeKeys[k])
                << "case " << c << ", key " << k + 7;
        }
    }
    // Key 6 lies between the two groups and compares nothing: it answers false even for a record
    // against itself, where EQ, GE and LE would be true.
    EXPECT_FALSE(compareEventsBySortKey(static_cast<SORT_KEY>(6), untimed, untimed));
}

TEST(EventSort, OrderTest)
{
    // By date and time the minutes run 0, 0, 0, 480 and then the next day. The untimed record
    // after the one at 00:00 is no step back, as the two are equal.
    const EventArray ordered = makeArray({makeDatedEvent(day1, -1, ""), makeDatedEvent(day1, 0, ""),
                                          makeDatedEvent(day1, -1, ""), makeDatedEvent(day1, 480, ""),
                                          makeDatedEvent(day2, -1, "")});
    EXPECT_TRUE(isEventArraySorted(ordered, 5, true));
    const EventArray untimedAfterEight =
        makeArray({makeDatedEvent(day1, 480, ""), makeDatedEvent(day1, -1, ""), makeDatedEvent(day2, 0, "")});
    // Minute 480 followed by 0 on the same day is a step back; by date alone the same two records
    // are equal, so the next check passes.
    EXPECT_FALSE(isEventArraySorted(untimedAfterEight, 3, true));
    EXPECT_TRUE(isEventArraySorted(untimedAfterEight, 3, false));
    const EventArray dayBack = makeArray({makeDatedEvent(day2, -1, ""), makeDatedEvent(day1, -1, "")});
    EXPECT_FALSE(isEventArraySorted(dayBack, 2, false));
    // Only the given number of records is looked at: the second one, a day earlier, no longer
    // counts, and one record or none is always in order.
    EXPECT_TRUE(isEventArraySorted(dayBack, 1, false));
    EXPECT_TRUE(isEventArraySorted(dayBack, 0, false));
}

TEST(EventSort, UntimedBeforeTimedAndEqualsKeepTheirOrder)
{
    EventArray array = makeArray({makeDatedEvent(day2, -1, "morgen"), makeDatedEvent(day1, 480, "acht"),
                                  makeDatedEvent(day1, 0, "mitternacht"), makeDatedEvent(day1, -1, "ohne Zeit")});
    // "mitternacht" and "ohne Zeit" both count as minute 0, so they stay in the order they were
    // given, ahead of "acht" at 480.
    sortEventArray(array, 4, true);
    EXPECT_EQ(textsOf(array, 4), (std::vector<std::string>{"mitternacht", "ohne Zeit", "acht", "morgen"}));

    // Built anew, because the sort above reordered the array in place and the input order decides
    // among equals here.
    array = makeArray({makeDatedEvent(day2, -1, "morgen"), makeDatedEvent(day1, 480, "acht"),
                       makeDatedEvent(day1, 0, "mitternacht"), makeDatedEvent(day1, -1, "ohne Zeit")});
    sortEventArray(array, 4, false);
    EXPECT_EQ(textsOf(array, 4), (std::vector<std::string>{"acht", "mitternacht", "ohne Zeit", "morgen"}));
}

// Sizes around the chunk sizes: chunks of 256 up to 16384 records, of 1024 from 16385 on.
TEST(EventSort, StableLikeTheStandardSortAcrossChunkSizes)
{
    // 255, 256 and 257 lie around one chunk of 256, and 16384 and 16385 on both sides of the
    // change to chunks of 1024. 0 and 1 leave nothing to sort.
    for (const int n : {0, 1, 2, 255, 256, 257, 1000, 16384, 16385, 20000}) {
        for (const bool withTime : {true, false}) {
            SCOPED_TRACE(std::to_string(n) + (withTime ? " with time" : " without time"));
            // Seeded with n alone, so the runs with and without time sort the same records.
            const std::vector<Event> events = makeShuffledEvents(n, static_cast<unsigned>(n));
            EventArray array = makeArray(events);
            sortEventArray(array, n, withTime);
            // Since no two texts are alike, equal lists also prove that records with equal keys
            // kept their order.
            ASSERT_EQ(textsOf(array, n), stableSortedTexts(events, withTime));
            EXPECT_TRUE(isEventArraySorted(array, n, withTime));
            // serDef holds the address of its own record. Sorting moves records to other slots, so
            // a pointer merely carried along would still name the old slot.
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(array[i].serDef, &array[i]) << i;
        }
    }
}

TEST(EventSort, SortingHandsRecordsOverAndLeavesAnOrderedArrayAlone)
{
    std::vector<Event> events = makeShuffledEvents(3000, 7);
    // A short text may be stored inside the string object itself, where its address would change
    // with every move. A longer one lives on the heap, and moving the string hands that buffer on.
    for (Event& ev : events)
        ev.text += " mit einem Betreff, der nicht in den Stringpuffer passt";
    EventArray array = makeArray(events);
    std::vector<std::pair<std::string, const char*>> buffers;
    // Taken from the array, not from events, because the copies made by makeArray have buffers of
    // their own.
    for (int i = 0; i < 3000; ++i)
        buffers.emplace_back(array[i].text, array[i].text.data());

    sortEventArray(array, 3000, true);
    std::sort(buffers.begin(), buffers.end());
    for (int i = 0; i < 3000; ++i) {
        // Null stands in for the unknown address, so that the search lands on the entry with this
        // text; the number in each text makes that entry unique.
        const std::pair<std::string, const char*> key(array[i].text, nullptr);
        const auto found = std::lower_bound(buffers.begin(), buffers.end(), key);
        ASSERT_EQ(found->second, array[i].text.data()) << i;  // the same buffer: moved, not copied
    }

    // Sorted again, every record stays where it is.
    std::vector<const char*> inPlace;
    // This time the addresses are kept by position, so a record that changes its slot shows up
    // even if its buffer is handed on.
    for (int i = 0; i < 3000; ++i)
        inPlace.push_back(array[i].text.data());
    sortEventArray(array, 3000, true);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(array[i].text.data(), inPlace[static_cast<std::size_t>(i)]) << i;
}

TEST(EventSort, MergeTies)
{
    // A function rather than an array, since each merge uses up its sources and the second one
    // needs the same records again.
    const auto first = [] {
        return makeArray({makeDatedEvent(day1, 480, "erstes 8:00"), makeDatedEvent(day2, -1, "erstes morgen")});
    };
    // Out of order: the merge sorts it first.
    const auto second = [] {
        return makeArray({makeDatedEvent(day2, 0, "zweites morgen"), makeDatedEvent(day1, 480, "zweites 8:00")});
    };

    EventArray a = first();
    EventArray b = second();
    // Both days hold a tie: 8:00 against 8:00, and untimed against 00:00. With LT the record of b,
    // the array passed first, goes ahead; with LE below, that of a does.
    EventArray merged = arrayMergeTwoInOne(b, 2, LT_DATETIME, a, 2);
    EXPECT_EQ(textsOf(merged, 4), (std::vector<std::string>{"zweites 8:00", "erstes 8:00", "zweites morgen",
                                                             "erstes morgen"}));
    // Four records and one spare element, although the two sources had room for three each.
    EXPECT_EQ(merged.getCapacity(), 5);
    EXPECT_FALSE(a.exists());
    EXPECT_FALSE(b.exists());

    a = first();
    b = second();
    merged = arrayMergeTwoInOne(b, 2, LE_DATETIME, a, 2);
    EXPECT_EQ(textsOf(merged, 4), (std::vector<std::string>{"erstes 8:00", "zweites 8:00", "erstes morgen",
                                                             "zweites morgen"}));
    EXPECT_EQ(merged[3].serDef, &merged[3]);
}

TEST(EventSort, MergeWithAnEmptyOrMissingArray)
{
    // Room for 1026 elements, far more than its two records need, so that the capacity of the
    // result shows whether it follows the records or the sources.
    EventArray a = makeArray({makeDatedEvent(day1, 480, "a"), makeDatedEvent(day2, -1, "b")}, 1024);
    EventArray empty;
    empty.allocate(1024);
    // An allocated array with no records is a valid source: the result holds the other array's
    // records, and both sources are released as in any merge.
    const EventArray merged = arrayMergeTwoInOne(empty, 0, LT_DATETIME, a, 2);
    EXPECT_EQ(textsOf(merged, 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(merged.getCapacity(), 3);
    EXPECT_FALSE(a.exists());
    EXPECT_FALSE(empty.exists());

    EventArray kept = makeArray({makeDatedEvent(day1, 480, "a")});
    // Never allocated, unlike the empty array above, though the count passed is 0 both times. The
    // merge then returns no array and leaves the other source with its records.
    EventArray missing;
    EXPECT_FALSE(arrayMergeTwoInOne(missing, 0, LT_DATETIME, kept, 1).exists());
    EXPECT_TRUE(kept.exists());
    EXPECT_EQ(kept[0].text, "a");
}
