/*
 * Drives the number fields of the event dialog key by key and checks both what the main page shows
 * and what lands in dialogEvent, the working copy. A test builds a stored event, or passes none
 * for a new one, and acts in the callback that runs while the dialog is shown. retype triggers the
 * reactions to typing and leave those to losing the focus. The order of the two matters: warnings
 * are checked after typing, set-back values and completed years only after leaving.
 */
#include "EntryFixture.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputPage.h"
#include "settings/OptionValueTexts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The cast is unchecked, so i_id has to name a line edit; the id of a picker or a check box would
// give undefined behaviour.
QLineEdit* field(const EventInputPage& i_page, int i_id)
{
    return static_cast<QLineEdit*>(i_page.ctrl(i_id));
}

// Types i_text over the whole content of a number field, key by key.
void retype(const EventInputPage& i_page, int i_id, const char* i_text)
{
    // Without the selection the keys would be inserted into the old text instead of replacing it.
    field(i_page, i_id)->selectAll();
    // The text changes with each key, so the page also sees the values in between: "31" passes
    // through "3".
    QTest::keyClicks(field(i_page, i_id), QString::fromLatin1(i_text));
}

// The field loses the focus to the next one.
void leave(const EventInputPage& i_page, int i_id)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack and
    // the page has reacted when leave returns. The keyboard focus itself does not move.
    QApplication::sendEvent(field(i_page, i_id), &focusOut);
}

class EventInputPageFieldsTest : public EntryFixture {
protected:
    EventInputPageFieldsTest()
    {
        // The base constructor has just set this to false, so it is overridden here, before a test
        // builds its sheet. The base has also installed the clock by now, which gives the century
        // its year 2025.
        CfgVars::doEvtInputAsText = true;
        // Two-digit years count from the clock's year, as the program's timer keeps it.
        updateCurrCenturyGlobals();
    }
};

}  // namespace

TEST_F(EventInputPageFieldsTest, AWrongStartDatePartIsWarnedWhileTypedAndSetBackWhenLeft)
{
    struct PartCase {
        int id;
        const char* typed;
        std::string warning;
        std::string_view setBackNotice;
        std::string shownAfter;
    };
    // The stored start is 10.2.2024, in a leap year, hence the limit of 29 days. The last column
    // is that date's own part again, with the month padded to "02".
    const std::vector<PartCase> cases{
        {EIP_START_DAY_CTRLID, "31", "Ein Tag im Feb. 2024 muss im Bereich 1...29 liegen!", invalidStartDayMsgStr, "10"},
        {EIP_START_MONTH_CTRLID, "13", "Der Monat muss im Bereich 1...12 liegen!", invalidStartMonthMsgStr, "02"},
        {EIP_START_YEAR_CTRLID, "1500", "Das Jahr muss im Bereich 1601...9999 liegen!", invalidStartYearMsgStr,
         "2024"},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Event stored = makeSpan(CDate(10, 2, 2024), CDate(11, 2, 2024), QorTime(10, 0), QorTime(11, 0));
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            retype(io_page, c.id, c.typed);
            // The warning stands in the date line before the field is left; the set-back notice is
            // checked separately, after leave.
            EXPECT_EQ(io_page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID), c.warning);
            // The first keys gave a valid date that moved start and end; both are back.
            EXPECT_EQ(dialogEvent.startDate, CDate(10, 2, 2024));
            EXPECT_EQ(dialogEvent.endDate, CDate(11, 2, 2024));
            leave(io_page, c.id);
            EXPECT_EQ(io_page.getCtrlText(c.id), c.shownAfter);
            EXPECT_EQ(io_page.noticeText, c.setBackNotice);
            EXPECT_EQ(dialogEvent.startDate, CDate(10, 2, 2024));
            EXPECT_EQ(io_page.getCtrlText(EIP_START_WEEKDAY_CTRLID), "Sa");
        });
    }
}

TEST_F(EventInputPageFieldsTest, AWrongStartDayIsSetBackToTheLastAcceptedOneWithoutAnEnd)
{
    // makeSpan switches the end on, so hasEnd has to be cleared afterwards.
    Event stored = makeSpan(CDate(10, 2, 2024), CDate(10, 2, 2024), QorTime(10, 0), QorTime(10, 0));
    stored.hasEnd = false;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        retype(io_page, EIP_START_DAY_CTRLID, "12");
        leave(io_page, EIP_START_DAY_CTRLID);
        retype(io_page, EIP_START_DAY_CTRLID, "31");
        leave(io_page, EIP_START_DAY_CTRLID);
        // The field goes back to 12, the value accepted when it was last left. Neither the stored
        // 10 nor the 3 that stood there after the first key of "31" comes back.
        EXPECT_EQ(io_page.getCtrlText(EIP_START_DAY_CTRLID), "12");
        EXPECT_EQ(dialogEvent.startDate, CDate(12, 2, 2024));
    });
}

TEST_F(EventInputPageFieldsTest, AShortYearIsCompletedWhenLeft)
{
    // 44 and 45 sit on either side of the century limit: 44 becomes 2044, 45 becomes 1945. A
    // single digit counts as a year of this century, so "5" gives 2005.
    struct YearCase {
        const char* typed;
        int year;
    };
    // The clock stands in 2025: two digits below 45 fall into this century.
    const std::vector<YearCase> cases{{"5", 2005}, {"95", 1995}, {"44", 2044}, {"45", 1945}};
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Event stored = makeAppointment(CDate(10, 5, 2025), "Kurs");
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            retype(io_page, EIP_START_YEAR_CTRLID, c.typed);
            leave(io_page, EIP_START_YEAR_CTRLID);
            EXPECT_EQ(io_page.getCtrlText(EIP_START_YEAR_CTRLID), std::to_string(c.year));
            EXPECT_EQ(dialogEvent.startDate, CDate(10, 5, c.year));
        });
    }
}

TEST_F(EventInputPageFieldsTest, TypedTimesGoIntoTheWorkingCopy)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(10, 0), QorTime(12, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // The event keeps its length.
        retype(io_page, EIP_START_HOUR_CTRLID, "11");
        retype(io_page, EIP_START_MINUTE_CTRLID, "30");
        // The two-hour length is kept through both steps: 10:00-12:00 becomes 11:00-13:00 with the
        // hour and 11:30-13:30 with the minute. This needs the coupling of start and end, which
        // the test does not switch on itself.
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 11 * 60 + 30);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 13 * 60 + 30);
        EXPECT_EQ(io_page.getCtrlText(EIP_END_HOUR_CTRLID), "13");
        EXPECT_EQ(io_page.getCtrlText(EIP_END_MINUTE_CTRLID), "30");
        // An end hour above 23 is replaced at once; the first key had already set hour 2.
        retype(io_page, EIP_END_HOUR_CTRLID, "25");
        EXPECT_EQ(io_page.getCtrlText(EIP_END_HOUR_CTRLID), "02");
        // The end is now 02:30 with a start of 11:30. The odd end time is stored all the same, and
        // the notice about it comes when the field is left.
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 2 * 60 + 30);
        EXPECT_TRUE(io_page.endTimeChanged);
        leave(io_page, EIP_END_HOUR_CTRLID);
        EXPECT_EQ(io_page.noticeText, noticeRowTexts[4]);
    });
}

// Without the coupling a start time field that is left tells whether the start lies after the end;
// otherwise it empties the notice line, whatever notice it showed.
TEST_F(EventInputPageFieldsTest, ALeftStartTimeFieldWarnsOfTheOrderOrEmptiesTheNotice)
{
    // With the coupling on, the end would move along to 15:00 and the order would never be wrong.
    // Uncoupled it stays at 12:00, so a start of 13:00 lies after it.
    CfgVars::doCoupleStartWithEndDt = false;
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(10, 5, 2025), QorTime(10, 0), QorTime(12, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        retype(io_page, EIP_START_HOUR_CTRLID, "13");
        leave(io_page, EIP_START_HOUR_CTRLID);
        EXPECT_EQ(io_page.noticeText, noticeRowTexts[1]);
        // An unrelated notice is put up first, to show that leaving the field with a valid start
        // of 09:00 clears more than the order warning.
        io_page.showNotice("Andere Notiz", 0x0000B8, false);
        retype(io_page, EIP_START_HOUR_CTRLID, "09");
        leave(io_page, EIP_START_HOUR_CTRLID);
        EXPECT_EQ(io_page.noticeText, "");
    });
}

TEST_F(EventInputPageFieldsTest, AnEndDateBeforeTheStartIsWarned)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(12, 5, 2025), QorTime(10, 0), QorTime(12, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        retype(io_page, EIP_END_DAY_CTRLID, "09");
        EXPECT_EQ(io_page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID), endDateBeforeStartDateMsgStr);
        // The wrong end date is only warned about, not refused: the working copy takes the 9th
        // although the event starts on the 10th.
        EXPECT_EQ(dialogEvent.endDate, CDate(9, 5, 2025));
        retype(io_page, EIP_END_DAY_CTRLID, "14");
        EXPECT_EQ(dialogEvent.endDate, CDate(14, 5, 2025));
        EXPECT_EQ(io_page.getCtrlText(EIP_END_WEEKDAY_CTRLID), "Mi");
        EXPECT_EQ(io_page.getPickerDate(EIP_END_DATE_PICKER_CTRLID), CDate(14, 5, 2025));
    });
}

TEST_F(EventInputPageFieldsTest, TheTimeSwitchedOffOnAMultiDayEventMakesItAllDay)
{
    Event stored = makeSpan(CDate(10, 5, 2025), CDate(12, 5, 2025), QorTime(10, 0), QorTime(15, 0));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // Setting the box is followed by a direct call of the switch routine, so the test does not
        // depend on a click.
        io_page.setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, false);
        io_page.applyStartTimeSwitchText();
        EXPECT_FALSE(dialogEvent.hasTime);
        EXPECT_TRUE(dialogEvent.isAllDay);
        EXPECT_TRUE(io_page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID));
        for (const int id : {EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID, EIP_END_HOUR_CTRLID,
                             EIP_END_MINUTE_CTRLID})
            EXPECT_EQ(io_page.getCtrlText(id), "  ") << id;
    });
}

TEST_F(EventInputPageFieldsTest, ANewEventsEndIsProposedAfterItsStart)
{
    runSheet(nullptr, CDate(20, 6, 2025), [](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        page.setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, true);
        page.applyStartTimeSwitchText();
        EXPECT_EQ(page.getCtrlText(EIP_START_HOUR_CTRLID), "12");
        EXPECT_EQ(page.getCtrlText(EIP_START_MINUTE_CTRLID), "00");
        page.setCtrlChecked(EIP_END_CHECK_CTRLID, true);
        page.applyEndSwitchText();
        EXPECT_TRUE(dialogEvent.hasEnd);
        EXPECT_EQ(dialogEvent.endDate, CDate(20, 6, 2025));
        // The duration is read from the settings, but the hour field is expected to show 13, so
        // the default has to lie between 60 and 119 minutes.
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 12 * 60 + getDefaultEvtDurationMinutes());
        EXPECT_EQ(page.getCtrlText(EIP_END_DAY_CTRLID), "20");
        EXPECT_EQ(page.getCtrlText(EIP_END_YEAR_CTRLID), "2025");
        EXPECT_EQ(page.getCtrlText(EIP_END_HOUR_CTRLID), "13");
        EXPECT_EQ(page.getCtrlText(EIP_END_WEEKDAY_CTRLID), "Fr");
        // runSheet does not cancel by itself as onMainPage does, so the action has to end the
        // dialog.
        io_sheet.endWithCancel();
    });
}
