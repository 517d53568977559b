/*
 * Checks how the main page of the event dialog reacts to clicks, list choices and typed keys, and
 * how far these reach into dialogEvent and the settings. A test sets the CfgVars it depends on,
 * builds a stored event and works on the page inside the callback of onMainPage or runSheet; the
 * working copy can still be read after the dialog has ended. Message boxes go to the scripted
 * presenter, so an answer has to be queued before the click that asks for it, and the boxes shown
 * can be counted afterwards. The pickers are in use unless a test switches to number fields.
 */
#include "EntryFixture.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputPage.h"
#include "entry/PageCtrls.h"
#include "foundation/MessageBoxes.h"
#include "settings/EventInputTexts.h"
#include "views/OptionsDialogLauncher.h"

#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class EventInputPageHandlersTest : public EntryFixture {
protected:
    // Clears both time flags and sets the end time equal to the start time, so that no leftover
    // one-hour length remains in an event that has no times.
    static Event makeUntimed(const CDate& i_date)
    {
        Event event = makeAppointment(i_date, "Urlaub");
        event.hasTime = false;
        event.hasEnd = false;
        event.endTime = event.startTime;
        return event;
    }

    // The event lies five days after the clock, so a lead time of more than that puts the reminder
    // in the past. Tests that save longer lead times have to move the dates.
    static Event makeWithReminder(int i_leadTime, PRESPAN_UNIT i_unit)
    {
        Event event = makeAppointment(CDate(20, 6, 2025), "Zahnarzt");
        event.doShowAlarm = true;
        event.alarmPrespan = i_leadTime;
        event.prespanUnit = i_unit;
        return event;
    }
};

void chooseListEntry(EventInputPage& io_page, int i_id, const char* i_text)
{
    auto* list = static_cast<QComboBox*>(io_page.ctrl(i_id));
    const int index = list->findText(QString::fromLatin1(i_text));
    // Setting the index from code does not raise activated, which Qt keeps for choices by the
    // user, so the signal is emitted by hand below. A text that is not in the list gives index -1
    // and clears the selection, so i_text has to match an entry exactly.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Clicks the up (i_clicks above 0) or the down button beside the lead time, as often as i_clicks says.
void spin(EventInputPage& io_page, int i_clicks)
{
    const QList<QToolButton*> buttons = io_page.ctrl(EIP_LEAD_TIME_SPIN_CTRLID)->findChildren<QToolButton*>();
    QToolButton* button = buttons.at(i_clicks > 0 ? 0 : 1);
    // The index relies on the up button being the first child, and the arrow check guards that. A
    // failing ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(button->arrowType(), i_clicks > 0 ? Qt::UpArrow : Qt::DownArrow);
    for (int i = 0; i < std::abs(i_clicks); ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

QImage iconImage(const QIcon& i_icon)
{
    // Icons cannot be compared directly, so both sides are rendered at the same size and compared
    // pixel by pixel.
    return i_icon.pixmap(20, 20).toImage();
}

QColor textColourOf(const EventInputPage& i_page, int i_id)
{
    const QWidget* widget = i_page.ctrl(i_id);
    // The colour is taken from the palette role the widget uses for its text, so the result does
    // not depend on which role that is.
    return widget->palette().color(widget->foregroundRole());
}

}  // namespace

TEST_F(EventInputPageHandlersTest, TheStartTimeSwitchedOffMakesTheEventAllDayWhenItHasAnEndOrTheUserChoseIt)
{
    struct Case {
        const char* name;
        bool hasEnd;
        bool allDayByDefault;
        bool userCheckedAllDay;
        bool allDay;
    };
    // An end alone is enough for all-day. Without one it takes either the default setting or an
    // earlier tick by the user; the second row has none of the three and stays a plain untimed
    // event.
    const Case cases[] = {{"with an end", true, false, false, true},
                          {"untouched", false, false, false, false},
                          {"untouched, all-day by default", false, true, false, true},
                          {"checked by the user before", false, false, true, true}};
    for (const Case& c : cases) {
        // Set anew for each row, because the third one switches it on and the fourth must not
        // inherit that.
        CfgVars::doSetEvtsWithoutTimeToAllday = c.allDayByDefault;
        Event stored = makeAppointment(CDate(20, 6, 2025), "Termin");
        stored.hasEnd = c.hasEnd;
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            if (c.userCheckedAllDay) {
                // The first click ticks all-day, which switches the time off; the second brings
                // the time back and unticks all-day. What remains is the user's choice, and the
                // next click on the start time box has to bring the tick back.
                click(io_page, EIP_ALL_DAY_CHECK_CTRLID);
                click(io_page, EIP_START_TIME_CHECK_CTRLID);
                EXPECT_FALSE(io_page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID)) << c.name;
            }
            click(io_page, EIP_START_TIME_CHECK_CTRLID);
            EXPECT_EQ(io_page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID), c.allDay) << c.name;
            EXPECT_EQ(dialogEvent.isAllDay, c.allDay) << c.name;
            EXPECT_FALSE(dialogEvent.hasTime) << c.name;
        });
    }
}

TEST_F(EventInputPageHandlersTest, TheAllDayBoxHidesTheTimesAndGivesThemBack)
{
    CfgVars::doEvtInputAsText = true;
    Event stored = makeAppointment(CDate(20, 6, 2025), "Termin");
    stored.startTime = QorTime(9, 30);
    stored.endTime = QorTime(11, 0);
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // The order has to match the shown array further down, which is read with the same index.
        const int timeIds[] = {EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID, EIP_END_HOUR_CTRLID,
                               EIP_END_MINUTE_CTRLID};
        click(io_page, EIP_ALL_DAY_CHECK_CTRLID);
        EXPECT_FALSE(io_page.isCtrlChecked(EIP_START_TIME_CHECK_CTRLID));
        for (const int id : timeIds) {
            // The fields are emptied and disabled, yet the times are not lost: the second click
            // has to bring back 09:30 and 11:00.
            EXPECT_EQ(io_page.getCtrlText(id), "") << id;
            EXPECT_FALSE(io_page.ctrl(id)->isEnabled()) << id;
        }
        click(io_page, EIP_ALL_DAY_CHECK_CTRLID);
        EXPECT_TRUE(io_page.isCtrlChecked(EIP_START_TIME_CHECK_CTRLID));
        const char* const shown[] = {"09", "30", "11", "00"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(io_page.getCtrlText(timeIds[i]), shown[i]) << timeIds[i];
        EXPECT_FALSE(dialogEvent.isAllDay);
    });
}

// Without a start time the all-day box follows the end box; the event is all-day only when it is
// saved with the box ticked.
TEST_F(EventInputPageHandlersTest, TheEndBoxOfAnEventWithoutAStartTimeTicksTheAllDayBox)
{
    // Four runs: both ways of input, each with the end box left ticked and with it unticked again.
    for (const bool textMode : {false, true}) {
        for (const bool untickAgain : {false, true}) {
            SCOPED_TRACE(std::string(textMode ? "number fields" : "pickers") + (untickAgain ? ", unticked" : ""));
            CfgVars::doEvtInputAsText = textMode;
            Event stored = makeUntimed(CDate(20, 6, 2025));
            runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
                EventInputPage& page = io_sheet.getMainPage();
                click(page, EIP_END_CHECK_CTRLID);
                EXPECT_TRUE(page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID));
                EXPECT_TRUE(dialogEvent.hasEnd);
                // The tick alone does not reach isAllDay; the flag is still false while the dialog
                // is open and follows the box only after OK.
                EXPECT_FALSE(dialogEvent.isAllDay);
                if (untickAgain) {
                    click(page, EIP_END_CHECK_CTRLID);
                    EXPECT_FALSE(page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID));
                    EXPECT_FALSE(dialogEvent.hasEnd);
                }
                // OK has to close the dialog here, since runSheet leaves ending it to the action.
                EXPECT_FALSE(clickOkStaysOpen(io_sheet));
            });
            // dialogEvent is global and outlives the sheet, so the saved result can be read once
            // runSheet has returned.
            EXPECT_EQ(dialogEvent.isAllDay, !untickAgain);
            EXPECT_EQ(dialogEvent.hasEnd, !untickAgain);
            EXPECT_FALSE(dialogEvent.hasTime);
            EXPECT_TRUE(boxes.shown().empty());
        }
    }
}

// The up/down goes beyond the largest lead time of the unit, up to the minutes of a year in every
// unit, and OK keeps what it shows.
TEST_F(EventInputPageHandlersTest, TheUpDownStepsUpToTheMinutesOfAYearInEveryUnit)
{
    struct Case {
        int stored;
        PRESPAN_UNIT unit;
        int clicks;
        const char* shown;
    };
    // 525600 is 365 * 24 * 60 and limits the number itself in the units tested: from 525599 two
    // clicks give 525600, as the second has no effect. At the bottom two clicks down from 1 stop
    // at 0. The row with 9001 hours shows that stepping down also works above the 8760 hours
    // typing allows.
    const Case cases[] = {
        {8760, PRESPAN_UNIT_HOUR, 1, "8761"},  {365, PRESPAN_UNIT_DAY, 2, "367"},
        {52, PRESPAN_UNIT_WEEK, 1, "53"},      {12, PRESPAN_UNIT_MONTH, 3, "15"},
        {525599, PRESPAN_UNIT_MIN, 2, "525600"}, {9001, PRESPAN_UNIT_HOUR, -2, "8999"},
        {1, PRESPAN_UNIT_DAY, -2, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Two years ahead of the clock: no lead time here puts the reminder in the past.
        Event stored = makeWithReminder(c.stored, c.unit);
        // All three dates move together. selSubEventDate needs no change here, because runSheet
        // copies it from startDate.
        stored.startDate = stored.endDate = stored.serStartDate = CDate(20, 6, 2027);
        // onMainPage cancels a dialog that OK did not close, so a refusal would otherwise pass
        // without being noticed.
        bool accepted = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            spin(io_page, c.clicks);
            EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_CTRLID), c.shown);
            EXPECT_FALSE(io_page.getCtrlText(EIP_NEXT_REMINDER_CTRLID).empty());
            accepted = !clickOkStaysOpen(io_sheet);
        });
        EXPECT_TRUE(accepted);
        // The expected text doubles as the expected number, so the value shown and the value saved
        // cannot drift apart in the table.
        EXPECT_EQ(dialogEvent.alarmPrespan, std::stoi(c.shown));
        EXPECT_EQ(dialogEvent.prespanUnit, c.unit);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Typing keeps to the largest lead time of the unit: a keystroke beyond it is not taken.
TEST_F(EventInputPageHandlersTest, TypingKeepsTheLeadTimeWithinTheLargestOfItsUnit)
{
    Event stored = makeWithReminder(8760, PRESPAN_UNIT_HOUR);
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // Each keystroke is taken while it fits: the last one is not, and the field shows 876 again.
        typeInto(io_page, EIP_LEAD_TIME_CTRLID, "8761");
        // "8", "87" and "876" fit below 8760, while the 1 would make 8761. The refused key leaves
        // both the field and the working copy at 876.
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_CTRLID), "876");
        EXPECT_EQ(dialogEvent.alarmPrespan, 876);
        spin(io_page, 1);
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_CTRLID), "877") << "the up/down goes on from the typed value";
        typeInto(io_page, EIP_LEAD_TIME_CTRLID, "0");
        // Stepping down from 0 has to stay at 0 and not turn negative.
        spin(io_page, -1);
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_CTRLID), "0");
        EXPECT_EQ(dialogEvent.alarmPrespan, 0);
    });
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EventInputPageHandlersTest, AUnitTheLeadTimeExceedsIsRefusedAndThePreviousOneComesBack)
{
    // 400 is chosen to lie between two limits: too many for days, where 365 is the largest, but
    // well within the 8760 hours.
    Event stored = makeWithReminder(400, PRESPAN_UNIT_MIN);
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        chooseListEntry(io_page, EIP_LEAD_TIME_UNIT_CTRLID, "Tag(e)");
        // The list itself has to go back to minutes, not just the working copy; otherwise the page
        // would show a unit that is not stored.
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_UNIT_CTRLID), "Minute(n)");
        EXPECT_EQ(dialogEvent.prespanUnit, PRESPAN_UNIT_MIN);
        chooseListEntry(io_page, EIP_LEAD_TIME_UNIT_CTRLID, "Stunde(n)");
        EXPECT_EQ(dialogEvent.prespanUnit, PRESPAN_UNIT_HOUR);
    });
    // The refused change to days raises the one box; the accepted change to hours adds none.
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(EventInputPageHandlersTest, TheReminderSwitchedOnShowsTheDefaultLeadTime)
{
    // The defaults are set before the dialog opens, and the stored event has no reminder of its
    // own. Two days before 20.6. is 18.6., still ahead of the clock, so there is a next reminder
    // to show.
    CfgVars::alarmPreSpanDefault = 2;
    CfgVars::preSpanUnitDefault = PRESPAN_UNIT_DAY;
    Event stored = makeAppointment(CDate(20, 6, 2025), "Zahnarzt");
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        EXPECT_FALSE(io_page.ctrl(EIP_LEAD_TIME_CTRLID)->isEnabled());
        click(io_page, EIP_REMINDER_CHECK_CTRLID);
        EXPECT_TRUE(dialogEvent.doShowAlarm);
        EXPECT_TRUE(io_page.ctrl(EIP_LEAD_TIME_CTRLID)->isEnabled());
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_CTRLID), "2");
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_UNIT_CTRLID), "Tag(e)");
        EXPECT_EQ(dialogEvent.alarmPrespan, 2);
        EXPECT_EQ(dialogEvent.prespanUnit, PRESPAN_UNIT_DAY);
        EXPECT_FALSE(io_page.getCtrlText(EIP_NEXT_REMINDER_CTRLID).empty());
        click(io_page, EIP_REMINDER_CHECK_CTRLID);
        // Switching the reminder off has to empty the line again, or it would go on announcing a
        // reminder that is no longer set.
        EXPECT_EQ(io_page.getCtrlText(EIP_NEXT_REMINDER_CTRLID), "");
    });
}

// The reminder line is a label that shows every character: a reminder also due at the next start
// reads " & nextStart" with one ampersand.
TEST_F(EventInputPageHandlersTest, TheReminderLineShowsOneAmpersandBeforeNextStart)
{
    Event stored = makeWithReminder(1, PRESPAN_UNIT_DAY);
    stored.startDate = stored.endDate = stored.serStartDate = CDate(20, 6, 2027);
    // One day before the start on 20.6.2027, which matches the lead time of one day.
    stored.nextAlarmDT = QorDateTime(CDate(19, 6, 2027));
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        const std::string line = io_page.getCtrlText(EIP_NEXT_REMINDER_CTRLID);
        // The blank before the ampersand matters: a line ending in " && nextStart" would fail this
        // check. The search for "&&" covers the rest of the line.
        EXPECT_TRUE(line.ends_with(" & nextStart")) << line;
        EXPECT_EQ(line.find("&&"), std::string::npos) << line;
        // As the label shows it.
        const QString shown = static_cast<QLabel*>(io_page.ctrl(EIP_NEXT_REMINDER_CTRLID))->text();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" & nextStart"))) << shown.toStdString();
    });
}

TEST_F(EventInputPageHandlersTest, AStyleButtonChoosesItsStyleAndShowsItsPicture)
{
    Event stored = makeAppointment(CDate(20, 6, 2025), "Zahnarzt");
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        click(io_page, EIP_STYLE_Y_CTRLID);
        EXPECT_EQ(io_page.getCtrlText(EIP_STYLE_LIST_CTRLID), "Fett + gelb markiert");
        EXPECT_TRUE(io_page.styleSetByButtons);
        // The order is that of the style numbers, as the index is passed on to
        // makeStyleButtonIcon; the button clicked above is number 3.
        const int buttonIds[] = {EIP_STYLE_G_CTRLID, EIP_STYLE_N_CTRLID, EIP_STYLE_F_CTRLID, EIP_STYLE_Y_CTRLID};
        for (int style = 0; style < 4; ++style) {
            const auto* button = static_cast<const QPushButton*>(io_page.ctrl(buttonIds[style]));
            // Just the chosen button may have the selected picture. The other three are compared
            // with the unselected one, so a second button left highlighted is noticed too.
            EXPECT_EQ(iconImage(button->icon()), iconImage(makeStyleButtonIcon(style, style == 3))) << style;
        }
    });
}

TEST_F(EventInputPageHandlersTest, AnXDeletesTheImportedZoneNote)
{
    // With the hint off the note is deleted without a question, which is why no box may appear and
    // no answer is queued.
    CfgVars::doShowDelTzHint = false;
    Event stored = makeAppointment(CDate(20, 6, 2025), "Call");
    stored.tzid = "America/New_York";
    stored.tzData = "BEGIN:VTIMEZONE";
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // A Qt widget counts as visible only when its parents are shown as well, so this check
        // needs the dialog to be on screen, as it is inside the action.
        EXPECT_TRUE(io_page.ctrl(EIP_CLOSE_HINT_CTRLID)->isVisible());
        click(io_page, EIP_CLOSE_HINT_CTRLID);
        EXPECT_TRUE(dialogEvent.tzid.empty());
        EXPECT_TRUE(dialogEvent.tzData.empty());
        EXPECT_FALSE(io_page.ctrl(EIP_CLOSE_HINT_CTRLID)->isVisible());
        EXPECT_FALSE(io_page.ctrl(EIP_CLOSE_NOTICE_CTRLID)->isVisible());
    });
    EXPECT_TRUE(boxes.shown().empty());
}

// With the hint on, a ticked "do not show again" box is kept only when the note is deleted.
TEST_F(EventInputPageHandlersTest, TheZoneNoteHintKeepsItsTickOnlyWhenTheNoteIsDeleted)
{
    struct Case {
        int answer;
        bool deleted;
        bool hintAfter;
    };
    // The box is ticked in all three rows. After No or Cancel the note stays and the tick is
    // dropped, so the hint comes again next time; only Yes deletes the note and switches the hint
    // off.
    const Case cases[] = {
        {IDNO_MBRESULT, false, true},
        {IDCANCEL_MBRESULT, false, true},
        {IDYES_MBRESULT, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Reset for each row, as a kept tick would leave it false for the next one.
        CfgVars::doShowDelTzHint = true;
        Event stored = makeAppointment(CDate(20, 6, 2025), "Call");
        stored.tzid = "America/New_York";
        stored.tzData = "BEGIN:VTIMEZONE";
        // The question is asked during the click, so its answer and tick have to be waiting
        // beforehand.
        boxes.queueAnswer(c.answer, true);
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            click(io_page, EIP_CLOSE_HINT_CTRLID);
            EXPECT_EQ(dialogEvent.tzid.empty(), c.deleted);
        });
        EXPECT_EQ(CfgVars::doShowDelTzHint, c.hintAfter);
    }
}

TEST_F(EventInputPageHandlersTest, AMonthlySeriesOnADaySomeMonthsLackShowsTheMonthEndNote)
{
    // The 31st is missing in February, for instance, so a monthly series starting here gets the
    // note. The 15th exists in every month, and moving the start there has to clear it.
    Event stored = makeAppointment(CDate(31, 1, 2025), "Miete");
    stored.evType = SERIAL_ETYPE;
    stored.serAppType = SER_APP_DEF;
    stored.ivalUnit = DATE_UNIT_MONTH;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        EXPECT_EQ(io_page.getCtrlText(EIP_NOTICE_LINE_CTRLID), EventInputPage::getMonthEndNoteText());
        // setDate raises the picker's change signals as an edit by the user would, so the page
        // updates the working copy and the notice line by itself.
        static_cast<QDateEdit*>(io_page.ctrl(EIP_START_DATE_PICKER_CTRLID))->setDate(QDate(2025, 1, 15));
        EXPECT_EQ(dialogEvent.startDate, CDate(15, 1, 2025));
        EXPECT_EQ(io_page.getCtrlText(EIP_NOTICE_LINE_CTRLID), "");
    });
}

TEST_F(EventInputPageHandlersTest, TheInfoOnALaterPartEventExplainsItsEndDateOnly)
{
    // The part-event of 2023 runs from 28.2. to 1.3., over one night. In the leap year 2024 one
    // night after 28.2. is 29.2., so the end date differs from that of the first part-event.
    Event stored = makeSpan(CDate(28, 2, 2023), CDate(1, 3, 2023), QorTime(10, 0), QorTime(11, 0));
    stored.evType = SERIAL_ETYPE;
    stored.serAppType = SER_APP_DEF;
    stored.ivalUnit = DATE_UNIT_YEAR;
    stored.interval = 1;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // runSheet sets the selected part-event to the start date, so the later one can only be
        // chosen here, with the dialog open. The notice line then has to be refreshed by hand.
        dialogEvent.selSubEventDate = CDate(28, 2, 2024);
        io_page.updateNoticeLine();
        ASSERT_TRUE(io_page.ctrl(EIP_NOTICE_INFO_CTRLID)->isVisible());
        click(io_page, EIP_NOTICE_INFO_CTRLID);
    });
    // This has to stop the test when no box came up, because front() on an empty list is
    // undefined.
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& box = boxes.shown().front();
    EXPECT_EQ(box.title, "   Infos zu Folge-Teilterminen bei mehrtägigen Serienterminen"_w1252);
    // rfind from position 0 can match only at the very beginning, so this compares the opening
    // sentence and leaves the rest of the text open.
    EXPECT_EQ(box.text.rfind("Bei Serienterminen wird das Startdatum der nachfolgenden Teiltermine durch das Startdatum "
                             "des ersten Teiltermins, kurz \"Starttermin\" genannt, sowie durch die Wiederholungsdaten "
                             "der Terminserie bestimmt."_w1252,
                             0),
              0u);
    EXPECT_NE(box.text.find("29. Februar"), std::string::npos);
    // A single part-event cannot be changed on its own: the box must not offer it.
    EXPECT_EQ(box.text.find("einzeln"), std::string::npos) << box.text;
}

TEST_F(EventInputPageHandlersTest, AnEndBeforeTheStartIsWarnedInDarkRed)
{
    CfgVars::doEvtInputAsText = true;
    // With this setting the line is already red before anything is typed. The two shades, 188 and
    // 176, have to be told apart, or the check of the warning's colour would prove nothing.
    CfgVars::doShowEvtInpDlgDiffToTodayInRed = true;
    Event stored = makeAppointment(CDate(10, 5, 2025), "Kurs");
    stored.endDate = CDate(12, 5, 2025);
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        EXPECT_EQ(textColourOf(io_page, EIP_DATE_CHANGE_LINE_CTRLID), QColor(188, 0, 0));
        typeInto(io_page, EIP_END_DAY_CTRLID, "09");
        EXPECT_EQ(io_page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID), endDateBeforeStartDateMsgStr);
        EXPECT_EQ(textColourOf(io_page, EIP_DATE_CHANGE_LINE_CTRLID), QColor(176, 0, 0));
    });
}

TEST_F(EventInputPageHandlersTest, TheDirectInputBoxShowsOneSetOfDateControlsAndHidesTheOther)
{
    Event stored = makeAppointment(CDate(20, 6, 2025), "Termin");
    // A second day makes the start and end fields differ, so swapped values would show.
    stored.endDate = CDate(21, 6, 2025);
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        const int fieldIds[] = {EIP_START_DAY_CTRLID, EIP_START_MONTH_CTRLID, EIP_START_YEAR_CTRLID,
                                EIP_START_HOUR_CTRLID, EIP_END_DAY_CTRLID, EIP_END_MINUTE_CTRLID};
        const int pickerIds[] = {EIP_START_DATE_PICKER_CTRLID, EIP_END_DATE_PICKER_CTRLID,
                                 EIP_START_TIME_PICKER_CTRLID, EIP_END_TIME_PICKER_CTRLID};
        // Checks both sets at once, so that a state with both shown, or neither, fails as well.
        const auto expectShown = [&](bool i_fields) {
            for (const int id : fieldIds)
                EXPECT_EQ(io_page.ctrl(id)->isVisible(), i_fields) << id;
            for (const int id : pickerIds)
                EXPECT_EQ(io_page.ctrl(id)->isVisible(), !i_fields) << id;
        };
        expectShown(false);
        // The click also changes the setting itself, not just the page, and the fields that appear
        // have to be filled from the current event: 20 and 10 for the start, 21 and 11 for the
        // end.
        click(io_page, EIP_DIRECT_INPUT_CHECK_CTRLID);
        expectShown(true);
        EXPECT_TRUE(CfgVars::doEvtInputAsText);
        EXPECT_EQ(io_page.dateEntryMode, 0);
        EXPECT_EQ(io_page.getCtrlText(EIP_START_DAY_CTRLID), "20");
        EXPECT_EQ(io_page.getCtrlText(EIP_START_HOUR_CTRLID), "10");
        EXPECT_EQ(io_page.getCtrlText(EIP_END_DAY_CTRLID), "21");
        EXPECT_EQ(io_page.getCtrlText(EIP_END_HOUR_CTRLID), "11");
        click(io_page, EIP_DIRECT_INPUT_CHECK_CTRLID);
        expectShown(false);
        EXPECT_FALSE(CfgVars::doEvtInputAsText);
        EXPECT_EQ(io_page.getPickerDate(EIP_END_DATE_PICKER_CTRLID), CDate(21, 6, 2025));
        // Switching there and back must not alter the event: 600 minutes are 10:00 and 660 are
        // 11:00.
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 600);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 660);
    });
}

TEST_F(EventInputPageHandlersTest, TheInputSettingsOpenTheOptionsAtTheInputPageAndShowTheirLabel)
{
    // A birthday, because its location label comes from locationLabelTextBirthdays, the setting
    // the runner changes below.
    Event stored = makeBirthday(CDate(3, 4, 1980), "Oma");
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        EXPECT_FALSE(io_page.ctrl(EIP_INPUT_SETTINGS_CTRLID)->isEnabled()) << "no options dialog installed";
    });

    std::vector<int> shownPages;
    // Takes the place of the options dialog: it notes the page asked for and changes the label
    // setting from 1 to 2, as a user might. The page has to show the new label right after the
    // click.
    const OptionsDialogRunner before = setOptionsDialogRunner([&](int i_page) {
        shownPages.push_back(i_page);
        CfgVars::locationLabelTextBirthdays = 2;
        return true;
    });
    CfgVars::locationLabelTextBirthdays = 1;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        EXPECT_EQ(io_page.getCtrlText(EIP_LOCATION_LABEL_CTRLID), locationLabelStrs[1]);
        click(io_page, EIP_INPUT_SETTINGS_CTRLID);
        EXPECT_EQ(io_page.getCtrlText(EIP_LOCATION_LABEL_CTRLID), locationLabelStrs[2]);
    });
    // The runner holds a reference to shownPages, a local of this test, so it must be removed
    // before the test ends.
    setOptionsDialogRunner(before);
    // Comparing the whole list also checks that the options were opened exactly once.
    EXPECT_EQ(shownPages, std::vector<int>{2});
}

// Coming back to the page applies the time switches' rules: an untimed event over several days is all-day.
TEST_F(EventInputPageHandlersTest, AnUntimedEventOverSeveralDaysComesBackAllDay)
{
    // makeUntimed clears hasEnd, so the end is switched on again before the date two days later is
    // set.
    Event stored = makeUntimed(CDate(10, 3, 2025));
    stored.hasEnd = true;
    stored.endDate = CDate(12, 3, 2025);
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        // The change to the details page and back is what triggers the rule. The end box has to
        // stay ticked, since the event still covers three days.
        io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
        io_sheet.setActivePage(EventInputSheet::mainPageIndex);
        EXPECT_TRUE(io_page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID));
        EXPECT_TRUE(dialogEvent.isAllDay);
        EXPECT_TRUE(io_page.isCtrlChecked(EIP_END_CHECK_CTRLID));
    });
}
