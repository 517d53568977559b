/*
 * Checks how an Event record is built, copied, assigned, reset and shifted in time, and how it
 * draws a new UID. Most copy tests start from makeFullRecord, whose values differ from the
 * defaults, and hand the result to expectCopiedMembers; members that stay with the target are
 * checked in the tests themselves. A recurring subject is serDef, which leads either to the record
 * itself or to the definition of its series, depending on isElemCopy. The UID test works on shared
 * counters and record arrays, so it runs in a fixture with a fake clock that puts the counters
 * back.
 */
#include "event/Event.h"

#include "EventTestSupport.h"
#include "common/FakeClock.h"
#include "event/UidStr.h"
#include "foundation/TextCase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every member away from its default.
Event makeFullRecord()
{
    // isElemCopy and serDef are not set here, so the record stays its own definition. The tests
    // rely on that when they expect a copy to point at itself. A new member of Event needs a value
    // here and a line in expectCopiedMembers, or a copy that forgets it goes unnoticed.
    Event ev;
    ev.startDate = CDate(3, 4, 2025);
    ev.startTime = QorTime(9, 30);
    ev.hasTime = true;
    ev.endDate = CDate(5, 4, 2025);
    ev.endTime = QorTime(17, 15);
    ev.isAllDay = true;
    ev.createdDT = QorDateTime(2024, 1, 2, 3, 4);
    ev.lastModDT = QorDateTime(2024, 5, 6, 7, 8);
    ev.mainType = APP_MTYPE;
    ev.alarmPrespan = 45;
    ev.lastAlarmDT = QorDateTime(2025, 4, 1, 9, 0);
    ev.nextAlarmDT = QorDateTime(2025, 4, 2, 9, 0);
    ev.prespanUnit = PRESPAN_UNIT_HOUR;
    ev.style = 3;
    ev.styleNeedsRelayout = true;
    ev.searchRef = 17;
    ev.isHidden = true;
    ev.yearSpanMark = 2;
    ev.interval = 4;
    ev.ivalUnit = DATE_UNIT_WEEK;
    ev.times = 9;
    ev.repType = WITH_END_UNTIL_DATE;
    ev.untilDate = CDate(1, 1, 2027);
    ev.uid = "0123456789abcdef0123456789abcdef";
    ev.extUid = "import@example.org";
    ev.hasEnd = true;
    ev.doShowAlarm = true;
    ev.alarmPending = true;
    ev.alarmShowState = 2;
    // The default is true, so false is the value that shows whether the member was copied.
    ev.alarmAgain = false;
    ev.readOrder = 12;
    ev.markFlags = 1;
    ev.serStartDate = CDate(6, 3, 2025);
    ev.guiIdx = 5;
    ev.index = 6;
    ev.evType = SERIAL_ETYPE;
    ev.serAppType = SER_APP_ELEM;
    ev.shownTextLen = 11;
    ev.fullTextLen = 22;
    ev.reservedDT = QorDateTime(2020, 2, 2, 2, 2);
    ev.pos = EventLayoutPos{10, 20, 30, 40};
    ev.selSubEventDate = CDate(3, 4, 2025);
    ev.isWrittenToFile = true;
    ev.layoutSlot = 3;
    ev.isSelected = true;
    ev.text = "Besprechung";
    ev.location = "Raum 4";
    ev.note = "Unterlagen_~mitbringen";
    ev.tzid = "Europe/Berlin";
    ev.tzData = "zone rule";
    ev.lastSubEventStart = CDate(27, 12, 2026);
    ev.lastSubEventEnd = CDate(29, 12, 2026);
    return ev;
}

// Compares the flag as well as the iCal string, so a copy that loses only hasTime fails even if
// both strings read the same.
void expectSameDateTime(const QorDateTime& i_actual, const QorDateTime& i_expected)
{
    EXPECT_EQ(i_actual.getIcalDateTimeStr(), i_expected.getIcalDateTimeStr());
    EXPECT_EQ(i_actual.hasTime, i_expected.hasTime);
}

// Everything that copyDataFrom and copyTextsFrom carry over.
void expectCopiedMembers(const Event& i_copy, const Event& i_source)
{
    // readOrder, isWrittenToFile, isSelected and layoutSlot are left out on purpose:
    // makeFullRecord sets them, but a copy or an assignment does not take them over. The EXPECT
    // macros do not stop at a mismatch, so one run lists every member that differs.
    EXPECT_EQ(i_copy.startDate, i_source.startDate);
    EXPECT_EQ(i_copy.startTime.getMinutes(), i_source.startTime.getMinutes());
    EXPECT_EQ(i_copy.hasTime, i_source.hasTime);
    EXPECT_EQ(i_copy.endDate, i_source.endDate);
    EXPECT_EQ(i_copy.endTime.getMinutes(), i_source.endTime.getMinutes());
    EXPECT_EQ(i_copy.isAllDay, i_source.isAllDay);
    expectSameDateTime(i_copy.createdDT, i_source.createdDT);
    expectSameDateTime(i_copy.lastModDT, i_source.lastModDT);
    EXPECT_EQ(i_copy.mainType, i_source.mainType);
    EXPECT_EQ(i_copy.alarmPrespan, i_source.alarmPrespan);
    expectSameDateTime(i_copy.lastAlarmDT, i_source.lastAlarmDT);
    expectSameDateTime(i_copy.nextAlarmDT, i_source.nextAlarmDT);
    EXPECT_EQ(i_copy.prespanUnit, i_source.prespanUnit);
    EXPECT_EQ(i_copy.style, i_source.style);
    EXPECT_EQ(i_copy.styleNeedsRelayout, i_source.styleNeedsRelayout);
    EXPECT_EQ(i_copy.searchRef, i_source.searchRef);
    EXPECT_EQ(i_copy.isHidden, i_source.isHidden);
    EXPECT_EQ(i_copy.yearSpanMark, i_source.yearSpanMark);
    EXPECT_EQ(i_copy.interval, i_source.interval);
    EXPECT_EQ(i_copy.ivalUnit, i_source.ivalUnit);
    EXPECT_EQ(i_copy.times, i_source.times);
    EXPECT_EQ(i_copy.repType, i_source.repType);
    EXPECT_EQ(i_copy.untilDate, i_source.untilDate);
    EXPECT_EQ(i_copy.uid, i_source.uid);
    EXPECT_EQ(i_copy.extUid, i_source.extUid);
    EXPECT_EQ(i_copy.hasEnd, i_source.hasEnd);
    EXPECT_EQ(i_copy.doShowAlarm, i_source.doShowAlarm);
    EXPECT_EQ(i_copy.alarmPending, i_source.alarmPending);
    EXPECT_EQ(i_copy.alarmShowState, i_source.alarmShowState);
    EXPECT_EQ(i_copy.alarmAgain, i_source.alarmAgain);
    EXPECT_EQ(i_copy.markFlags, i_source.markFlags);
    EXPECT_EQ(i_copy.serStartDate, i_source.serStartDate);
    EXPECT_EQ(i_copy.guiIdx, i_source.guiIdx);
    EXPECT_EQ(i_copy.index, i_source.index);
    EXPECT_EQ(i_copy.evType, i_source.evType);
    EXPECT_EQ(i_copy.serAppType, i_source.serAppType);
    EXPECT_EQ(i_copy.shownTextLen, i_source.shownTextLen);
    EXPECT_EQ(i_copy.fullTextLen, i_source.fullTextLen);
    expectSameDateTime(i_copy.reservedDT, i_source.reservedDT);
    EXPECT_EQ(i_copy.pos, i_source.pos);
    EXPECT_EQ(i_copy.selSubEventDate, i_source.selSubEventDate);
    EXPECT_EQ(i_copy.text, i_source.text);
    EXPECT_EQ(i_copy.location, i_source.location);
    EXPECT_EQ(i_copy.note, i_source.note);
    EXPECT_EQ(i_copy.tzid, i_source.tzid);
    EXPECT_EQ(i_copy.tzData, i_source.tzData);
    EXPECT_EQ(i_copy.lastSubEventStart, i_source.lastSubEventStart);
    EXPECT_EQ(i_copy.lastSubEventEnd, i_source.lastSubEventEnd);
}

}  // namespace

TEST(EventRecord, DefaultRecord)
{
    const Event ev;
    EXPECT_EQ(ev.mainType, INVALID_MTYPE);
    EXPECT_EQ(ev.evType, INVALID_ETYPE);
    EXPECT_EQ(ev.serAppType, NO_SER_APP);
    EXPECT_EQ(ev.style, 1);
    EXPECT_EQ(ev.interval, 1);
    EXPECT_EQ(ev.ivalUnit, DATE_UNIT_ONCE);
    EXPECT_EQ(ev.repType, WITHOUT_END);
    EXPECT_EQ(ev.alarmShowState, 1);
    EXPECT_TRUE(ev.alarmAgain);
    EXPECT_EQ(ev.guiIdx, -1);
    EXPECT_EQ(ev.index, -1);
    EXPECT_EQ(ev.layoutSlot, -1);
    EXPECT_EQ(ev.pos, (EventLayoutPos{-1, -1, -1, -1}));
    // A record outside a series is its own definition, so serDef can be followed without a null
    // check.
    EXPECT_EQ(ev.serDef, &ev);
    EXPECT_TRUE(ev.startDate.isAllZero());
    EXPECT_TRUE(ev.createdDT.date.isAllZero());
    EXPECT_FALSE(ev.createdDT.hasTime);
    EXPECT_TRUE(ev.text.empty() && ev.uid.empty() && ev.tzData.empty());
    EXPECT_EQ(emptyEvent.evType, INVALID_ETYPE);
    // The link must hold the address of the global itself, not that of another default record.
    EXPECT_EQ(emptyEvent.serDef, &emptyEvent);
}

// The copy takes all data and texts; the file order, the written mark and the selection stay at
// their defaults, the layout slot is cleared and the copy is a record of its own.
TEST(EventRecord, CopyTakesDataAndTextsButNotRunState)
{
    const Event source = makeFullRecord();
    const Event copy(source);
    expectCopiedMembers(copy, source);
    EXPECT_EQ(copy.readOrder, 0);
    EXPECT_FALSE(copy.isWrittenToFile);
    EXPECT_FALSE(copy.isSelected);
    EXPECT_EQ(copy.layoutSlot, -1);
    EXPECT_EQ(copy.isElemCopy, 0);
    EXPECT_EQ(copy.serDef, &copy);

    // Each element is copy-constructed from source. A memberwise copy would leave all three serDef
    // pointers on source instead of on the elements.
    std::vector<Event> records(3, source);
    for (const Event& ev : records)
        EXPECT_EQ(ev.serDef, &ev);
}

TEST(EventRecord, AssignmentKeepsTargetsRunState)
{
    const Event source = makeFullRecord();
    Event target;
    // The three values differ from those in source (12, true, true), so taking any of them over
    // would show.
    target.readOrder = 77;
    target.isWrittenToFile = false;
    target.isSelected = false;
    target = source;
    expectCopiedMembers(target, source);
    EXPECT_EQ(target.readOrder, 77);
    EXPECT_FALSE(target.isWrittenToFile);
    EXPECT_FALSE(target.isSelected);
    EXPECT_EQ(target.serDef, &target);

    // Onto itself nothing changes but the layout slot.
    Event& same = target;
    // Both sides are one object here. An assignment that cleared the target before reading the
    // source would lose the texts.
    target = same;
    expectCopiedMembers(target, source);
}

// The mark of the target, not that of the source, decides what assignFrom does with serDef: 0
// links the target to itself, 1 takes the link of the source, 2 leaves the link as it was. The
// mark itself is not changed by assignFrom.
TEST(EventRecord, SeriesLinkFollowsTargetsElemCopyMark)
{
    Event def = makeSeriesDef(CDate(1, 2, 2025), DATE_UNIT_WEEK, 1);
    Event other;
    struct Case {
        int targetMark;
        const Event* expected;
    };
    const Event* const sentinel = &other;
    // nullptr stands for the target itself, whose address exists only inside the loop.
    for (const Case& c : {Case{0, nullptr}, Case{1, &def}, Case{2, sentinel}}) {
        Event target;
        target.isElemCopy = c.targetMark;
        // Starting from a foreign link makes the three outcomes distinct: marks 0 and 1 must
        // replace it, mark 2 must keep it.
        target.serDef = &other;
        target.assignFrom(def);
        EXPECT_EQ(target.serDef, c.expected == nullptr ? &target : c.expected) << "mark " << c.targetMark;
        EXPECT_EQ(target.isElemCopy, c.targetMark);
    }

    // A working copy of an occurrence, and a copy of that copy, lead to the definition.
    Event occurrence;
    // The mark has to be set before assignFrom, which reads it to choose the link. serDef is then
    // a plain pointer to def, so def must outlive the occurrence.
    occurrence.isElemCopy = 1;
    occurrence.assignFrom(def);
    // Unlike assignFrom, the copy constructor takes the mark of its source. With mark 1 it follows
    // occurrence.serDef, so the link goes to def and not to occurrence.
    const Event copyOfCopy(occurrence);
    EXPECT_EQ(copyOfCopy.isElemCopy, 1);
    EXPECT_EQ(copyOfCopy.serDef, &def);
    Event released(copyOfCopy);
    // Without this call the mark 1 inherited from copyOfCopy would make assignFrom link to def
    // again.
    released.clearElemCopyMark();
    released.assignFrom(copyOfCopy);
    EXPECT_EQ(released.serDef, &released);
}

TEST(EventRecord, CopyDataLeavesTextsAndClearsLayoutSlot)
{
    const Event source = makeFullRecord();
    Event target;
    target.text = "eigener Text";
    target.copyDataFrom(source);
    EXPECT_EQ(target.text, "eigener Text");
    EXPECT_TRUE(target.note.empty());
    // The time zone travels with copyDataFrom, although clearTexts below empties it together with
    // the texts.
    EXPECT_EQ(target.tzid, source.tzid);
    EXPECT_EQ(target.layoutSlot, -1);

    target.copyTextsFrom(target);
    EXPECT_EQ(target.text, "eigener Text");
    // The argument is the very member being set, so setText must not empty it before reading it.
    target.setText(target.text);
    EXPECT_EQ(target.text, "eigener Text");
    target.clearTexts();
    EXPECT_TRUE(target.text.empty() && target.tzid.empty() && target.tzData.empty());
}

TEST(EventRecord, StepperTakesDatesAndRepeatMembersOnly)
{
    const Event source = makeFullRecord();
    // The StepperOf tag selects a constructor that takes only what is needed to step through a
    // repetition, instead of a full copy.
    const Event stepper(Event::StepperOf{}, source);
    EXPECT_EQ(stepper.startDate, source.startDate);
    EXPECT_EQ(stepper.endDate, source.endDate);
    EXPECT_EQ(stepper.serStartDate, source.serStartDate);
    EXPECT_EQ(stepper.hasEnd, source.hasEnd);
    EXPECT_EQ(stepper.interval, source.interval);
    EXPECT_EQ(stepper.ivalUnit, source.ivalUnit);
    // times and untilDate are both taken, whichever of them repType makes use of.
    EXPECT_EQ(stepper.times, source.times);
    EXPECT_EQ(stepper.repType, source.repType);
    EXPECT_EQ(stepper.untilDate, source.untilDate);
    // source has SERIAL_ETYPE and a text, so the defaults here prove that neither was taken.
    EXPECT_EQ(stepper.evType, INVALID_ETYPE);
    EXPECT_TRUE(stepper.text.empty());
    EXPECT_EQ(stepper.serDef, &stepper);
}

TEST(EventRecord, MoveStartDate)
{
    Event ev;
    ev.startDate = CDate(30, 12, 2024);
    ev.endDate = CDate(31, 12, 2024);
    ev.serStartDate = CDate(28, 12, 2024);
    ev.selSubEventDate = CDate(30, 12, 2024);
    // The result is the signed number of days moved: 30 December to 2 January gives 3.
    // serStartDate and selSubEventDate move by the same 3 days, so 28 December becomes 31
    // December.
    EXPECT_EQ(ev.moveStartDate(CDate(2, 1, 2025)), 3);
    EXPECT_EQ(ev.startDate, CDate(2, 1, 2025));
    EXPECT_EQ(ev.serStartDate, CDate(31, 12, 2024));
    EXPECT_EQ(ev.selSubEventDate, CDate(2, 1, 2025));
    // endDate is not moved and now lies before the start; a caller that wants to keep the length
    // must shift it by the returned number of days.
    EXPECT_EQ(ev.endDate, CDate(31, 12, 2024));
    // Backwards over the leap year 2024: from 2 January 2025 to 1 March 2024 is 307 days, and 31
    // December 2024 less 307 days is 28 February 2024.
    EXPECT_EQ(ev.moveStartDate(CDate(1, 3, 2024)), -307);
    EXPECT_EQ(ev.serStartDate, CDate(28, 2, 2024));

    // A missing date stays missing.
    Event single;
    single.startDate = CDate(1, 1, 2025);
    EXPECT_EQ(single.moveStartDate(CDate(4, 1, 2025)), 3);
    EXPECT_TRUE(single.selSubEventDate.isAllZero());
}

TEST(EventRecord, KindAndSpan)
{
    Event ev;
    ev.makeBirthdaySeries();
    EXPECT_EQ(ev.serDef, &ev);
    EXPECT_EQ(ev.evType, SERIAL_ETYPE);
    EXPECT_EQ(ev.mainType, BIRTH_MTYPE);
    EXPECT_EQ(ev.serAppType, SER_APP_DEF);
    EXPECT_EQ(ev.ivalUnit, DATE_UNIT_YEAR);
    EXPECT_EQ(ev.interval, 1);
    EXPECT_TRUE(ev.isAllDay);
    EXPECT_EQ(ev.repType, WITHOUT_END);

    Event def = makeSeriesDef(CDate(30, 12, 2025), DATE_UNIT_WEEK, 1, CDate(3, 1, 2026));
    EXPECT_TRUE(def.recSpansSeveralDays());
    // Counts the steps between the days, not the days touched: 30 December to 3 January gives 4,
    // though five calendar days are covered.
    EXPECT_EQ(def.getSpanDays(), 4);
    Event occurrence;
    occurrence.isElemCopy = 1;
    occurrence.assignFrom(def);
    // The occurrence now covers one day by its own dates, while its definition still covers
    // several. recSpansSeveralDays looks at the record; defSpansSeveralDays and getSpanDays go
    // through serDef.
    occurrence.startDate = occurrence.endDate = CDate(1, 1, 2026);
    EXPECT_FALSE(occurrence.recSpansSeveralDays());
    EXPECT_TRUE(occurrence.defSpansSeveralDays());
    EXPECT_EQ(occurrence.getSpanDays(), 4);
    // A yearSpanMark of 3 makes the record count as spanning several days even though its start
    // and end dates are equal.
    occurrence.yearSpanMark = 3;
    EXPECT_TRUE(occurrence.recSpansSeveralDays());
}

TEST(EventRecord, ResetDialogEvent)
{
    dialogEvent = makeFullRecord();
    resetDialogEvent();
    EXPECT_EQ(dialogEvent.evType, INVALID_ETYPE);
    // style and interval go back to their default of 1, not to zero.
    EXPECT_EQ(dialogEvent.style, 1);
    EXPECT_EQ(dialogEvent.interval, 1);
    EXPECT_TRUE(dialogEvent.text.empty() && dialogEvent.note.empty());
    EXPECT_EQ(dialogEvent.readOrder, 0);
    EXPECT_EQ(dialogEvent.serDef, &dialogEvent);
}

// Makes UID draws repeatable: the clock is a fake one, and the two process-wide values behind the
// draws are saved before each test and restored after it, so other tests are not affected.
class EventUidTest : public ::testing::Test {
protected:
    EventUidTest() : savedCounter(uidCounter), savedLastMs(lastUidTimeMs) {}
    ~EventUidTest() override
    {
        uidCounter = savedCounter;
        lastUidTimeMs = savedLastMs;
    }

    // The UID that the next draw gives, without drawing it.
    std::string peekNextUid()
    {
        // Makes a real draw, then puts both values back. With the same counter, last time and
        // clock, the next draw gives the same UID again.
        const std::int32_t counter = uidCounter;
        const std::int64_t lastMs = lastUidTimeMs;
        std::string uid;
        createNewUidStr(uid);
        uidCounter = counter;
        lastUidTimeMs = lastMs;
        return uid;
    }

    // Must be declared before scopedClock, which is built from it. Members are destroyed in
    // reverse order, so scopedClock is gone before the clock it refers to.
    FakeClock fakeClock{2025, 3, 14, 10, 0};
    platform::ScopedClock scopedClock{fakeClock};
    EventGlobalsGuard globals;
    std::int32_t savedCounter;
    std::int64_t savedLastMs;
};

TEST_F(EventUidTest, DrawsAgainWhileAStoredRecordHasTheUidInAnyCase)
{
    DocBase doc;
    curDocBase = &doc;
    // Has to be read before makeUniqueUid, which moves the counters on.
    const std::string upcoming = peekNextUid();
    normEvtArray.allocate(2);
    // The first draw now meets a stored UID that differs from it only in case, which must count as
    // taken.
    normEvtArray[1].uid = toUpperStr(upcoming);
    // The index of the last used slot, not a count: 1 brings both slots into the search. The empty
    // series array has -1 accordingly.
    lastNormEvtIdx = 1;
    serEvtArray.release();
    lastSerEvtIdx = -1;

    Event ev;
    ev.makeUniqueUid();
    EXPECT_EQ(ev.uid.size(), 32U);
    EXPECT_NE(toLowerStr(ev.uid), upcoming);

    // Without a document nothing is compared.
    curDocBase = nullptr;
    const std::string next = peekNextUid();
    // Slot 0 is still within lastNormEvtIdx, so with a document this UID would be refused. Getting
    // exactly this one shows that the first draw was accepted without a search.
    normEvtArray[0].uid = next;
    ev.makeUniqueUid();
    EXPECT_EQ(ev.uid, next);
}
