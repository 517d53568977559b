/*
 * Drives the text input dialog through its kinds of input: plain text, a 32-bit number, and a date
 * that is typed into a field or chosen on a month calendar. Each test sets the dialog's fields,
 * passes whenShown the keys and clicks, and lets doModal run them; refused input leaves the dialog
 * open, so one run can try several inputs before a valid one ends it. Refusals are counted in a
 * presenter shared by all dialogs of a test. The clock's year, the year on display and the preset
 * dates differ where a test must show which one is used.
 */
#include "dialogs/TextInputDialog.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/FakeClock.h"
#include "common/PickerKeyboard.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/DisplayPeriod.h"
#include "dialogs/MsgBoxSizing.h"
#include "foundation/Cp1252.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// Replaces the whole text at once, so trying another input needs no clearing first.
void typeInto(TextInputDialog& io_dialog, const char* i_text)
{
    static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID))->setText(QString::fromLatin1(i_text));
}

// The dialog that asks for the date to go to, on month calendars or with a date field.
void askForDateToGoTo(TextInputDialog& io_dialog, int i_entryMode)
{
    // Mode 0 is the date field and 1 the month calendars. The setting and the dialog's own field
    // are given the same value.
    CfgVars::dateInputMode = i_entryMode;
    io_dialog.setTitleStr("Gehe zu absolutem Datum");
    io_dialog.setLabel1Text({});
    io_dialog.setLabel2Text("Datum, zu dem gesprungen werden soll:");
    io_dialog.inputKind = DATE_INKIND;
    io_dialog.dateEntryMode = i_entryMode;
    io_dialog.date1 = CDate(17, 12, 2026);
}

// Where the keys the user types go: the widget with the focus in the dialog.
QWidget& keyTarget(TextInputDialog& io_dialog)
{
    // The focus is looked up anew on each call because switching the entry or finishing a date can
    // move it.
    QWidget* focused = io_dialog.focusWidget();
    return focused != nullptr ? *focused : io_dialog;
}

void clickOk(TextInputDialog& io_dialog)
{
    // The OK button's control ID is the same number as the dialog's OK result.
    static_cast<QPushButton*>(io_dialog.ctrl(ui::IDOK_DLGRESULT))->click();
}

// The refusals of the input go to a scripted presenter; the clock stands on 15.06.2024 while the
// views show 2026.
class TextInputDialogs : public ::testing::Test {
protected:
    TextInputDialogs() : installedClock(clock)
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        updateCurrCenturyGlobals();
        displayPeriod = {CDate(1, 1, 2026), CDate(31, 12, 2026)};
    }
    ~TextInputDialogs() override { displayPeriod = savedPeriod; }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    // The clock must be declared before installedClock, which is constructed from it and has to be
    // destroyed first.
    FakeClock clock{2024, 6, 15};
    platform::ScopedClock installedClock;
    // Copied while the members are built, before the constructor body overwrites the global; the
    // destructor puts this copy back.
    DatePeriod savedPeriod = displayPeriod;
    ScriptedMsgBoxPresenter refusals;
};

}  // namespace

TEST_F(TextInputDialogs, TextIsAskedForUntilGiven)
{
    TextInputDialog dialog;
    dialog.setTitleStr("Bitte Dateinamen eingeben");
    dialog.setLabel1Text("Bitte reinen Dateinamen OHNE Verzeichnispfad eingeben:");
    dialog.setLabel2Text(" ");
    // The refusal opens inside clickOk, so its answer has to be queued before the dialog runs.
    refusals.queueAnswer(6);
    whenShown<TextInputDialog>([this](TextInputDialog& io_dialog) {
        EXPECT_EQ(io_dialog.windowTitle(), "Bitte Dateinamen eingeben");
        // A widget has the focus only in an active window, and a test run may not get its window
        // activated; the check then lets it pass.
        EXPECT_TRUE(io_dialog.ctrl(INPUT_CTRLID)->hasFocus() || !io_dialog.isActiveWindow());
        EXPECT_FALSE(io_dialog.ctrl(CALENDAR1_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(DATE_MODE_SWITCH_CTRLID)->isVisible());
        const WindowSize templateSize = templateSizeToPixels(400, 228);
        EXPECT_GE(io_dialog.width(), templateSize.width);
        EXPECT_GE(io_dialog.height(), templateSize.height);
        clickOk(io_dialog);
        EXPECT_TRUE(io_dialog.isVisible()) << "an empty text is refused";
        EXPECT_EQ(refusals.shown().size(), 1u);
        typeInto(io_dialog, "termine.ics");
        pressKey(io_dialog, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_TRUE(dialog.okPressed);
    EXPECT_EQ(dialog.inputText, "termine.ics");

    TextInputDialog empty;
    empty.allowEmptyText = true;
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) { clickOk(io_dialog); });
    EXPECT_EQ(empty.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_TRUE(empty.okPressed);
    EXPECT_EQ(empty.inputText, "");
    // Still the one refusal of the first dialog: the empty text of the second was accepted without
    // a box.
    EXPECT_EQ(refusals.shown().size(), 1u);
}

TEST_F(TextInputDialogs, InputWidthPercentNarrowsTheFieldFromTheLeft)
{
    for (const int percent : {0, 40, 100}) {
        TextInputDialog dialog;
        dialog.allowEmptyText = true;
        dialog.inputWidthPercent = percent;
        // The sizes are taken while the dialog is laid out and shown, and compared after it has
        // closed.
        int fieldWidth = 0;
        int rowWidth = 0;
        int fieldLeft = 0;
        int labelLeft = 0;
        whenShown<TextInputDialog>([&](TextInputDialog& io_dialog) {
            fieldWidth = io_dialog.ctrl(INPUT_CTRLID)->width();
            fieldLeft = io_dialog.ctrl(INPUT_CTRLID)->x();
            rowWidth = io_dialog.ctrl(LABEL1_CTRLID)->width();
            labelLeft = io_dialog.ctrl(LABEL1_CTRLID)->x();
            clickOk(io_dialog);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        // Zero means no narrowing. Otherwise a row 380 wide at 40 percent gives 152; the 2 pixels
        // of tolerance leave room for rounding in the layout.
        const int expected = percent == 0 ? rowWidth : rowWidth * percent / 100;
        EXPECT_NEAR(fieldWidth, expected, 2) << percent;
        EXPECT_EQ(fieldLeft, labelLeft) << percent;
    }
}

TEST_F(TextInputDialogs, NumberUpTo32Bits)
{
    TextInputDialog dialog;
    dialog.inputKind = UINT32_INKIND;
    whenShown<TextInputDialog>([this](TextInputDialog& io_dialog) {
        // The first is one more than 32 bits can hold, the second contains a letter, and the third
        // has eleven digits where the largest value has ten. Each costs one refusal, which makes
        // the three counted below.
        for (const char* refused : {"4294967296", "12a", "12345678901"}) {
            typeInto(io_dialog, refused);
            clickOk(io_dialog);
            EXPECT_TRUE(io_dialog.isVisible()) << refused;
        }
        EXPECT_EQ(refusals.shown().size(), 3u);
        typeInto(io_dialog, "4294967295");
        clickOk(io_dialog);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_EQ(dialog.uint32Value, 4294967295u);
}

TEST_F(TextInputDialogs, TypedDate)
{
    CfgVars::dateInputMode = 0;
    TextInputDialog dialog;
    dialog.inputKind = DATE_INKIND;
    dialog.date1 = CDate(3, 4, 2025);
    refusals.queueAnswer(6);
    whenShown<TextInputDialog>([this](TextInputDialog& io_dialog) {
        EXPECT_EQ(io_dialog.getCtrlText(INPUT_CTRLID), "03.04.2025") << "the preset date";
        EXPECT_TRUE(io_dialog.ctrl(DATE_MODE_SWITCH_CTRLID)->isVisible());
        EXPECT_TRUE(io_dialog.isCtrlChecked(DATE_MODE_SWITCH_CTRLID));
        // February has no day 31 in any year, so this is refused even though the year is missing.
        typeInto(io_dialog, "31.02.");
        clickOk(io_dialog);
        EXPECT_TRUE(io_dialog.isVisible()) << "no date";
        ASSERT_EQ(refusals.shown().size(), 1u);
        EXPECT_EQ(refusals.shown()[0].width, 695);
        typeInto(io_dialog, "24.12");
        clickOk(io_dialog);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    // The year comes from the displayed period, neither from the preset date (2025) nor from the
    // clock (2024).
    EXPECT_EQ(dialog.inputDate, CDate(24, 12, 2026)) << "day and month without a year take the year on screen";
}

TEST_F(TextInputDialogs, SwitchingDateEntryTwiceKeepsTheDate)
{
    CfgVars::dateInputMode = 1;
    TextInputDialog dialog;
    dialog.inputKind = DATE_INKIND;
    dialog.dateEntryMode = 1;
    dialog.date1 = CDate(24, 12, 2025);
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        auto* calendar = static_cast<QCalendarWidget*>(io_dialog.ctrl(CALENDAR1_CTRLID));
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(INPUT_CTRLID)->isVisible());
        EXPECT_EQ(calendar->selectedDate(), QDate(2025, 12, 24));

        auto* dateSwitch = static_cast<QCheckBox*>(io_dialog.ctrl(DATE_MODE_SWITCH_CTRLID));
        dateSwitch->click();
        // The switch writes the setting at once, not only when the dialog is confirmed.
        EXPECT_EQ(CfgVars::dateInputMode, 0);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_TRUE(io_dialog.ctrl(INPUT_CTRLID)->isVisible());
        EXPECT_EQ(io_dialog.getCtrlText(INPUT_CTRLID), "24.12.2025");

        // Moves the hidden calendar away, so that 24.12.2025 can return to it only from the date
        // field.
        calendar->setSelectedDate(QDate(2000, 1, 1));
        dateSwitch->click();
        EXPECT_EQ(CfgVars::dateInputMode, 1);
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->selectedDate(), QDate(2025, 12, 24));
        clickOk(io_dialog);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_EQ(dialog.inputDate, CDate(24, 12, 2025));
    EXPECT_TRUE(refusals.shown().empty());
}

// The switch between month calendars and the date field hands the focus to the one switched on,
// so that the date typed next lands there and Enter goes to it.
TEST_F(TextInputDialogs, TheDateEntrySwitchedOnTakesTheTypedDate)
{
    for (const int startMode : {0, 1}) {
        SCOPED_TRACE(startMode);
        TextInputDialog dialog;
        askForDateToGoTo(dialog, startMode);
        whenShown<TextInputDialog>([startMode](TextInputDialog& io_dialog) {
            // A real mouse click can give the focus to the check box itself, which click() would
            // not, so the dialog has to pass it on. The point lies near the left corner because a
            // check box reacts on its box and text, not on the empty space beside them.
            QTest::mouseClick(io_dialog.ctrl(DATE_MODE_SWITCH_CTRLID), Qt::LeftButton, {}, QPoint(4, 4));
            const int shownEntry = startMode == 0 ? CALENDAR1_CTRLID : INPUT_CTRLID;
            ASSERT_TRUE(io_dialog.ctrl(shownEntry)->isVisible());
            // In the calendar the focus sits on an inner widget, while the date field holds it
            // itself. isAncestorOf is false for the widget itself, hence the second comparison.
            EXPECT_TRUE(io_dialog.ctrl(shownEntry)->isAncestorOf(io_dialog.focusWidget()) ||
                        io_dialog.focusWidget() == io_dialog.ctrl(shownEntry));
            QTest::keyClicks(&keyTarget(io_dialog), QStringLiteral("28.03.2027"));
            QTest::keyClick(&keyTarget(io_dialog), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        EXPECT_EQ(dialog.inputDate, CDate(28, 3, 2027));
    }
}

// On the month calendars a date is typed as into a date field: the whole date typed is the one
// gone to, a part of one (Enter ends it) takes the rest from the selected day, an impossible one
// is refused with a word and the selection stays, and Enter is OK.
TEST_F(TextInputDialogs, ADateTypedOnTheCalendarIsTheDateGoneTo)
{
    const std::string februaryRefusal = "Der Februar 2027 hat nur 28 Tage, nicht aber 31 Tage!";
    // The literals with umlauts are converted to Windows-1252 so that they match the box texts
    // byte by byte; the February text is plain ASCII and needs no conversion.
    const std::string yearRefusal = std::string("Nur Jahreszahlen von  1601 ... 9999  sind zulässig!"_w1252);
    const std::string dayRefusal = std::string("Für das Datum sind nur Tage von 1...31 zulässig!"_w1252);
    const std::string monthRefusal = std::string("Für das Datum sind nur Monate von 1...12 zulässig!"_w1252);
    struct Case {
        const char* name;
        bool selectAllFirst;
        const char* typed;
        std::string refusal;  // empty: accepted
        // Expected both as the calendar's selection after typing and as the dialog's result. For
        // refused or dropped input it is the 17.12.2026 selected before.
        CDate goneTo;
    };
    // From the selected 17.12.2026, "5" and Enter keep month and year and give 5.12.2026, and
    // "24.1" keeps only the year. A four-digit year completes the date without Enter. "35" and
    // "28.13" are refused at their last digit, with no Enter sent.
    const Case cases[] = {
        {"whole date", false, "28.03.2027", "", CDate(28, 3, 2027)},
        {"after Strg+A", true, "28.03.2027", "", CDate(28, 3, 2027)},
        {"short parts", false, "1.2.2028", "", CDate(1, 2, 2028)},
        {"two-digit year", false, "5.6.27\n", "", CDate(5, 6, 2027)},
        {"day only", false, "5\n", "", CDate(5, 12, 2026)},
        {"day and month", false, "24.1\n", "", CDate(24, 1, 2026)},
        {"day the month lacks", false, "31.02.2027", februaryRefusal, CDate(17, 12, 2026)},
        {"year before 1601", false, "01.01.1600", yearRefusal, CDate(17, 12, 2026)},
        {"a day of 35", false, "35", dayRefusal, CDate(17, 12, 2026)},
        {"a month of 13", false, "28.13", monthRefusal, CDate(17, 12, 2026)},
        {"typing dropped by Esc", false, "28.03\x1b", "", CDate(17, 12, 2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextInputDialog dialog;
        askForDateToGoTo(dialog, 1);
        // The presenter keeps the boxes of earlier cases, so each case compares with the count at
        // its start.
        const std::size_t boxesBefore = refusals.shown().size();
        whenShown<TextInputDialog>([&c, boxesBefore, this](TextInputDialog& io_dialog) {
            auto* calendar = static_cast<QCalendarWidget*>(io_dialog.ctrl(CALENDAR1_CTRLID));
            // The calendar passes its focus on to the inner day view, and the keys have to be sent
            // there.
            QWidget* days = calendar->focusProxy();
            ASSERT_NE(days, nullptr);
            // The click brings the focus but may also select the day under it, so the starting
            // date is set only afterwards.
            QTest::mouseClick(days, Qt::LeftButton, {}, days->rect().center());
            calendar->setSelectedDate(QDate(2026, 12, 17));
            if (c.selectAllFirst)
                QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
            // In the typed text \n stands for Enter and \x1b for Escape; other characters are sent
            // as they are.
            for (const char* key = c.typed; *key != '\0'; ++key) {
                if (*key == '\n')
                    QTest::keyClick(days, Qt::Key_Return);
                else if (*key == '\x1b')
                    QTest::keyClick(days, Qt::Key_Escape);
                else
                    QTest::keyClick(days, *key);
            }
            // With "5\n" the Enter completes the date and confirms the dialog, so there is no open
            // calendar left to look at. The result is still checked after doModal.
            if (!io_dialog.isVisible())
                return;  // Enter ended the typing and the dialog
            if (c.refusal.empty()) {
                EXPECT_EQ(refusals.shown().size(), boxesBefore);
            } else {
                ASSERT_EQ(refusals.shown().size(), boxesBefore + 1);
                EXPECT_NE(refusals.shown().back().text.find(c.refusal), std::string::npos);
            }
            const QDate selected = calendar->selectedDate();
            EXPECT_EQ(CDate(selected.day(), selected.month(), selected.year()), c.goneTo);
            // No typing is pending by now, so this Enter acts as OK and takes the selected date.
            QTest::keyClick(days, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        EXPECT_EQ(dialog.inputDate, c.goneTo);
    }
}

// A date typed part by part on the month calendar as the keyboard gives it, with Tab between the
// parts, is the date gone to: the Tab after a day that moved on by itself does not leave the
// calendar. The Tab after the year goes on to the next field.
TEST_F(TextInputDialogs, ADateTypedPartByPartWithTabOnTheCalendarIsTheDateGoneTo)
{
    struct Case {
        const char* typed;
        CDate goneTo;
        std::size_t boxes;
    };
    // After "28" the day is complete and moves on by itself, so the Tab behind it must not skip
    // the month; after "1" it is the Tab that ends the day. "27" ended by Tab becomes 2027. The
    // impossible 31.02.2027 brings one box and leaves the selection.
    const Case cases[] = {
        {"28\t03\t2027\t", CDate(28, 3, 2027), 0},
        {"28.03.2027\t", CDate(28, 3, 2027), 0},
        {"1\t2\t2028\t", CDate(1, 2, 2028), 0},
        {"28\t03\t27\t", CDate(28, 3, 2027), 0},
        {"31\t02\t2027\t", CDate(17, 12, 2026), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TextInputDialog dialog;
        askForDateToGoTo(dialog, 1);
        const std::size_t boxesBefore = refusals.shown().size();
        // Both pointers are noted before OK is clicked, since closing the dialog moves the focus.
        // Afterwards they are only compared.
        const QWidget* focusedAfter = nullptr;
        const QWidget* next = nullptr;
        whenShown<TextInputDialog>([&](TextInputDialog& io_dialog) {
            auto* calendar = static_cast<QCalendarWidget*>(io_dialog.ctrl(CALENDAR1_CTRLID));
            QWidget* days = calendar->focusProxy();
            ASSERT_NE(days, nullptr);
            QTest::mouseClick(days, Qt::LeftButton, {}, days->rect().center());
            calendar->setSelectedDate(QDate(2026, 12, 17));
            // No target widget is given: the keys follow the focus, so a Tab that left the
            // calendar too early would send the rest of the date elsewhere.
            typeAtTheFocus(c.typed);
            focusedAfter = QApplication::focusWidget();
            next = io_dialog.ctrl(DATE_MODE_SWITCH_CTRLID);
            clickOk(io_dialog);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        EXPECT_EQ(dialog.inputDate, c.goneTo);
        // The Tab after the year leads to the entry switch, also when the date was refused.
        EXPECT_EQ(focusedAfter, next);
        EXPECT_EQ(refusals.shown().size(), boxesBefore + c.boxes);
    }
}

TEST_F(TextInputDialogs, CheckBoxesAndCancel)
{
    TextInputDialog dialog;
    dialog.setTitleStr("Suchen");
    dialog.setLabel1Text("Suchbegriff:");
    dialog.setInputText("Arzt");
    dialog.setCheckBox1Text(std::string("Groß-/Kleinschreibung beachten"_w1252));
    dialog.setCheckBox3Text("Auch in verborgenen Events suchen");
    // The arrays count from 0 and the control names from 1, so index 2 is check box 3. Box 2 gets
    // no text and therefore stays hidden.
    dialog.checkBoxChecked[2] = true;
    dialog.checkBoxEnabled[2] = false;
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        EXPECT_EQ(io_dialog.getCtrlText(INPUT_CTRLID), "Arzt");
        EXPECT_TRUE(io_dialog.ctrl(CHECKBOX1_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(CHECKBOX2_CTRLID)->isVisible());
        EXPECT_TRUE(io_dialog.isCtrlChecked(CHECKBOX3_CTRLID));
        EXPECT_FALSE(io_dialog.ctrl(CHECKBOX3_CTRLID)->isEnabled());
        static_cast<QCheckBox*>(io_dialog.ctrl(CHECKBOX1_CTRLID))->click();
        // The click reaches the dialog's fields at once, before it is closed by any key.
        EXPECT_TRUE(io_dialog.checkBoxChecked[0]);
        EXPECT_TRUE(io_dialog.anyBoxChanged);

        saveRender(io_dialog, "TextInputDialog");
        pressKey(io_dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDCANCEL_DLGRESULT);
    EXPECT_TRUE(dialog.cancelPressed);
    EXPECT_FALSE(dialog.okPressed);
}
