/*
 * Checks the key by which two events are compared for equal content. The tests start from one
 * fully filled record and change a copy: a change to what the user entered must alter the key,
 * while selection, layout, time stamps and the uid must not. Some fields count under a condition
 * only, such as the times of a timed event or the interval of a series. The flag for the style
 * decides whether style and hidden flag are part of the key.
 */
#include "event/EventCompareKey.h"

#include "EventTestSupport.h"
#include "event/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The record is a timed series with an alarm, so that the conditional fields take part in the key.
// An untimed or single event would ignore some of the changes below.
Event makeRecord()
{
    Event ev = withTimes(makeSeriesDef({15, 3, 2024}, DATE_UNIT_WEEK, 2, {16, 3, 2024}), 4);
    ev.hasTime = true;
    ev.startTime = QorTime(9, 30);
    ev.endTime = QorTime(10, 0);
    ev.text = "Zahnarzt";
    ev.location = "Praxis";
    ev.note = "Karte";
    ev.doShowAlarm = true;
    ev.alarmPrespan = 12;
    ev.prespanUnit = PRESPAN_UNIT_HOUR;
    ev.style = 2;
    // The series ends after a count, but the until date is filled as well, as a change to it has
    // to show in the key too.
    ev.untilDate = CDate(1, 1, 2025);
    return ev;
}

std::string keyOf(const Event& i_event, bool i_withStyle = true)
{
    // The key is written to a string of the caller, which already holds something here.
    std::string key = "old content";
    buildEventCompareKey(key, i_event, i_withStyle);
    return key;
}

}  // namespace

TEST(EventCompareKey, EveryUserFieldChangesTheKey)
{
    struct Change {
        const char* field;
        std::function<void(Event&)> apply;
    };
    // Each entry differs from makeRecord in one respect. The entry "location into note" moves the
    // border between two fields: "Praxis" and "Karte" joined give the same letters as
    // "PraxisKarte" and an empty note, so the key must mark where a field ends.
    const std::vector<Change> changes{
        {"startDate", [](Event& e) { e.startDate = CDate(14, 3, 2024); }},
        {"endDate", [](Event& e) { e.endDate = CDate(17, 3, 2024); }},
        {"startTime", [](Event& e) { e.startTime = QorTime(9, 31); }},
        {"endTime", [](Event& e) { e.endTime = QorTime(11, 0); }},
        {"hasTime", [](Event& e) { e.hasTime = false; }},
        {"isAllDay", [](Event& e) { e.isAllDay = true; }},
        {"mainType", [](Event& e) { e.mainType = BIRTH_MTYPE; }},
        {"evType", [](Event& e) { e.evType = NORMAL_ETYPE; }},
        {"text", [](Event& e) { e.text = "Zahnarzt!"; }},
        {"location", [](Event& e) { e.location.clear(); }},
        {"note", [](Event& e) { e.note = "Karte_~Geld"; }},
        {"doShowAlarm", [](Event& e) { e.doShowAlarm = false; }},
        {"alarmPrespan", [](Event& e) { e.alarmPrespan = 13; }},
        {"prespanUnit", [](Event& e) { e.prespanUnit = PRESPAN_UNIT_DAY; }},
        {"style", [](Event& e) { e.style = 3; }},
        {"isHidden", [](Event& e) { e.isHidden = true; }},
        {"interval", [](Event& e) { e.interval = 3; }},
        {"ivalUnit", [](Event& e) { e.ivalUnit = DATE_UNIT_DAY; }},
        {"times", [](Event& e) { e.times = 5; }},
        {"repType", [](Event& e) { e.repType = WITH_END_UNTIL_DATE; }},
        {"untilDate", [](Event& e) { e.untilDate = CDate(2, 1, 2025); }},
        // Parts that would run together if they were only joined.
        {"subject into location", [](Event& e) { e.text = "Zahnarzt P"; e.location = "raxis"; }},
        {"location into note", [](Event& e) { e.location = "PraxisKarte"; e.note.clear(); }},
        {"interval and times", [](Event& e) { e.interval = 24; e.times = 0; }},
    };
    const Event original = makeRecord();
    const std::string originalKey = keyOf(original);
    for (const Change& change : changes) {
        // A fresh record for each change, so that no earlier change can hide one that has no
        // effect.
        Event changed = makeRecord();
        change.apply(changed);
        EXPECT_NE(keyOf(changed), originalKey) << change.field;
    }
}

TEST(EventCompareKey, RunTimeMembersAndStyleLeaveItAlone)
{
    const Event original = makeRecord();
    Event copy = makeRecord();
    // None of these values is entered by the user: they come from drawing, selecting, alarms and
    // saving. If one entered the key, an untouched event would seem changed.
    copy.pos = {10, 20, 30, 40};
    copy.layoutSlot = 3;
    copy.isSelected = true;
    copy.selSubEventDate = CDate(29, 3, 2024);
    copy.guiIdx = 7;
    copy.lastModDT = QorDateTime(2024, 3, 1, 12, 0);
    copy.lastAlarmDT = QorDateTime(2024, 3, 1, 12, 0);
    copy.uid = "0123";
    EXPECT_EQ(keyOf(copy), keyOf(original));

    // Without the style flag, style and hidden flag do not count.
    copy.style = 0;
    // The copy now differs in both style and hidden flag: the keys are equal without the style
    // flag and differ with it.
    copy.isHidden = true;
    EXPECT_EQ(keyOf(copy, false), keyOf(original, false));
    EXPECT_NE(keyOf(copy, true), keyOf(original, true));

    // The series members count for a series only; untimed records ignore their times.
    Event single = makeRecord();
    // The interval of 2 weeks is still stored, but as a normal event the record must not be told
    // apart by it; the same holds for 9:30 once hasTime is off.
    single.evType = NORMAL_ETYPE;
    single.hasTime = false;
    Event other = single;
    other.interval = 9;
    other.startTime = QorTime(23, 0);
    EXPECT_EQ(keyOf(other), keyOf(single));

    // The count of a series that does not end after a count (an imported series without COUNT
    // brings 1, the entry dialog keeps 0).
    for (const REP_TYPE end : {WITHOUT_END, WITH_END_UNTIL_DATE}) {
        // In makeRecord the count matters, and a change from 4 to 5 alters the key. With these two
        // ways of ending, 1 and 0 must give the same key, or an imported series would never match
        // the same one from the dialog.
        Event imported = makeRecord();
        imported.repType = end;
        imported.times = 1;
        Event fromDialog = imported;
        fromDialog.times = 0;
        EXPECT_EQ(keyOf(fromDialog), keyOf(imported)) << end;
    }
}
