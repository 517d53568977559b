/*
 * Runs the commands that act on the selected events: highlight style, select all, hiding and
 * reminders. A test stores events, selects them by their text, calls the command on the vertical
 * view's controller and then reads three things: the stored records, the global flags and
 * messages, and what the fake view was asked to repaint. Occurrences on screen and their series
 * definitions can be separate records, so several tests check both.
 */
#include "EventCommandTestSupport.h"
#include "event/EventTestSupport.h"
#include "event/ReminderScanGuard.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "navigation/StatusLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using EventStyleCommandsTest = EventCommandTest;

// Gives a series that repeats every single unit, so the unit alone decides how densely it fills
// the view.
Event seriesOf(const char* i_text, DATE_UNIT i_unit, const CDate& i_start)
{
    Event series = makeSeriesDef(i_start, i_unit, 1);
    series.text = i_text;
    return series;
}

TEST_F(EventStyleCommandsTest, GreyingAnEventWhileGreyedOnesAreHiddenTellsTheStatusLineForHalfAMinute)
{
    // The message, its flag and its expiry are globals that the command writes; the guard puts all
    // three back together.
    const RestoreOnExit<std::string, bool, std::optional<std::int64_t>> message(statusLineMsg, isStatusLineMsgSet,
                                                                               statusLineMsgExpiry);
    CfgVars::doShowGreyedOutEvts = false;
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    select({"Arzt"});
    vert().setHighlightStyle(0);

    EXPECT_EQ(normEvtArray[0].style, 0);
    // Style 0 greys the event out. It is stored as asked, but the filter set above now hides the
    // event, and this is what the message explains.
    EXPECT_FALSE(normEvtArray[0].isShownByFilters());
    EXPECT_TRUE(isEventDataModified);
    EXPECT_TRUE(isStatusLineMsgSet);
    EXPECT_TRUE(statusLineMsg.starts_with("Anzeige ausgegrauter Events ist deaktiviert"));
    EXPECT_TRUE(statusLineMsg.ends_with(" Sichtbar machen: Strg+Umsch+Y oder Anzeige ausgegr. Evts im Menü "
                                        "\"Ansicht\" aktivieren."_w1252));
    // The clock is the fixture's own and stands still during the command, so the expiry can be
    // checked exactly: now plus 30000 ms.
    EXPECT_EQ(statusLineMsgExpiry, state.clock.monotonicMs() + 30000);

    // Bold is shown: no message.
    EventStyleCommandsTest::storeAll({makeDatedEvent(CDate(4, 3, 2025), -1, "Post")});
    select({"Post"});
    const std::optional<std::int64_t> before = statusLineMsgExpiry;
    // Without this step a message set again would get the same expiry and go unnoticed. Now a
    // second one would end 5 ms later than the first.
    state.clock.advanceMs(5);
    vert().setHighlightStyle(2);
    EXPECT_EQ(statusLineMsgExpiry, before);
}

// Repainting row by row pays off only for few occurrences. The daily series must give one whole
// invalidation and no rectangles, the yearly one rectangles only; either way the window is updated
// once.
TEST_F(EventStyleCommandsTest, ADenseSeriesRepaintsTheWholeViewAndAYearlyOneInItsYearOnlyItsRows)
{
    struct Case {
        DATE_UNIT unit;
        bool wholeView;
    };
    for (const Case& c : {Case{DATE_UNIT_DAY, true}, Case{DATE_UNIT_YEAR, false}}) {
        SCOPED_TRACE(c.unit);
        storeAll({seriesOf("Serie", c.unit, CDate(3, 3, 2025))});
        select({"Serie"});
        // A fresh fake view drops whatever storing and selecting have already counted.
        view = FakeFwViewIfc();
        vert().setHighlightStyle(2);
        EXPECT_EQ(view.wholeInvalidations, c.wholeView ? 1 : 0);
        EXPECT_EQ(view.invalidatedRects.empty(), c.wholeView);
        EXPECT_EQ(view.windowUpdates, 1);
        // The selection goes first, since it refers to events; then the index empties the series
        // array, so the next pass holds only its own series.
        selection().deselectAllAndClear();
        lastSerEvtIdx = -1;
    }
}

// From normal to bold the text grows: the series occurrence and its definition lose the relayout
// mark after the repaint, the single event keeps it.
TEST_F(EventStyleCommandsTest, BoldClearsTheRelayoutMarkOfTheSeriesOnly)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt"), seriesOf("Kurs", DATE_UNIT_WEEK, CDate(4, 3, 2025))});
    select({"Arzt", "Kurs"});
    Event& occurrence = shown("Kurs");
    // The checks on occurrence and definition mean something only if they are two records.
    ASSERT_NE(occurrence.serDef, &occurrence);
    // Set by hand so that the definition has a mark to lose.
    occurrence.serDef->styleNeedsRelayout = true;
    vert().setHighlightStyle(2);

    EXPECT_TRUE(shown("Arzt").styleNeedsRelayout);
    EXPECT_FALSE(occurrence.styleNeedsRelayout);
    EXPECT_FALSE(occurrence.serDef->styleNeedsRelayout);
    EXPECT_EQ(shown("Arzt").style, 2);
    EXPECT_EQ(occurrence.serDef->style, 2);
}

TEST_F(EventStyleCommandsTest, SelectAllTwiceLeavesNothingSelected)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt"), makeDatedEvent(CDate(4, 3, 2025), -1, "Post")});
    vert().selectAllShown();
    EXPECT_EQ(selection().getCount(), 2u);
    EXPECT_TRUE(allShownSelected);
    // The command acts as a switch: since the first call left allShownSelected set, the second one
    // deselects. Each call repaints the whole view once, which gives the 2 below.
    vert().selectAllShown();
    EXPECT_EQ(selection().getCount(), 0u);
    EXPECT_FALSE(shown("Arzt").isSelected);
    EXPECT_FALSE(allShownSelected);
    EXPECT_EQ(view.wholeInvalidations, 2);
}

// Hiding marks the record in both cases; whether it leaves the view depends on the setting.
// Switching it off again must work from a view that shows hidden events.
TEST_F(EventStyleCommandsTest, HiddenEventsLeaveTheViewOnlyWhenHiddenOnesAreNotShown)
{
    struct Case {
        bool showHiddenAlso;
        bool stillShown;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.showHiddenAlso);
        CfgVars::doShowHiddenAlso = c.showHiddenAlso;
        // Empties the array, so that index 0 is this pass's event and not the one left by the pass
        // before.
        lastNormEvtIdx = -1;
        storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
        select({"Arzt"});
        vert().hideSelectedOn();
        EXPECT_TRUE(normEvtArray[0].isHidden);
        EXPECT_EQ(normEvtArray[0].isShownByFilters(), c.stillShown);
        // The selection is cleared even where the event stays visible.
        EXPECT_EQ(selection().getCount(), 0u);

        // A hidden event can be selected only while it is shown, so hidden ones are switched on
        // and the arrays rebuilt first.
        CfgVars::doShowHiddenAlso = true;
        currentDoc->rebuildEventArrays(false, false);
        select({"Arzt"});
        vert().hideSelectedOff();
        EXPECT_FALSE(normEvtArray[0].isHidden);
        // With hidden events filtered out again, the event can only pass because its own mark is
        // gone.
        CfgVars::doShowHiddenAlso = false;
        EXPECT_TRUE(normEvtArray[0].isShownByFilters());
    }
}

TEST_F(EventStyleCommandsTest, AReminderTooFarBackIsRefusedAndTheOthersAreStillSwitched)
{
    calendarDoc->setDisplayPeriod(CDate(1, 1, 2020), CDate(31, 12, 2020));
    Event old = withTimes(seriesOf("Alt", DATE_UNIT_DAY, CDate(3, 3, 2020)), 2);
    old.hasTime = true;
    old.startTime = old.endTime = QorTime(600);
    Event later = makeDatedEvent(CDate(4, 3, 2026), 600, "Neu");
    // The period must span both years, or one of the two events would not be there to select.
    calendarDoc->setDisplayPeriod(CDate(1, 1, 2020), CDate(31, 12, 2026));
    storeAll({old, later});
    select({"Alt", "Neu"});
    state.boxes.queueAnswer(IDOK_MBRESULT);
    vert().reminderOn();

    // One box for two selected events, and it names "Alt": the refusal concerns that series alone,
    // and the loop goes on to "Neu".
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_NE(state.boxes.shown()[0].text.find("Alt"), std::string::npos);
    EXPECT_FALSE(serEvtArray[0].doShowAlarm);
    EXPECT_TRUE(normEvtArray[0].doShowAlarm);
    EXPECT_TRUE(isEventDataModified);
    // Whatever the command blocks while it works must be released at the end, also after a
    // refusal.
    EXPECT_FALSE(reminderCheckRunning);
    EXPECT_FALSE(remindersSuppressed);
}

// Today is 14 March 2025, 9:30. Only the reminder being switched on is asked about and armed for
// the next start; the one already on is neither asked about nor made to come again.
TEST_F(EventStyleCommandsTest, OnlyAReminderThatWasOffIsAskedAboutAndArmedAgain)
{
    const RestoreOnExit<bool> lastInPast(CfgVars::doShowAlarmForLastEvtInThePast);
    CfgVars::doShowAlarmForLastEvtInThePast = true;
    Event alreadyOn = makeDatedEvent(CDate(10, 3, 2025), 600, "Schon an");
    // Set directly on the record, not by the command, so its alarm date stays null and any later
    // value would come from reminderOn().
    alreadyOn.doShowAlarm = true;
    storeAll({alreadyOn, makeDatedEvent(CDate(12, 3, 2025), 600, "Noch aus")});
    calendarDoc->setDisplayPeriod(CDate(1, 1, 2025), CDate(31, 12, 2025));
    currentDoc->rebuildEventArrays(false, false);
    select({"Schon an", "Noch aus"});
    state.boxes.queueAnswer(IDYES_MBRESULT);
    vert().reminderOn();

    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].title, "   Erinnerung für Event in der Vergangenheit aktivieren?"_w1252);
    EXPECT_NE(state.boxes.shown()[0].text.find("Noch aus"), std::string::npos);
    const Event& wasOn = shown("Schon an");
    EXPECT_TRUE(wasOn.doShowAlarm);
    // A date here would make the reminder that is already on come a second time.
    EXPECT_TRUE(wasOn.nextAlarmDT.getDate().isNullDate());
    EXPECT_EQ(wasOn.alarmShowState, 1);
    const Event& wasOff = shown("Noch aus");
    EXPECT_TRUE(wasOff.doShowAlarm);
    EXPECT_EQ(wasOff.nextAlarmDT.getDate(), CDate(14, 3, 2025));
    // The event's own time, 12 March at 10:00, has passed, so the alarm is due at once: 9 * 60 +
    // 30 = 570 is the current time, not the event's.
    EXPECT_EQ(wasOff.nextAlarmDT.getMinutes(), 9 * 60 + 30);
    EXPECT_EQ(wasOff.alarmShowState, 0);
}

TEST_F(EventStyleCommandsTest, ARunningReminderScanRefusesTheReminderCommands)
{
    storeAll({makeDatedEvent(CDate(4, 3, 2026), 600, "Neu")});
    calendarDoc->setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
    currentDoc->rebuildEventArrays(false, false);
    select({"Neu"});
    // Pretends that a scan is under way. The command must not clear the flag for it, so the test
    // does so itself.
    reminderCheckRunning = true;
    vert().toggleReminder();
    reminderCheckRunning = false;

    EXPECT_FALSE(normEvtArray[0].doShowAlarm);
    EXPECT_FALSE(remindersSuppressed);
    EXPECT_FALSE(isEventDataModified);
    // The refusal is not silent: the status line has a message for the user.
    EXPECT_TRUE(vert().getStatusMsg().isActive);

    // The same call now works, which shows that only the running scan stood in the way and that
    // the refused call had not switched anything.
    vert().toggleReminder();
    EXPECT_TRUE(normEvtArray[0].doShowAlarm);
}

}  // namespace
