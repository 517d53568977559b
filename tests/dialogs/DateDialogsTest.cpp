/*
 * Runs the date span dialog and the relative date dialog through typed text, calendar picks and
 * keyboard input, and checks the dates they hand back and the message boxes they raise. A test may
 * preset the dialog's public fields, then queues its actions with whenShown and calls doModal,
 * which returns once one of those actions ends the dialog. Bad input leaves the dialog open, so
 * the callback has to follow it with Cancel or with a valid date. The fixture supplies a fixed
 * clock, the typed input mode and a presenter that records the boxes.
 */
#include "dialogs/DateSpanDialog.h"
#include "dialogs/GoToRelDialog.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/FakeClock.h"
#include "common/PickerKeyboard.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

void click(ui::IdDialog& io_dialog, int i_id)
{
    static_cast<QAbstractButton*>(io_dialog.ctrl(i_id))->click();
}

void typeInto(ui::IdDialog& io_dialog, int i_id, const char* i_text)
{
    // setText replaces the whole content, so a second text typed into the same field does not
    // append to the first.
    static_cast<QLineEdit*>(io_dialog.ctrl(i_id))->setText(QString::fromLatin1(i_text));
}

// The table of days of a month calendar, which takes the keys.
QWidget& daysOf(ui::IdDialog& io_dialog, int i_calendarId)
{
    return *static_cast<QCalendarWidget*>(io_dialog.ctrl(i_calendarId))->focusProxy();
}

// A click into a month calendar's days, the day then selected, and keys typed as the keyboard
// gives them, each to the widget that has the focus.
void typeOnCalendar(ui::IdDialog& io_dialog, int i_calendarId, QDate i_selected, const char* i_keys)
{
    QWidget& days = daysOf(io_dialog, i_calendarId);
    // The click gives the calendar the focus but may also select the day under the pointer, so the
    // wanted date is set only afterwards.
    QTest::mouseClick(&days, Qt::LeftButton, {}, days.rect().center());
    static_cast<QCalendarWidget*>(io_dialog.ctrl(i_calendarId))->setSelectedDate(i_selected);
    typeAtTheFocus(i_keys);
}

// The clock stands on 15.06.2025; dates are typed unless a test picks them.
class DateDialogs : public ::testing::Test {
protected:
    DateDialogs() : installedClock(clock)
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        // The members are built before this body runs, so the fake clock is already in place here.
        updateCurrCenturyGlobals();
        CfgVars::dateInputMode = 0;
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    FakeClock clock{2025, 6, 15};
    // Declared after clock, which it is built from: members are built in this order and destroyed
    // in reverse.
    platform::ScopedClock installedClock;
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(DateDialogs, GoToRelRefusesAStartThatIsNoDate)
{
    struct Case {
        const char* start;
        std::string_view title;
    };
    // An empty field has a title of its own. 01.01.1600 is a day of the calendar, yet it lies
    // before the range the dialog accepts, whereas the next test reaches 1601 by going back 4
    // years from 1605.
    const Case cases[] = {{"", "  Kein Ausgangsdatum eingegeben!"},
                          {"45.13.2025", "  Ungültiges Ausgangsdatum!"_w1252},
                          {"01.01.1600", "  Ungültiges Ausgangsdatum!"_w1252}};
    for (const Case& c : cases) {
        GoToRelDialog dialog;
        // The presenter keeps the boxes of earlier cases, so each case counts from here.
        const std::size_t before = boxes.shown().size();
        whenShown<GoToRelDialog>([&c](GoToRelDialog& io_dialog) {
            typeInto(io_dialog, INPUT_CTRLID, c.start);
            click(io_dialog, OK_CTRLID);
            EXPECT_TRUE(io_dialog.isVisible()) << c.start;
            click(io_dialog, CANCEL_CTRLID);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDCANCEL_DLGRESULT);
        EXPECT_FALSE(dialog.okPressed);
        ASSERT_EQ(boxes.shown().size(), before + 1) << c.start;
        EXPECT_EQ(boxes.shown().back().title, c.title) << c.start;
        EXPECT_EQ(boxes.shown().back().width, 640);
        EXPECT_EQ(boxes.shown().back().height, 427);
    }
}

TEST_F(DateDialogs, GoToRelStaysWithinTheYearsItCanShow)
{
    struct Case {
        const char* start;
        const char* count;
        const char* unit;
        int dirIdx;
        bool passes;
    };
    // With dirIdx 1 counting backwards, 1605 less 10 is 1595 and is refused, while 1605 less 4 is
    // 1601 and is accepted. 9990 plus 20 years and 2025 plus 100000 months, over 8333 years, both
    // go beyond 9999. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, turning a huge
    // distance into a single day; 2147483647 fits an int, but seven times as many days does not.
    const Case cases[] = {
        {"01.01.9990", "20", "Jahre", 0, false},
        {"01.01.1605", "10", "Jahre", 1, false},  // backwards too
        {"01.01.1605", "10", "Jahre", 0, true},
        {"01.01.1605", "4", "Jahre", 1, true},
        {"15.03.2025", "0", "Tage", 1, true},
        {"15.03.2025", "100000", "Monate", 0, false},
        {"15.03.2025", "4294967297", "Tage", 0, false},  // beyond int, never wrapped into range
        {"15.03.2025", "2147483647", "Wochen", 1, false},
    };
    for (const Case& c : cases) {
        GoToRelDialog dialog;
        dialog.label1Str = "Ausgangsdatum:";
        dialog.label2Str = "Abstand:";
        const std::size_t before = boxes.shown().size();
        whenShown<GoToRelDialog>([&c](GoToRelDialog& io_dialog) {
            EXPECT_EQ(io_dialog.windowTitle(), "Gehe zu relativem Datum");
            EXPECT_EQ(io_dialog.getCtrlText(GRD_LABEL2_CTRLID), "Abstand:");
            typeInto(io_dialog, INPUT_CTRLID, c.start);
            typeInto(io_dialog, GRD_COUNT_CTRLID, c.count);
            io_dialog.setCtrlText(GRD_UNIT_CTRLID, c.unit);
            io_dialog.setCtrlText(GRD_DIRECTION_CTRLID, c.dirIdx == 1 ? "rückwärts"_w1252 : "vorwärts"_w1252);
            click(io_dialog, OK_CTRLID);
            // An accepted OK has already closed the dialog; a refused one needs Cancel, or doModal
            // would not return.
            if (io_dialog.isVisible())
                click(io_dialog, CANCEL_CTRLID);
        });
        const std::string what = std::string(c.start) + " " + c.count + " " + c.unit;
        EXPECT_EQ(dialog.doModal(), c.passes ? ui::IDOK_DLGRESULT : ui::IDCANCEL_DLGRESULT) << what;
        EXPECT_EQ(dialog.okPressed, c.passes) << what;
        if (c.passes) {
            // The dialog hands back the start and the distance as entered, not the resulting date.
            EXPECT_EQ(dialog.startDate.getDateStr(4), c.start);
            // Only the accepted counts get here; std::stoi would throw on 4294967297.
            EXPECT_EQ(dialog.numUnits, std::stoi(c.count));
            EXPECT_EQ(dialog.dirIdx, c.dirIdx);
            EXPECT_EQ(boxes.shown().size(), before) << what;
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), before + 1) << what;
        EXPECT_EQ(boxes.shown().back().text, theStringMgr().getStr(109)) << what;
        EXPECT_EQ(boxes.shown().back().width, 540);
    }
}

TEST_F(DateDialogs, GoToRelPicksTheStartFromTheCalendar)
{
    CfgVars::dateInputMode = 1;
    GoToRelDialog dialog;
    dialog.dateEntryMode = 1;
    dialog.startDate = CDate(24, 12, 2025);
    dialog.numUnits = 3;
    dialog.dateUnit = DATE_UNIT_WEEK;
    dialog.dirIdx = 1;
    whenShown<GoToRelDialog>([](GoToRelDialog& io_dialog) {
        EXPECT_FALSE(io_dialog.ctrl(INPUT_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.isCtrlChecked(DATE_MODE_SWITCH_CTRLID));
        EXPECT_EQ(io_dialog.getCtrlText(GRD_COUNT_CTRLID), "3");
        EXPECT_EQ(io_dialog.getCtrlText(GRD_UNIT_CTRLID), "Wochen");
        EXPECT_EQ(io_dialog.getCtrlText(GRD_DIRECTION_CTRLID), "rückwärts"_w1252);
        // Only the date is changed; unit and direction must come back as they were set before
        // doModal.
        static_cast<QCalendarWidget*>(io_dialog.ctrl(CALENDAR1_CTRLID))->setSelectedDate(QDate(2026, 1, 6));
        saveRender(io_dialog, "GoToRelDialog");
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_EQ(dialog.startDate, CDate(6, 1, 2026));
    EXPECT_EQ(dialog.dateUnit, DATE_UNIT_WEEK);
    EXPECT_EQ(dialog.dirIdx, 1);
}

TEST_F(DateDialogs, DateSpanOpensOnTodayAndFollowsTheInput)
{
    // Both modes must end with the same pair of dates, whether the second is picked or typed.
    for (const int mode : {0, 1}) {
        CfgVars::dateInputMode = mode;
        DateSpanDialog dialog;
        whenShown<DateSpanDialog>([mode](DateSpanDialog& io_dialog) {
            EXPECT_EQ(io_dialog.getCtrlText(OK_CTRLID), "Berechnen");
            EXPECT_EQ(io_dialog.firstDate, CDate(15, 6, 2025)) << mode;
            EXPECT_EQ(io_dialog.secondDate, CDate(15, 6, 2025)) << mode;
            if (mode == 1) {
                static_cast<QCalendarWidget*>(io_dialog.ctrl(CALENDAR2_CTRLID))->setSelectedDate(QDate(2025, 12, 24));
                saveRender(io_dialog, "DateSpanDialog");
            } else {
                EXPECT_EQ(io_dialog.getCtrlText(DATE2_CTRLID), "15.06.2025");
                typeInto(io_dialog, DATE2_CTRLID, "24.12.2025");
            }
            click(io_dialog, OK_CTRLID);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT) << mode;
        EXPECT_EQ(dialog.firstDate, CDate(15, 6, 2025)) << mode;
        EXPECT_EQ(dialog.secondDate, CDate(24, 12, 2025)) << mode;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Dates typed part by part on the month calendars with Tab between the parts are the dates
// typed: the Tab after a day that moved on by itself does not leave the calendar and send the
// month to the next field; the Tab after the year goes on to it.
TEST_F(DateDialogs, DatesTypedPartByPartWithTabOnTheCalendarsAreTheOnesTyped)
{
    CfgVars::dateInputMode = 1;
    DateSpanDialog span;
    const QWidget* afterFirst = nullptr;
    const QWidget* secondDays = nullptr;
    whenShown<DateSpanDialog>([&](DateSpanDialog& io_dialog) {
        typeOnCalendar(io_dialog, CALENDAR1_CTRLID, QDate(2025, 6, 15), "23\t12\t2026\t");
        afterFirst = QApplication::focusWidget();
        secondDays = &daysOf(io_dialog, CALENDAR2_CTRLID);
        // Nothing is clicked first, so these keys reach the second calendar only if the Tab after
        // 2026 moved the focus there. Day and month have one digit, so here the Tab follows a part
        // that is not filled to two digits.
        typeAtTheFocus("1\t2\t2027\t");
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(span.doModal(), ui::IDOK_DLGRESULT);
    // The pointers were taken while the dialog was open and are only compared, not followed.
    EXPECT_EQ(afterFirst, secondDays);
    EXPECT_EQ(span.firstDate, CDate(23, 12, 2026));
    EXPECT_EQ(span.secondDate, CDate(1, 2, 2027));

    GoToRelDialog goToRel;
    goToRel.dateEntryMode = 1;
    goToRel.startDate = CDate(24, 12, 2025);
    goToRel.numUnits = 3;
    const QWidget* afterStart = nullptr;
    const QWidget* count = nullptr;
    whenShown<GoToRelDialog>([&](GoToRelDialog& io_dialog) {
        typeOnCalendar(io_dialog, CALENDAR1_CTRLID, QDate(2025, 12, 24), "23\t12\t2026\t");
        afterStart = QApplication::focusWidget();
        count = io_dialog.ctrl(GRD_COUNT_CTRLID);
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(goToRel.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_EQ(afterStart, count);
    EXPECT_EQ(goToRel.startDate, CDate(23, 12, 2026));
    // A digit that slipped from the calendar into the count field would change this 3.
    EXPECT_EQ(goToRel.numUnits, 3);
    EXPECT_TRUE(boxes.shown().empty());
}

// Either date is refused alike: a day the month lacks, or a year too large to count days with.
TEST_F(DateDialogs, DateSpanRefusesATypedDateThatIsNoDate)
{
    for (const int field : {INPUT_CTRLID, DATE2_CTRLID}) {
        DateSpanDialog dialog;
        dialog.firstDate = CDate(1, 3, 2025);
        const std::size_t before = boxes.shown().size();
        whenShown<DateSpanDialog>([field](DateSpanDialog& io_dialog) {
            // The year 5000000000 does not fit 32 bits. Each of these texts raises one box and the
            // valid date below raises none, hence the two counted at the end.
            for (const char* typed : {"31.02.2025", "1.1.5000000000"}) {
                typeInto(io_dialog, field, typed);
                click(io_dialog, OK_CTRLID);
                EXPECT_TRUE(io_dialog.isVisible()) << field << " " << typed;
            }
            typeInto(io_dialog, field, "28.02.2025");
            click(io_dialog, OK_CTRLID);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        EXPECT_EQ(boxes.shown().size(), before + 2) << field;
        EXPECT_EQ(field == INPUT_CTRLID ? dialog.firstDate : dialog.secondDate, CDate(28, 2, 2025));
    }
}
