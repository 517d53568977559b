/*
 * Drives the date and time pickers of the event entry dialog and checks what the page makes of
 * each change. A test opens the dialog on a stored event through onMainPage, or on a new or stored
 * one through runSheet, and acts on a picker inside the callback. The page's handlers carry the
 * change into the working copy dialogEvent, which must then agree with the picker, the weekday
 * texts and the notice. The earlier tests set and spin values; the later ones click and type as a
 * user does and usually end with OK to see what is saved. The CfgVars switches, the clock and the
 * list of boxes shown are shared state, so a test sets them or notes their size before the case
 * that depends on them.
 */
#include "EntryFixture.h"

#include "common/FakeMainFrame.h"
#include "common/PickerKeyboard.h"
#include "dialogs/MsgBoxDialog.h"
#include "dialogs/MsgBoxDialogPresenter.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputPage.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

#include <functional>
#include <string>
#include <vector>

namespace {

// The cast is not checked at run time: i_id has to be the id of a date picker, as with any other
// control the result is undefined behaviour.
QDateEdit* datePicker(const EventInputPage& i_page, int i_id)
{
    return static_cast<QDateEdit*>(i_page.ctrl(i_id));
}

// Has the same precondition as datePicker, here for the ids of the time pickers.
QTimeEdit* timePicker(const EventInputPage& i_page, int i_id)
{
    return static_cast<QTimeEdit*>(i_page.ctrl(i_id));
}

// One click of a time picker's spin button on the hour or the minute; i_steps above 1 stands
// for a held button whose notifications skipped values.
void spin(const EventInputPage& i_page, int i_id, QDateTimeEdit::Section i_section, int i_steps)
{
    QTimeEdit* picker = timePicker(i_page, i_id);
    // stepBy moves whichever section is current, so the section is chosen first; without this line
    // a minute step could turn the hour.
    picker->setCurrentSection(i_section);
    // Several steps go out in a single call, so the picker jumps at once: with 3 an hour of 11
    // becomes 14 without 12 and 13 being reported in between.
    picker->stepBy(i_steps);
}

constexpr QDateTimeEdit::Section hourSection = QDateTimeEdit::HourSection;
constexpr QDateTimeEdit::Section minuteSection = QDateTimeEdit::MinuteSection;

// Gives the tests control over the time between two spins, because the page treats a quick
// follower differently from a fresh spin. A test that spins calls afterPause first, and quickly
// before a spin that shall count as the same held button.
class EventInputPagePickersTest : public EntryFixture {
protected:
    EventInputPagePickersTest()
    {
        // The pickers remember their last spin for the whole run: each test starts long after
        // the one before, so that no spin counts as the quick follower of an earlier one.
        static std::int64_t epoch = 0;
        // GoogleTest builds a new fixture object for each test, so the counter has to be static to
        // go on growing: the first test advances its clock by 10,000,000 ms, the second by
        // 20,000,000, the third by 30,000,000.
        epoch += 10'000'000;
        clock.advanceMs(epoch);
    }

    // A quick follower of the previous spin (a held button), or a spin after a pause.
    void quickly() { clock.advanceMs(50); }
    // The page's limit between a held button and a new spin has to lie between the 50 ms of
    // quickly and these 2000 ms; moving it outside that range breaks the spin tests.
    void afterPause() { clock.advanceMs(2000); }
};

// Reads the page's noticeText field and returns a copy; the date change line is a control of its
// own, which the tests read with getCtrlText. An empty result means that no notice is up.
std::string notice(const EventInputPage& i_page)
{
    return i_page.noticeText;
}

}  // namespace

// --- date pickers ------------------------------------------------------------------------------

TEST_F(EventInputPagePickersTest, TheStartDateAlreadySetChangesNothing)
{
    // The arguments of makeSpan are start date, end date, start time and end time, in this order.
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(11, 5, 2025), QorTime(10, 0), QorTime(11, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // "xx" is a marker that no weekday update would write. The picker still holds the stored
        // date when the handler is called directly, so finding the marker afterwards shows that
        // the handler left the texts alone.
        io_page.setCtrlText(EIP_START_WEEKDAY_CTRLID, "xx");
        io_page.onStartDatePicked();
        EXPECT_EQ(io_page.getCtrlText(EIP_START_WEEKDAY_CTRLID), "xx");
        EXPECT_FALSE(io_page.startDateChanged);
        EXPECT_EQ(dialogEvent.endDate, CDate(11, 5, 2025));
    });
}

// The start moves two days, from 10.05. to 12.05. Coupled, the end makes the same move from 11.05.
// to 13.05. and no notice is due. Uncoupled, the end of 11.05. would lie before the new start, so
// it is pulled up to 12.05. and row 9 tells the user.
TEST_F(EventInputPagePickersTest, AMovedStartTakesTheEndAlongOrPullsItUp)
{
    struct StartCase {
        bool coupled;
        CDate end;
        std::string endWeekday;
        std::string_view notice;
    };
    const std::vector<StartCase> cases{
        {true, CDate(13, 5, 2025), "Di", ""},
        {false, CDate(12, 5, 2025), "Mo", noticeRowTexts[9]},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.coupled);
        CfgVars::doCoupleStartWithEndDt = c.coupled;
        Event stored = makeSpan(CDate(10, 5, 2025), CDate(11, 5, 2025), QorTime(10, 0), QorTime(11, 0));
        // Set to the start date so that the check below can show it moving along with the start.
        stored.serStartDate = CDate(10, 5, 2025);
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            // setDate makes the widget emit its change signal, so the page reacts through its own
            // connection and the test calls no handler itself.
            datePicker(io_page, EIP_START_DATE_PICKER_CTRLID)->setDate(QDate(2025, 5, 12));
            EXPECT_EQ(dialogEvent.startDate, CDate(12, 5, 2025));
            EXPECT_EQ(dialogEvent.serStartDate, CDate(12, 5, 2025));
            EXPECT_EQ(io_page.getCtrlText(EIP_START_WEEKDAY_CTRLID), "Mo");
            EXPECT_EQ(dialogEvent.endDate, c.end);
            EXPECT_EQ(io_page.getPickerDate(EIP_END_DATE_PICKER_CTRLID), c.end);
            EXPECT_EQ(io_page.getCtrlText(EIP_END_WEEKDAY_CTRLID), c.endWeekday);
            EXPECT_EQ(notice(io_page), c.notice);
        });
    }
}

// The end is moved from 14.05. to 09.05., across the start of 10.05. It goes back to the date it
// had, not to the start, and row 8 stands for this case.
TEST_F(EventInputPagePickersTest, AnEndMovedBackAcrossTheStartReturns)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(14, 5, 2025), QorTime(10, 0), QorTime(11, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        datePicker(io_page, EIP_END_DATE_PICKER_CTRLID)->setDate(QDate(2025, 5, 9));
        EXPECT_EQ(io_page.getPickerDate(EIP_END_DATE_PICKER_CTRLID), CDate(14, 5, 2025));
        EXPECT_EQ(dialogEvent.endDate, CDate(14, 5, 2025));
        EXPECT_EQ(io_page.getCtrlText(EIP_END_WEEKDAY_CTRLID), "Mi");
        EXPECT_EQ(notice(io_page), noticeRowTexts[8]);
        // Without the end following the start, the date is kept and the line warns.
        CfgVars::endDtFollowsStartDtOnExceed = false;
        // The picker is back on 14.05. by now, so picking 08.05. is a change again and the handler
        // runs a second time.
        datePicker(io_page, EIP_END_DATE_PICKER_CTRLID)->setDate(QDate(2025, 5, 8));
        EXPECT_EQ(dialogEvent.endDate, CDate(8, 5, 2025));
        EXPECT_EQ(io_page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID), endDateBeforeStartDateMsgStr);
    });
}

TEST_F(EventInputPagePickersTest, AnEndPickedBeforeTheStartIsToldApart)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(12, 5, 2025), QorTime(10, 0), QorTime(11, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // The end already lies before the start: the picker and the working copy take the start.
        dialogEvent.endDate = CDate(8, 5, 2025);
        datePicker(io_page, EIP_END_DATE_PICKER_CTRLID)->setDate(QDate(2025, 5, 7));
        EXPECT_EQ(notice(io_page), noticeRowTexts[9]);
        EXPECT_EQ(dialogEvent.endDate, CDate(10, 5, 2025));
        EXPECT_EQ(io_page.getPickerDate(EIP_END_DATE_PICKER_CTRLID), CDate(10, 5, 2025));
        // Back on the start day with an earlier end time.
        dialogEvent.endTime = QorTime(9, 0);
        // The picker already stands on 10.05., and setting the date it has would emit nothing. The
        // detour over 11.05. turns the pick of 10.05. into a real change.
        datePicker(io_page, EIP_END_DATE_PICKER_CTRLID)->setDate(QDate(2025, 5, 11));
        datePicker(io_page, EIP_END_DATE_PICKER_CTRLID)->setDate(QDate(2025, 5, 10));
        EXPECT_EQ(dialogEvent.endDate, CDate(10, 5, 2025));
        // The start is 10.05. 10:00 and the end now 10.05. 09:00: the date is in order and kept,
        // and only the time is too early, which row 4 says.
        EXPECT_EQ(notice(io_page), noticeRowTexts[4]);
        // The date is remembered as valid on its own account, although the end time still lies
        // before the start time.
        EXPECT_EQ(io_page.lastValidEndDate, CDate(10, 5, 2025));
    });
}

// A null event makes runSheet open a new one on the given date. Ticking the box through
// setCtrlChecked is followed by an explicit applyStartTimeSwitch, and the time proposed is 720
// minutes after midnight, that is 12:00, in the working copy and the picker alike.
TEST_F(EventInputPagePickersTest, TheStartTimeSwitchedOnForANewEventProposesTheDefaultTime)
{
    runSheet(nullptr, CDate(20, 6, 2025), [](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        page.setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, true);
        page.applyStartTimeSwitch();
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 720);
        EXPECT_TRUE(dialogEvent.hasTime);
        EXPECT_EQ(timePicker(page, EIP_START_TIME_PICKER_CTRLID)->time(), QTime(12, 0));
        io_sheet.endWithCancel();
    });
}

// Switching the end off clears hasEnd but leaves the end date and time in dialogEvent. That is why
// ticking the box again can bring back 12.05. 15:30 instead of some default; clearing them with
// the flag would lose the user's end.
TEST_F(EventInputPagePickersTest, TheEndSwitchedOffKeepsTheWorkingCopysEnd)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(12, 5, 2025), QorTime(10, 0), QorTime(15, 30));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        io_page.setCtrlChecked(EIP_END_CHECK_CTRLID, false);
        io_page.applyEndSwitch();
        EXPECT_FALSE(dialogEvent.hasEnd);
        EXPECT_EQ(dialogEvent.endDate, CDate(12, 5, 2025));
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 15 * 60 + 30);
        // These fields are blanked with two spaces and not emptied, unlike the weekday checked
        // after them, so a comparison with an empty string would fail here.
        for (const int id : {EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID, EIP_END_HOUR_CTRLID,
                             EIP_END_MINUTE_CTRLID})
            EXPECT_EQ(io_page.getCtrlText(id), "  ") << id;
        EXPECT_EQ(io_page.getCtrlText(EIP_END_WEEKDAY_CTRLID), "");
        // Switched on again, the end comes back.
        io_page.setCtrlChecked(EIP_END_CHECK_CTRLID, true);
        io_page.applyEndSwitch();
        EXPECT_TRUE(dialogEvent.hasEnd);
        EXPECT_EQ(io_page.getPickerDate(EIP_END_DATE_PICKER_CTRLID), CDate(12, 5, 2025));
        EXPECT_EQ(timePicker(io_page, EIP_END_TIME_PICKER_CTRLID)->time(), QTime(15, 30));
    });
}

// --- spinning the time pickers -----------------------------------------------------------------

TEST_F(EventInputPagePickersTest, AMinuteSpunPastMidnightMovesTheStartDates)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(23, 59), QorTime(23, 59));
    // Without an end the rules that move or refuse an end stay out of play, and just the start's
    // own carry is tested.
    stored.hasEnd = false;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        afterPause();
        // From 23:59 one minute up gives minute 0 of the next day, so the carry runs through the
        // hour into the date: 10.05. becomes 11.05. in startDate, serStartDate and
        // selSubEventDate. The test sets no switch, so it relies on the values the fixture starts
        // with.
        spin(io_page, EIP_START_TIME_PICKER_CTRLID, minuteSection, 1);
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 0);
        for (const CDate& date : {dialogEvent.startDate, dialogEvent.serStartDate, dialogEvent.selSubEventDate})
            EXPECT_EQ(date, CDate(11, 5, 2025));
        // Shown at once: a save reads the date from the picker.
        EXPECT_EQ(io_page.getPickerDate(EIP_START_DATE_PICKER_CTRLID), CDate(11, 5, 2025));
        EXPECT_EQ(io_page.getCtrlText(EIP_START_WEEKDAY_CTRLID), "So");
        EXPECT_EQ(timePicker(io_page, EIP_START_TIME_PICKER_CTRLID)->time(), QTime(0, 0));
    });
}

// Uncoupled, the minute turns within its hour: 10:59 and one step up give 10:00. Coupled, the same
// step carries to 11:00, and one step down from 11:00 borrows the hour and gives 10:59. The start
// date must not move in any of these cases.
TEST_F(EventInputPagePickersTest, AMinuteStepCarriesIntoTheHourOnlyWhenCoupled)
{
    struct MinuteCase {
        bool coupled;
        QorTime from;
        int steps;
        QTime result;
    };
    const std::vector<MinuteCase> cases{
        {false, QorTime(10, 15), 1, QTime(10, 16)},
        {false, QorTime(10, 59), 1, QTime(10, 0)},
        {true, QorTime(10, 59), 1, QTime(11, 0)},
        {true, QorTime(11, 0), -1, QTime(10, 59)},
    };
    for (const MinuteCase& c : cases) {
        SCOPED_TRACE(c.from.getMinutes());
        CfgVars::doCoupleMinuteWithHour = c.coupled;
        Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), c.from, QorTime(20, 0));
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            afterPause();
            spin(io_page, EIP_START_TIME_PICKER_CTRLID, minuteSection, c.steps);
            EXPECT_EQ(timePicker(io_page, EIP_START_TIME_PICKER_CTRLID)->time(), c.result);
            // The working copy counts minutes from midnight, so 10:16 is expected as 10 * 60 + 16
            // = 616.
            EXPECT_EQ(dialogEvent.startTime.getMinutes(), c.result.hour() * 60 + c.result.minute());
            EXPECT_EQ(dialogEvent.startDate, CDate(10, 5, 2025));
        });
    }
}

// The first step goes from 10 to 11. The next comes 50 ms later and jumps by three to 14, but as a
// quick follower it counts for one hour, so the page takes 12 and writes that back into the
// picker. Another quick step gives 13. After 2000 ms a jump by three is taken in full and gives
// 16.
TEST_F(EventInputPagePickersTest, AHeldHourButtonMovesOneHourPerNotification)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(10, 0), QorTime(10, 0));
    stored.hasEnd = false;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        afterPause();
        spin(io_page, EIP_START_TIME_PICKER_CTRLID, hourSection, 1);
        EXPECT_EQ(dialogEvent.startTime.getHour(), 11);
        quickly();
        spin(io_page, EIP_START_TIME_PICKER_CTRLID, hourSection, 3);
        EXPECT_EQ(dialogEvent.startTime.getHour(), 12);
        // The picker has to be set back from 14 to 12 as well; otherwise the next step would start
        // from an hour the working copy does not have.
        EXPECT_EQ(timePicker(io_page, EIP_START_TIME_PICKER_CTRLID)->time(), QTime(12, 0));
        quickly();
        spin(io_page, EIP_START_TIME_PICKER_CTRLID, hourSection, 1);
        EXPECT_EQ(dialogEvent.startTime.getHour(), 13);
        // After a pause the picker's value counts again.
        afterPause();
        spin(io_page, EIP_START_TIME_PICKER_CTRLID, hourSection, 3);
        EXPECT_EQ(dialogEvent.startTime.getHour(), 16);
    });
}

// The stored end, 09.05. 23:30, already lies before the start of 10.05. 08:00, and one hour up
// crosses midnight to 00:30. With the date uncoupled the spin is refused and 23:30 comes back with
// row 6. With it coupled the end date carries to 10.05., and 00:30 is kept although it is still
// too early, with row 4 as the warning.
TEST_F(EventInputPagePickersTest, AnEndSpunAcrossMidnightBeforeTheStartIsRefusedOrKept)
{
    for (const bool dateCoupled : {false, true}) {
        SCOPED_TRACE(dateCoupled);
        CfgVars::doCoupleTimeWithDatePicker = dateCoupled;
        Event stored = makeSpan(CDate(10, 5, 2025), CDate(9, 5, 2025), QorTime(8, 0), QorTime(23, 30));
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            afterPause();
            spin(io_page, EIP_END_TIME_PICKER_CTRLID, hourSection, 1);
            if (!dateCoupled) {
                EXPECT_EQ(notice(io_page), noticeRowTexts[6]);
                EXPECT_EQ(dialogEvent.endTime.getMinutes(), 23 * 60 + 30);
                EXPECT_EQ(dialogEvent.endDate, CDate(9, 5, 2025));
                EXPECT_EQ(timePicker(io_page, EIP_END_TIME_PICKER_CTRLID)->time(), QTime(23, 30));
                // Leaves just the callback; the loop goes on with the coupled case.
                return;
            }
            EXPECT_EQ(notice(io_page), noticeRowTexts[4]);
            EXPECT_EQ(dialogEvent.endTime.getMinutes(), 30);
            EXPECT_EQ(dialogEvent.endDate, CDate(10, 5, 2025));
            EXPECT_EQ(io_page.getPickerDate(EIP_END_DATE_PICKER_CTRLID), CDate(10, 5, 2025));
            // The carried date has to be named in the change line too, since the user turned the
            // time and might miss that the date moved.
            EXPECT_NE(io_page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID).find("Sa, 10.05.2025"), std::string::npos)
                << io_page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID);
        });
    }
}

// From 10:00 one minute down borrows from the hour and gives 9:59, or 599 minutes. That is still
// after the start of 9:00, so the rules for an end before the start do not interfere.
TEST_F(EventInputPagePickersTest, TheEndMinuteSpunDownFromTheFullHourCarries)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(9, 0), QorTime(10, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        afterPause();
        spin(io_page, EIP_END_TIME_PICKER_CTRLID, minuteSection, -1);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 9 * 60 + 59);
        EXPECT_EQ(timePicker(io_page, EIP_END_TIME_PICKER_CTRLID)->time(), QTime(9, 59));
        EXPECT_TRUE(io_page.endTimeChanged);
    });
}

// Coupled, the start goes from 9:00 to 10:00 and the end makes the same move from 11:30 to 12:30.
// Uncoupled, the start goes to 12:00, past the end of 11:00, so the end is pulled up to 12:00 and
// row 3 says so.
TEST_F(EventInputPagePickersTest, TheEndFollowsAStartSpunLater)
{
    struct FollowCase {
        bool coupled;
        QorTime end;
        int hours;
        QTime endAfter;
        std::string_view notice;
    };
    const std::vector<FollowCase> cases{
        {true, QorTime(11, 30), 1, QTime(12, 30), ""},
        {false, QorTime(11, 0), 3, QTime(12, 0), noticeRowTexts[3]},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.coupled);
        CfgVars::doCoupleStartWithEndDt = c.coupled;
        Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(9, 0), c.end);
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            afterPause();
            // The pause before it makes this a fresh spin, so three hours in one step are taken as
            // three and not cut down to one as for a held button.
            spin(io_page, EIP_START_TIME_PICKER_CTRLID, hourSection, c.hours);
            EXPECT_EQ(timePicker(io_page, EIP_END_TIME_PICKER_CTRLID)->time(), c.endAfter);
            EXPECT_EQ(dialogEvent.endTime.getMinutes(), c.endAfter.hour() * 60 + c.endAfter.minute());
            EXPECT_EQ(notice(io_page), c.notice);
        });
    }
}

// setTime jumps from 10:00 to 14:45, further than any single step, and must not be mistaken for a
// spin and cut down. The end keeps its distance of one hour and goes from 11:00 to 15:45.
TEST_F(EventInputPagePickersTest, ATypedTimeIsTakenAsItIs)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(10, 0), QorTime(11, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        timePicker(io_page, EIP_START_TIME_PICKER_CTRLID)->setTime(QTime(14, 45));
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 14 * 60 + 45);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 15 * 60 + 45);
        EXPECT_EQ(dialogEvent.startDate, CDate(10, 5, 2025));
    });
}

// Rows 1 to 6 count as notices about the order of times, those from 7 on as notices about the
// order of dates, and the page recognises them by their exact text. A row inserted among them
// moves this limit and the row numbers used throughout these tests.
TEST_F(EventInputPagePickersTest, TheNoticeRowsAreToldApartExactly)
{
    runSheet(nullptr, CDate(20, 6, 2025), [](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        for (std::size_t row = 1; row < noticeRowTexts.size(); ++row) {
            SCOPED_TRACE(row);
            page.showNotice(noticeRowTexts[row], EventInputPage::orderNoticeColour, false);
            EXPECT_EQ(page.isTimeOrderNoticeShown(), row <= 6);
            EXPECT_EQ(page.isDateOrderNoticeShown(), row >= 7);
            // A text that only begins like a row is none of them.
            page.showNotice(std::string(noticeRowTexts[row]) + " ", EventInputPage::keepNoticeColour, false);
            EXPECT_FALSE(page.isTimeOrderNoticeShown() || page.isDateOrderNoticeShown());
        }
        // The last showNotice passed keepNoticeColour, so the colour checked next is the one that
        // clearing leaves behind.
        page.clearNotice();
        EXPECT_EQ(page.noticeColour, EventInputPage::orderNoticeColour);
        EXPECT_FALSE(page.isTimeOrderNoticeShown() || page.isDateOrderNoticeShown());
        io_sheet.endWithCancel();
    });
}

// --- typing into the pickers --------------------------------------------------------------------

namespace {

// OK clicked with the mouse, which takes the focus from the picker as the user's click does.
void clickOk(EventInputSheet& io_sheet)
{
    // The focus leaving the picker is what ends an entry still being typed. Ending the sheet by a
    // direct call would skip that step, and with it the check of the last part typed.
    QTest::mouseClick(io_sheet.ctrl(ui::IDOK_DLGRESULT), Qt::LeftButton);
}

// A default-constructed QKeyCombination holds Key_unknown without modifiers, which no row needs as
// a real key, so it can stand for "press nothing".
const QKeyCombination noKey{};
const QKeyCombination selectAll{Qt::ControlModifier, Qt::Key_A};
const QKeyCombination home{Qt::Key_Home};
const QKeyCombination end{Qt::Key_End};
const QKeyCombination left{Qt::Key_Left};
const QKeyCombination right{Qt::Key_Right};

// A click into a picker, a key pressed after it (none when empty) and the text typed then.
struct Typing {
    ClickOn click;
    QKeyCombination keyBefore;
    const char* typed;
};

// The order matters: the click gives the focus and chooses a part, the key may then change that
// choice (Ctrl+A selects the whole text, Home goes to the first part), and the text goes wherever
// the two have led. The entry may still be open afterwards, so callers end it with Tab or clickOk
// where that counts.
void typeIntoPicker(QDateTimeEdit& io_picker, const Typing& i_typing)
{
    clickInto(io_picker, i_typing.click);
    if (i_typing.keyBefore != noKey)
        QTest::keyClick(&io_picker, i_typing.keyBefore.key(), i_typing.keyBefore.keyboardModifiers());
    typeAsOnAKeyboard(io_picker, i_typing.typed);
}

}  // namespace

// A new event on 17.12.2026: what is typed into the start date after a click is the date saved.
TEST_F(EventInputPagePickersTest, ADateTypedAfterAClickIsSavedAsTyped)
{
    updateCurrCenturyGlobals();
    struct DateCase {
        const char* name;
        Typing typing;
        // For an entry that makes no possible date this is the date from before, 17.12.2026.
        CDate saved;
    };
    // Parts that are not typed stay as they were: "28" in the day gives 28.12.2026, "5.1" gives
    // 05.01.2026. A whole date typed after a click on the month or the year starts over at the
    // day, so the 24 of "24.12.2027" does not end up as a month. A click right of the text also
    // starts at the day. The last three rows are refused and leave 17.12.2026.
    const DateCase cases[] = {
        {"Strg+A, whole date", {ClickOn::day, selectAll, "24.12.2027"}, CDate(24, 12, 2027)},
        {"Strg+A, leading zeros", {ClickOn::year, selectAll, "05.01.2027"}, CDate(5, 1, 2027)},
        {"Strg+A, one-digit day and month", {ClickOn::month, selectAll, "5.1.2027"}, CDate(5, 1, 2027)},
        {"Strg+A, two-digit year", {ClickOn::day, selectAll, "24.12.27"}, CDate(24, 12, 2027)},
        {"Strg+A, dashes", {ClickOn::day, selectAll, "24-12-2027"}, CDate(24, 12, 2027)},
        {"Strg+A, slashes", {ClickOn::day, selectAll, "24/12/2027"}, CDate(24, 12, 2027)},
        {"Strg+A, blanks", {ClickOn::day, selectAll, "24 12 2027"}, CDate(24, 12, 2027)},
        {"click on the day", {ClickOn::day, noKey, "28"}, CDate(28, 12, 2026)},
        {"click on the month", {ClickOn::month, noKey, "03"}, CDate(17, 3, 2026)},
        {"click on the year", {ClickOn::year, noKey, "2030"}, CDate(17, 12, 2030)},
        {"whole date after a click on the day", {ClickOn::day, noKey, "24.12.2027"}, CDate(24, 12, 2027)},
        {"whole date after a click on the month", {ClickOn::month, noKey, "24.12.2027"}, CDate(24, 12, 2027)},
        {"whole date after a click on the year", {ClickOn::year, noKey, "24.12.2027"}, CDate(24, 12, 2027)},
        {"whole date after a click right of the text", {ClickOn::rightOfText, noKey, "24.12.2027"},
         CDate(24, 12, 2027)},
        {"the day after a click right of the text", {ClickOn::rightOfText, noKey, "28"}, CDate(28, 12, 2026)},
        {"Pos1", {ClickOn::year, home, "28"}, CDate(28, 12, 2026)},
        {"Ende", {ClickOn::day, end, "2030"}, CDate(17, 12, 2030)},
        {"arrow right", {ClickOn::day, right, "03"}, CDate(17, 3, 2026)},
        {"arrow left", {ClickOn::year, left, "03"}, CDate(17, 3, 2026)},
        {"day and month only", {ClickOn::day, noKey, "5.1"}, CDate(5, 1, 2026)},
        {"an impossible date", {ClickOn::day, selectAll, "31.02.2027"}, CDate(17, 12, 2026)},
        {"a year before 1601", {ClickOn::year, noKey, "1600"}, CDate(17, 12, 2026)},
        {"a month of 13", {ClickOn::month, noKey, "13"}, CDate(17, 12, 2026)},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool saved = false;
        runSheet(nullptr, CDate(17, 12, 2026), [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            page.setCtrlText(EIP_SUBJECT_CTRLID, "Messe");
            typeIntoPicker(*datePicker(page, EIP_START_DATE_PICKER_CTRLID), c.typing);
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
            // A sheet that OK left open is cancelled here, so that a failing case is reported by
            // the check below instead of leaving the dialog up.
            if (!saved)
                io_sheet.endWithCancel();
        });
        // Holds for the impossible dates as well: a refusal puts the old date back and does not
        // keep OK from saving.
        EXPECT_TRUE(saved);
        EXPECT_EQ(dialogEvent.startDate, c.saved);
        // Keys that strayed out of the picker into the subject would show up here.
        EXPECT_EQ(dialogEvent.text, "Messe");
    }
}

// A date typed part by part as the keyboard gives it, with Tab between the parts, is the date
// typed, whether a part moved on by itself after its digits or not; the Tab after the year goes
// on to the next field. A new event on 17.11.2026, the end ticked for the end date.
TEST_F(EventInputPagePickersTest, ADateTypedPartByPartWithTabIsSavedAsTyped)
{
    updateCurrCenturyGlobals();
    struct TabCase {
        const char* name;
        int pickerId;
        ClickOn click;
        // Each \t is a press of Tab. The keys go to whatever holds the focus, so a Tab that leaves
        // the picker too early sends the remaining digits to another field and the case fails.
        const char* keys;
        CDate saved;
        // The control expected to hold the focus after the last key; for a refused date that is
        // the picker itself, ready for another try.
        int focusedAfter;
        // A part of the box that says why the date was not taken; none when it was.
        const char* boxPart;
    };
    const int start = EIP_START_DATE_PICKER_CTRLID;
    const int end = EIP_END_DATE_PICKER_CTRLID;
    const int afterStart = EIP_START_TIME_CHECK_CTRLID;
    const int afterEnd = EIP_ALL_DAY_CHECK_CTRLID;
    // In "23\t12\t2026\t" the day is full after two digits and the picker moves on by itself, so
    // the Tab that follows must not skip the month. In "23\t\t2027\t" the second Tab does pass the
    // month, which stays November and gives 23.11.2027. In the refused row 31.02.2027 is judged
    // when the year is complete, and 17.11.2026 comes back.
    const TabCase cases[] = {
        {"day, month and year with Tab", start, ClickOn::day, "23\t12\t2026\t", CDate(23, 12, 2026), afterStart,
         nullptr},
        {"with dots", start, ClickOn::day, "23.12.2026\t", CDate(23, 12, 2026), afterStart, nullptr},
        {"digits only", start, ClickOn::day, "23122026\t", CDate(23, 12, 2026), afterStart, nullptr},
        {"one digit each", start, ClickOn::day, "1\t2\t2027\t", CDate(1, 2, 2027), afterStart, nullptr},
        // November has no 31st: the day is no date of its own until the month is typed.
        {"the 31st of the month typed next", start, ClickOn::day, "31\t12\t2026\t", CDate(31, 12, 2026),
         afterStart, nullptr},
        {"a second Tab passes the month", start, ClickOn::day, "23\t\t2027\t", CDate(23, 11, 2027), afterStart,
         nullptr},
        {"after a click on the month", start, ClickOn::month, "03\t2027\t", CDate(17, 3, 2027), afterStart,
         nullptr},
        {"an impossible date", start, ClickOn::day, "31\t02\t2027\t", CDate(17, 11, 2026), start,
         "Der Monat Februar 2027 hat aber nur 28 Tage."},
        {"the end, day, month and year with Tab", end, ClickOn::day, "23\t12\t2026\t", CDate(23, 12, 2026),
         afterEnd, nullptr},
        {"the end, one digit each", end, ClickOn::day, "1\t2\t2027\t", CDate(1, 2, 2027), afterEnd, nullptr},
        {"the end after a click on the month", end, ClickOn::month, "12\t2027\t", CDate(17, 12, 2027), afterEnd,
         nullptr},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of boxes goes on growing over the cases, so each case compares with the size it
        // found.
        const std::size_t boxesBefore = boxes.shown().size();
        const QWidget* focusedAfter = nullptr;
        const QWidget* expectedFocus = nullptr;
        bool saved = false;
        runSheet(nullptr, CDate(17, 11, 2026), [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            page.setCtrlText(EIP_SUBJECT_CTRLID, "Messe");
            if (c.pickerId == end)
                QTest::mouseClick(page.ctrl(EIP_END_CHECK_CTRLID), Qt::LeftButton);
            QDateEdit* picker = datePicker(page, c.pickerId);
            clickInto(*picker, c.click);
            // Typing makes sense only if the click gave the picker the focus. A failed ASSERT
            // leaves the callback and not the whole test, so the checks after runSheet still run.
            ASSERT_EQ(QApplication::focusWidget(), picker);
            typeAtTheFocus(c.keys);
            // Read before OK is clicked, because that click moves the focus. Both pointers are
            // later just compared, as the dialog has ended by then.
            focusedAfter = QApplication::focusWidget();
            expectedFocus = page.ctrl(c.focusedAfter);
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
            if (!saved)
                io_sheet.endWithCancel();
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(c.pickerId == start ? dialogEvent.startDate : dialogEvent.endDate, c.saved);
        EXPECT_EQ(focusedAfter, expectedFocus);
        EXPECT_EQ(dialogEvent.text, "Messe");
        if (c.boxPart == nullptr) {
            EXPECT_EQ(boxes.shown().size(), boxesBefore);
            continue;
        }
        // An ASSERT, because the next line takes the last element, which an empty list does not
        // have.
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_NE(boxes.shown().back().text.find(c.boxPart), std::string::npos) << boxes.shown().back().text;
    }
}

// The end switched on and typed into: the end typed is the end saved, the start stays.
TEST_F(EventInputPagePickersTest, AnEndDateTypedAfterTickingTheEndIsSaved)
{
    updateCurrCenturyGlobals();
    struct EndCase {
        const char* name;
        CDate start;
        Typing typing;
        CDate savedEnd;
    };
    // The parts not typed come from the start date: "25" with a start of 17.12.2026 gives
    // 25.12.2026, and "12" in the month with a start of 17.11.2026 gives 17.12.2026. In "5.1.27",
    // typed after a click on the year, the entry starts over at the day and the short year becomes
    // 2027.
    const EndCase cases[] = {
        {"a fair from the 23rd to the 25th", CDate(23, 4, 2026), {ClickOn::day, noKey, "25"}, CDate(25, 4, 2026)},
        // The first digit alone (the 2nd, the 0th month) lies before the start.
        {"the 25th after the 17th", CDate(17, 12, 2026), {ClickOn::day, noKey, "25"}, CDate(25, 12, 2026)},
        {"Strg+A, a date of the next year", CDate(17, 12, 2026), {ClickOn::day, selectAll, "05.01.2027"},
         CDate(5, 1, 2027)},
        {"a later month", CDate(17, 11, 2026), {ClickOn::month, noKey, "12"}, CDate(17, 12, 2026)},
        {"Strg+A, whole date", CDate(17, 12, 2026), {ClickOn::day, selectAll, "24.12.2027"}, CDate(24, 12, 2027)},
        {"whole date after a click on the year", CDate(17, 12, 2026), {ClickOn::year, noKey, "5.1.27"},
         CDate(5, 1, 2027)},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With this on, an end before the start is set back. It makes the cases strict: if the 2
        // of "25" were taken as the 2nd, it would lie before the 17th, and the set-back would
        // disturb the digit that follows.
        CfgVars::endDtFollowsStartDtOnExceed = true;
        bool saved = false;
        runSheet(nullptr, c.start, [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            page.setCtrlText(EIP_SUBJECT_CTRLID, "Messe");
            // A real mouse click, so the page's own reaction to the box runs; the earlier test
            // that sets the box by setCtrlChecked has to call applyEndSwitch itself.
            QTest::mouseClick(page.ctrl(EIP_END_CHECK_CTRLID), Qt::LeftButton);
            ASSERT_TRUE(page.isEndOn());
            typeIntoPicker(*datePicker(page, EIP_END_DATE_PICKER_CTRLID), c.typing);
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
            if (!saved)
                io_sheet.endWithCancel();
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(dialogEvent.startDate, c.start);
        EXPECT_TRUE(dialogEvent.hasEnd);
        EXPECT_EQ(dialogEvent.endDate, c.savedEnd);
    }
}

TEST_F(EventInputPagePickersTest, ATimeTypedAfterAClickIsTakenAsTyped)
{
    struct TypeCase {
        const char* name;
        int pickerId;
        Typing typing;
        QTime expected;
    };
    const int start = EIP_START_TIME_PICKER_CTRLID;
    const int endPicker = EIP_END_TIME_PICKER_CTRLID;
    // The event runs from 12:00 to 13:00. "45" typed into the minutes gives 12:45, but in "14:30"
    // typed there the 14 turns out to be the hour once the colon follows, and "1430" is read the
    // same way. A click right of the text starts at the hour, so "14" alone gives 14:00. The end
    // times in the table lie after 12:00, so none is refused for its order.
    const TypeCase cases[] = {
        {"start, click on the hour", start, {ClickOn::hour, noKey, "14:30"}, QTime(14, 30)},
        {"start, click on the minutes", start, {ClickOn::minute, noKey, "14:30"}, QTime(14, 30)},
        {"start, click right of the text", start, {ClickOn::rightOfText, noKey, "14:30"}, QTime(14, 30)},
        {"start, minutes, a dot", start, {ClickOn::minute, noKey, "14.30"}, QTime(14, 30)},
        {"start, minutes, digits only", start, {ClickOn::minute, noKey, "1430"}, QTime(14, 30)},
        {"start, minutes, one digit each", start, {ClickOn::minute, noKey, "9:5"}, QTime(9, 5)},
        {"start, hour, one digit each", start, {ClickOn::hour, noKey, "9:5"}, QTime(9, 5)},
        {"start, right of the text, digits only", start, {ClickOn::rightOfText, noKey, "0905"}, QTime(9, 5)},
        {"start, right of the text, the hour alone", start, {ClickOn::rightOfText, noKey, "14"}, QTime(14, 0)},
        {"start, Strg+A first", start, {ClickOn::minute, selectAll, "14:30"}, QTime(14, 30)},
        {"start, Pos1 first", start, {ClickOn::minute, home, "14:30"}, QTime(14, 30)},
        {"start, digits only", start, {ClickOn::hour, noKey, "0905"}, QTime(9, 5)},
        {"start, only the minute", start, {ClickOn::minute, noKey, "45"}, QTime(12, 45)},
        {"start, Ende, only the minute", start, {ClickOn::hour, end, "45"}, QTime(12, 45)},
        {"end, click on the hour", endPicker, {ClickOn::hour, noKey, "14:30"}, QTime(14, 30)},
        {"end, click on the minutes", endPicker, {ClickOn::minute, noKey, "14:30"}, QTime(14, 30)},
        {"end, click right of the text", endPicker, {ClickOn::rightOfText, noKey, "17:15"}, QTime(17, 15)},
        {"end, Strg+A first", endPicker, {ClickOn::hour, selectAll, "17:15"}, QTime(17, 15)},
        {"end, Pos1 first", endPicker, {ClickOn::minute, home, "16:00"}, QTime(16, 0)},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(12, 0), QorTime(13, 0));
        stored.text = "Zahnarzt";
        bool saved = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            QTimeEdit* picker = timePicker(io_page, c.pickerId);
            typeIntoPicker(*picker, c.typing);
            // The picker must have the time before OK is clicked; the checks after the dialog show
            // that the saved event got the same.
            EXPECT_EQ(picker->time(), c.expected);
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
        });
        EXPECT_TRUE(saved);
        const QorTime& time = c.pickerId == start ? dialogEvent.startTime : dialogEvent.endTime;
        EXPECT_EQ(time.getMinutes(), c.expected.hour() * 60 + c.expected.minute());
        EXPECT_EQ(dialogEvent.text, "Zahnarzt");
    }
}

// A time typed part by part with Tab is the time typed: the Tab after an hour that moved on by
// itself to the minutes does not leave the picker; the Tab after the minutes goes on to the next
// field.
TEST_F(EventInputPagePickersTest, ATimeTypedPartByPartWithTabIsTakenAsTyped)
{
    struct TabCase {
        const char* name;
        int pickerId;
        ClickOn click;
        const char* keys;
        QTime expected;
        int focusedAfter;
    };
    const int start = EIP_START_TIME_PICKER_CTRLID;
    const int endPicker = EIP_END_TIME_PICKER_CTRLID;
    // The stored event has an end, so the end picker can be used without ticking it first. From
    // the start picker the last Tab leads to the end's check box, from the end picker to the
    // all-day box. With the minutes clicked a single Tab leaves the picker, because they are its
    // last part.
    const TabCase cases[] = {
        {"start, hour and minute with Tab", start, ClickOn::hour, "14\t30\t", QTime(14, 30), EIP_END_CHECK_CTRLID},
        {"start, one digit each", start, ClickOn::hour, "9\t5\t", QTime(9, 5), EIP_END_CHECK_CTRLID},
        {"start, a colon", start, ClickOn::hour, "14:30\t", QTime(14, 30), EIP_END_CHECK_CTRLID},
        {"start, digits only", start, ClickOn::hour, "1430\t", QTime(14, 30), EIP_END_CHECK_CTRLID},
        {"start, the minutes clicked", start, ClickOn::minute, "45\t", QTime(12, 45), EIP_END_CHECK_CTRLID},
        {"end, hour and minute with Tab", endPicker, ClickOn::hour, "17\t15\t", QTime(17, 15),
         EIP_ALL_DAY_CHECK_CTRLID},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(12, 0), QorTime(13, 0));
        stored.text = "Zahnarzt";
        const QWidget* focusedAfter = nullptr;
        const QWidget* expectedFocus = nullptr;
        bool saved = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            QTimeEdit* picker = timePicker(io_page, c.pickerId);
            clickInto(*picker, c.click);
            ASSERT_EQ(QApplication::focusWidget(), picker);
            typeAtTheFocus(c.keys);
            focusedAfter = QApplication::focusWidget();
            expectedFocus = io_page.ctrl(c.focusedAfter);
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(focusedAfter, expectedFocus);
        const QorTime& time = c.pickerId == start ? dialogEvent.startTime : dialogEvent.endTime;
        EXPECT_EQ(time.getMinutes(), c.expected.hour() * 60 + c.expected.minute());
        EXPECT_EQ(dialogEvent.text, "Zahnarzt");
    }
}

namespace {

const QKeyCombination tab{Qt::Key_Tab};

}  // namespace

// A date or time typed that cannot be is refused with a box that says why; the dialog never
// takes it, nor anything on the way to it, and saves the value from before. A digit that makes a
// part too large is refused at once: what the user types on goes to the box.
TEST_F(EventInputPagePickersTest, AnImpossibleTypedDateOrTimeIsRefusedWithAWord)
{
    updateCurrCenturyGlobals();
    struct RefusedCase {
        const char* name;
        int pickerId;
        Typing typing;
        // A key that ends the typing before OK; none: OK's click ends it.
        QKeyCombination keyAfter;
        const char* boxPart;
    };
    const int startDate = EIP_START_DATE_PICKER_CTRLID;
    const int startTime = EIP_START_TIME_PICKER_CTRLID;
    const int endTime = EIP_END_TIME_PICKER_CTRLID;
    // A year not typed is the stored one, so "31.02" is refused as 31.02.2026. 2027 is no leap
    // year, so its February ends with the 28th. In the row with "25:" the 25 is a possible minute
    // at first; the colon makes it the hour, and as that it is too large.
    const RefusedCase cases[] = {
        {"31.02.", startDate, {ClickOn::day, selectAll, "31.02.2027"}, tab,
         "Sie haben als Datum den 31.02.2027 eingegeben.\nDer Monat Februar 2027 hat aber nur 28 Tage."},
        {"29.02. of no leap year", startDate, {ClickOn::day, selectAll, "29.02.2027"}, noKey,
         "Der Monat Februar 2027 hat aber nur 28 Tage."},
        {"31.04.", startDate, {ClickOn::day, selectAll, "31.04.2027"}, tab,
         "Sie haben als Datum den 31.04.2027 eingegeben.\nDer Monat April hat aber nur 30 Tage."},
        {"31.02. without a year, then Tab", startDate, {ClickOn::day, noKey, "31.02"}, tab,
         "Sie haben als Datum den 31.02.2026 eingegeben."},
        {"31.02. without a year, then OK", startDate, {ClickOn::day, noKey, "31.02"}, noKey,
         "Sie haben als Datum den 31.02.2026 eingegeben."},
        {"a day of 35", startDate, {ClickOn::day, selectAll, "35"}, noKey, "nur Tage von 1...31"},
        {"a month of 13", startDate, {ClickOn::month, noKey, "13"}, tab, "nur Monate von 1...12"},
        {"a year before 1601", startDate, {ClickOn::year, noKey, "1600"}, noKey, "Nur Jahreszahlen von  1601"},
        {"an hour of 25", startTime, {ClickOn::hour, selectAll, "25"}, noKey, "nur Stunden von 0...23"},
        {"an hour of 25 after a click on the minutes", endTime, {ClickOn::minute, noKey, "25:"}, noKey,
         "nur Stunden von 0...23"},
        {"a minute of 60", endTime, {ClickOn::hour, noKey, "13:60"}, noKey, "nur Minuten von 0...59"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The end does not follow the start: a start the dialog took would show in the end.
        CfgVars::doCoupleStartWithEndDt = false;
        Event stored = makeSpan(CDate(17, 12, 2026), CDate(18, 12, 2026), QorTime(12, 0), QorTime(13, 0));
        stored.text = "Messe";
        const std::size_t before = boxes.shown().size();
        int reports = 0;
        bool saved = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            // The table mixes date and time pickers, so the picker is handled through their common
            // base class.
            auto* picker = static_cast<QDateTimeEdit*>(io_page.ctrl(c.pickerId));
            // Connected before the typing and expected to stay at 0. This covers the values on the
            // way, such as the 3rd on the way to the 31st, as well as the old value being put
            // back. dateTimeChanged fires for a change of date or time, so one connection serves
            // both kinds of picker.
            QObject::connect(picker, &QDateTimeEdit::dateTimeChanged, [&reports] { ++reports; });
            typeIntoPicker(*picker, c.typing);
            if (c.keyAfter != noKey)
                QTest::keyClick(picker, c.keyAfter.key(), c.keyAfter.keyboardModifiers());
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
        });
        EXPECT_EQ(reports, 0);
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_NE(boxes.shown().back().text.find(c.boxPart), std::string::npos) << boxes.shown().back().text;
        // This phrase is expected in the box whatever the reason for the refusal, next to the part
        // that differs from row to row.
        EXPECT_NE(boxes.shown().back().text.find("auf den letzten davor g"), std::string::npos);
        EXPECT_TRUE(saved);
        EXPECT_EQ(dialogEvent.startDate, CDate(17, 12, 2026));
        EXPECT_EQ(dialogEvent.endDate, CDate(18, 12, 2026));
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 12 * 60);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 13 * 60);
    }
}

// A cancelled dialog refuses nothing: an impossible date still being typed ("31.02" before the
// year, "13" clicked into the month) and then Esc, or a click on "Abbrechen" (which takes the
// focus first), closes it without a box and keeps the stored event.
TEST_F(EventInputPagePickersTest, AnImpossibleDateBeingTypedIsDroppedQuietlyWhenTheDialogIsCancelled)
{
    updateCurrCenturyGlobals();
    const Typing typings[] = {{ClickOn::day, noKey, "31.02"}, {ClickOn::month, noKey, "13"}};
    // Esc reaches the picker while it still has the focus. The click on the button takes the focus
    // away first, which otherwise ends the entry and would bring up the box for an impossible
    // date.
    const std::function<void(EventInputSheet&, QDateEdit&)> cancels[] = {
        [](EventInputSheet&, QDateEdit& io_picker) { QTest::keyClick(&io_picker, Qt::Key_Escape); },
        [](EventInputSheet& io_sheet, QDateEdit&) {
            QTest::mouseClick(io_sheet.ctrl(ui::IDCANCEL_DLGRESULT), Qt::LeftButton);
        },
    };
    for (const Typing& typing : typings) {
        for (const auto& cancel : cancels) {
            // The comparison of addresses works because cancel is a reference into the array; a
            // copy made by the loop would never equal the first element.
            SCOPED_TRACE(std::string(typing.typed) + (&cancel == &cancels[0] ? ", Esc" : ", Abbrechen"));
            // Each case has a presenter of its own whose list starts empty, so any box found in it
            // belongs to this case.
            ScriptedMsgBoxPresenter caseBoxes;
            Event stored = makeSpan(CDate(17, 12, 2026), CDate(18, 12, 2026), QorTime(12, 0), QorTime(13, 0));
            stored.text = "Messe";
            // The flag outlives a single run, so a true left by the case before would otherwise
            // hide that this one did not set it.
            entryCancelled = false;
            bool closed = false;
            // Uses runSheet instead of onMainPage because the result code is checked too. A stored
            // event brings its own dates, so nullDate is passed for the date of a new one.
            const int code = runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
                QDateEdit& picker = *datePicker(io_sheet.getMainPage(), EIP_START_DATE_PICKER_CTRLID);
                typeIntoPicker(picker, typing);
                cancel(io_sheet, picker);
                closed = !io_sheet.isVisible();
                if (!closed)
                    io_sheet.endWithCancel();
            });
            EXPECT_TRUE(closed);
            // GoogleTest evaluates the streamed text only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(caseBoxes.shown().empty()) << caseBoxes.shown().front().title;
            EXPECT_EQ(code, ui::IDCANCEL_DLGRESULT);
            EXPECT_TRUE(entryCancelled);
            EXPECT_EQ(stored.startDate, CDate(17, 12, 2026));
        }
    }
}

// A time typed after a click on its minutes reaches the dialog only when it is whole: "9:05" is
// 9:05, never first 13:09, whether it goes into the end or, uncoupled, into the start.
TEST_F(EventInputPagePickersTest, ATimeTypedIntoTheMinutesReachesTheDialogOnlyWhole)
{
    struct WholeCase {
        const char* name;
        int pickerId;
        bool coupled;
        QorTime end;
        QTime reported;
        std::string_view notice;
        int savedStart;
        int savedEnd;
    };
    // In the first row a 9 taken too early would report 13:09 before 9:05. In the second it would
    // make the start 12:09, past the end of 12:05, and an uncoupled end is then pulled up with a
    // notice. The end of 12:05 is chosen so that this would show: the row expects no notice and an
    // end still at 12 * 60 + 5 = 725 minutes.
    const WholeCase cases[] = {
        // An end before the start is set back and told.
        {"end", EIP_END_TIME_PICKER_CTRLID, true, QorTime(13, 0), QTime(9, 5), noticeRowTexts[6], 12 * 60, 13 * 60},
        {"start, the end not coupled", EIP_START_TIME_PICKER_CTRLID, false, QorTime(12, 5), QTime(9, 5), "",
         9 * 60 + 5, 12 * 60 + 5},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::doCoupleStartWithEndDt = c.coupled;
        Event stored = makeSpan(CDate(17, 12, 2026), CDate(17, 12, 2026), QorTime(12, 0), c.end);
        std::vector<QTime> reported;
        std::string noticeShown;
        bool saved = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            QTimeEdit* picker = timePicker(io_page, c.pickerId);
            QObject::connect(picker, &QTimeEdit::timeChanged,
                             [&reported](QTime i_time) { reported.push_back(i_time); });
            typeIntoPicker(*picker, {ClickOn::minute, noKey, "9:05"});
            noticeShown = notice(io_page);
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
        });
        // A single entry shows two things: no value on the way was reported, and in the first row
        // setting the end back to 13:00 was not reported as another change.
        EXPECT_EQ(reported, std::vector<QTime>{c.reported});
        EXPECT_EQ(noticeShown, c.notice);
        EXPECT_TRUE(saved);
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), c.savedStart);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), c.savedEnd);
    }
}

// An end time typed before the start on the same day is refused as a spun one is while the end
// follows the start: the end keeps its last valid time, and the notice says it was set back.
// Without that option the typed end is kept with a notice, and OK refuses it.
TEST_F(EventInputPagePickersTest, AnEndTimeTypedBeforeTheStartIsSetBackWhileTheEndFollowsTheStart)
{
    struct TypedEndCase {
        const char* name;
        bool endFollows;
        QorTime end;
        std::string_view notice;
        QTime shown;
    };
    // The start is 22:00 and 06:00 is typed in each row. While the end follows, the old end
    // returns, with row 6 for 23:00 and row 5 for an end equal to the start. Otherwise 06:00 stays
    // in the picker under row 4.
    const TypedEndCase cases[] = {
        {"the end follows", true, QorTime(23, 0), noticeRowTexts[6], QTime(23, 0)},
        {"the end follows, at the start", true, QorTime(22, 0), noticeRowTexts[5], QTime(22, 0)},
        {"the end does not follow", false, QorTime(23, 0), noticeRowTexts[4], QTime(6, 0)},
    };
    for (const TypedEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::endDtFollowsStartDtOnExceed = c.endFollows;
        Event stored = makeSpan(CDate(17, 12, 2026), CDate(17, 12, 2026), QorTime(22, 0), c.end);
        stored.text = "Nachtschicht";
        std::string noticeShown;
        QTime shown;
        bool saved = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            QTimeEdit* picker = timePicker(io_page, EIP_END_TIME_PICKER_CTRLID);
            typeIntoPicker(*picker, {ClickOn::hour, noKey, "06:00"});
            noticeShown = notice(io_page);
            shown = picker->time();
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
        });
        EXPECT_EQ(noticeShown, c.notice);
        EXPECT_EQ(shown, c.shown);
        // A kept end of 06:00 on the start day is what OK refuses, so the dialog stays open in
        // just that row.
        EXPECT_EQ(saved, c.endFollows);
        if (!c.endFollows) {
            EXPECT_NE(boxes.shown().back().text.find("Das Event-Ende liegt vor dem Event-Start!"), std::string::npos);
            // Nothing was saved in this row, so there is no saved end to compare.
            continue;
        }
        EXPECT_EQ(dialogEvent.endDate, CDate(17, 12, 2026));
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), c.end.getMinutes());
    }
}

// A night shift ends the next morning: with the end date typed first, or, while the end does not
// follow the start, with the end time first and the end date after it.
TEST_F(EventInputPagePickersTest, ANightShiftTypedEndsTheNextMorning)
{
    updateCurrCenturyGlobals();
    struct NightCase {
        const char* name;
        bool endFollows;
        bool dateFirst;
    };
    // With the end already on the 18th, 06:00 lies after the start of 22:00 on the 17th and is
    // taken at once. Typed first, 06:00 falls on the 17th and would be set back to 23:00 while the
    // end follows the start, so that order is tried only with the option off.
    for (const NightCase& c : {NightCase{"the end date first", true, true},
                               NightCase{"the end time first, the end not following", false, false}}) {
        SCOPED_TRACE(c.name);
        CfgVars::endDtFollowsStartDtOnExceed = c.endFollows;
        Event stored = makeSpan(CDate(17, 12, 2026), CDate(17, 12, 2026), QorTime(22, 0), QorTime(23, 0));
        stored.text = "Nachtschicht";
        std::string noticeAfterBoth;
        bool saved = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            const auto typeDate = [&io_page] {
                QDateEdit* endDate = datePicker(io_page, EIP_END_DATE_PICKER_CTRLID);
                // The day alone, then Tab on past the month and the year to the next field.
                typeIntoPicker(*endDate, {ClickOn::day, noKey, "18"});
                // The first Tab belongs to the move from day to month that the two digits already
                // made, the second passes the month and the third the year. December 2026 stays
                // and the focus leaves the picker.
                typeAtTheFocus("\t\t\t");
            };
            if (c.dateFirst)
                typeDate();
            typeIntoPicker(*timePicker(io_page, EIP_END_TIME_PICKER_CTRLID), {ClickOn::hour, noKey, "06:00"});
            if (!c.dateFirst)
                typeDate();
            noticeAfterBoth = notice(io_page);
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
        });
        // With the time typed first, row 4 was up in between; the end date that puts the order
        // right has to clear it.
        EXPECT_EQ(noticeAfterBoth, "");
        EXPECT_TRUE(saved);
        EXPECT_EQ(dialogEvent.startDate, CDate(17, 12, 2026));
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 22 * 60);
        EXPECT_EQ(dialogEvent.endDate, CDate(18, 12, 2026));
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 6 * 60);
    }
}

// An end date typed before the start is set back as a picked one is, and the notice stays.
TEST_F(EventInputPagePickersTest, AnEndDateTypedBeforeTheStartIsSetBackWithANotice)
{
    updateCurrCenturyGlobals();
    Event stored = makeSpan(CDate(20, 12, 2026), CDate(20, 12, 2026), QorTime(10, 0), QorTime(11, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        QDateEdit* endDate = datePicker(io_page, EIP_END_DATE_PICKER_CTRLID);
        typeIntoPicker(*endDate, {ClickOn::day, selectAll, "18.12.2026"});
        // Tab ends the entry and moves the focus on; the notice and the old end must both outlast
        // it. The end of 20.12. is also the start date, so 18.12. crosses the start and gets row
        // 8, as with a picked date.
        QTest::keyClick(endDate, Qt::Key_Tab);
        EXPECT_EQ(notice(io_page), noticeRowTexts[8]);
        EXPECT_EQ(endDate->date(), QDate(2026, 12, 20));
        EXPECT_EQ(dialogEvent.endDate, CDate(20, 12, 2026));
    });
}

// After a refusal the value from before is selected for the next try, which is taken.
TEST_F(EventInputPagePickersTest, AfterARefusedTimeTheNextTryIsTaken)
{
    Event stored = makeSpan(CDate(17, 12, 2026), CDate(17, 12, 2026), QorTime(12, 0), QorTime(13, 0));
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        QTimeEdit* picker = timePicker(io_page, EIP_START_TIME_PICKER_CTRLID);
        typeIntoPicker(*picker, {ClickOn::hour, selectAll, "25"});
        // The 5 makes the hour 25 and is refused at once, so the old time is back before any key
        // or click ends the entry.
        EXPECT_EQ(picker->time(), QTime(12, 0));
        // No click comes before this. The new text relies on the refusal having left the focus in
        // the picker and the old value selected, so that it replaces the whole time.
        typeAsOnAKeyboard(*picker, "21:00");
        clickOk(io_sheet);
        EXPECT_TRUE(io_sheet.isEnded());
    });
    EXPECT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(dialogEvent.startTime.getMinutes(), 21 * 60);
    // The start moved nine hours, from 12:00 to 21:00, and the end made the same move from 13:00.
    // An hour taken from the refused 25 would have spoilt this distance.
    EXPECT_EQ(dialogEvent.endTime.getMinutes(), 22 * 60);
}

// A box from inside the dialog belongs to the dialog, which the main window owns: the window
// manager keeps the dialog in sight beneath its box instead of raising the main window over it.
TEST_F(EventInputPagePickersTest, TheBoxOfAnImpossibleDateBelongsToTheDialog)
{
    updateCurrCenturyGlobals();
    // The real presenter is needed here, because the test asks for the parent of an actual box
    // widget, which a recorded text cannot tell.
    MsgBoxDialogPresenter realBoxes;
    // Declared after realBoxes, so it is destroyed before the presenter it was given.
    const platform::ScopedMsgBoxPresenter installedBoxes(realBoxes);
    QWidget mainWindow;
    mainWindow.show();
    FakeMainFrame frame;
    frame.ownerWindow = &mainWindow;
    const QWidget* sheetOwner = nullptr;
    const QWidget* shownSheet = nullptr;
    const QWidget* boxOwner = nullptr;
    std::string boxTitle;
    runSheet(nullptr, CDate(17, 12, 2026), [&](EventInputSheet& io_sheet) {
        shownSheet = &io_sheet;
        sheetOwner = io_sheet.parentWidget();
        // Has to be set up before the typing: the last digit of 31.02.2027 brings up the box
        // inside typeIntoPicker, which does not go on until the box is closed. The callback notes
        // the owner and title and then closes it with Return.
        whenShown<MsgBoxDialog>([&](MsgBoxDialog& io_box) {
            boxOwner = io_box.parentWidget();
            boxTitle = io_box.windowTitle().toStdString();
            QTest::keyClick(&io_box, Qt::Key_Return);
        });
        typeIntoPicker(*datePicker(io_sheet.getMainPage(), EIP_START_DATE_PICKER_CTRLID),
                       {ClickOn::day, selectAll, "31.02.2027"});
        io_sheet.endWithCancel();
    });
    EXPECT_NE(boxTitle.find("Eingabefehler"), std::string::npos) << boxTitle;
    EXPECT_EQ(sheetOwner, &mainWindow);
    EXPECT_EQ(boxOwner, shownSheet);
}

// What is typed shows as typed, part by part, even where it makes no date yet; the date taken or
// refused then shows in the picker's own form.
TEST_F(EventInputPagePickersTest, TheDigitsTypedShowUntilTheValueIsTakenOrRefused)
{
    updateCurrCenturyGlobals();
    struct Step {
        const char* typed;
        const char* shown;
    };
    struct ShownCase {
        const char* name;
        int pickerId;
        ClickOn click;
        std::vector<Step> steps;
        // The number of boxes this case adds, not the total over the cases.
        std::size_t boxes;
        CDate savedDate;
        int savedMinutes;
    };
    const int date = EIP_START_DATE_PICKER_CTRLID;
    const int time = EIP_START_TIME_PICKER_CTRLID;
    // In the first row 31.02.2026 may be shown although it is no date, because a year could still
    // follow; the last digit of 2027 settles it and 17.12.2026 returns. A four-digit year is taken
    // at its last digit, so 5.1.202 becomes 05.01.2027, while a year of 27 waits for Tab. In the
    // time row the 9 shows as a minute until the colon makes it the hour, with the minutes
    // starting again at 00.
    const ShownCase cases[] = {
        {"an impossible date",
         date,
         ClickOn::day,
         {{"3", "3.12.2026"}, {"1", "31.12.2026"}, {".02", "31.02.2026"}, {".20", "31.02.20"}, {"27", "17.12.2026"}},
         1,
         CDate(17, 12, 2026),
         12 * 60},
        {"one-digit day and month",
         date,
         ClickOn::day,
         {{"5", "5.12.2026"}, {".1", "5.1.2026"}, {".202", "5.1.202"}, {"7", "05.01.2027"}},
         0,
         CDate(5, 1, 2027),
         12 * 60},
        {"a two-digit year, then Tab",
         date,
         ClickOn::month,
         {{"3", "17.3.2026"}, {".", "17.3.2026"}, {"27", "17.3.27"}, {"\t", "17.03.2027"}},
         0,
         CDate(17, 3, 2027),
         12 * 60},
        {"a time typed after a click on the minutes",
         time,
         ClickOn::minute,
         {{"9", "12:9"}, {":", "9:00"}, {"0", "9:0"}, {"5", "09:05"}},
         0,
         CDate(17, 12, 2026),
         9 * 60 + 5},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::doCoupleStartWithEndDt = false;
        Event stored = makeSpan(CDate(17, 12, 2026), CDate(18, 12, 2026), QorTime(12, 0), QorTime(13, 0));
        const std::size_t before = boxes.shown().size();
        bool saved = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            auto* picker = static_cast<QDateTimeEdit*>(io_page.ctrl(c.pickerId));
            // The line edit inside the picker is not publicly accessible, so it is looked up as a
            // direct child. Its text is needed because the picker's date or time would not show
            // digits that make no value yet.
            const auto* field = picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            clickInto(*picker, c.click);
            // The steps follow each other without a new click, which would choose a part again and
            // break off the entry. The text is compared after each step, so a wrong display on the
            // way fails even if the final value is right.
            for (const Step& step : c.steps) {
                typeAsOnAKeyboard(*picker, step.typed);
                EXPECT_EQ(field->text().toStdString(), step.shown) << "after " << step.typed;
            }
            clickOk(io_sheet);
            saved = io_sheet.isEnded();
        });
        EXPECT_EQ(boxes.shown().size(), before + c.boxes);
        EXPECT_TRUE(saved);
        EXPECT_EQ(dialogEvent.startDate, c.savedDate);
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), c.savedMinutes);
    }
}
