/*
 * Drives the recurrence page of the entry dialog as a user would: click, choose, type, then OK.
 * runOnRecurPage opens the sheet on a stored event and hands the page to the test's action. Input
 * may reach the working copy, dialogEvent, while it is typed or not before OK, and the tests pin
 * down which. Refusals are read from the scripted message boxes, whose answers must be queued
 * before the click that raises them. After the sheet has closed, dialogEvent still holds the
 * result and is checked there. Today is 15.06.2025, which decides the dates in the future and the
 * distance texts.
 */
#include "EntryFixture.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "entry/RecurInputPage.h"
#include "foundation/Cp1252.h"
#include "foundation/InternalError.h"
#include "foundation/MessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

class RecurInputPageTest : public EntryFixture {
protected:
    // A weekly series from Monday 22.01.2024, 10:00-11:00, without end.
    static Event makeSeries()
    {
        // The weekday matters to the expected dates below: every occurrence of this weekly series
        // falls on a Monday, the second on 29.01.2024.
        Event event = makeAppointment(CDate(22, 1, 2024), "Sport");
        event.evType = SERIAL_ETYPE;
        event.serAppType = SER_APP_DEF;
        event.interval = 1;
        event.ivalUnit = DATE_UNIT_WEEK;
        event.repType = WITHOUT_END;
        return event;
    }

    // Runs the dialog on i_stored with the recurrence page shown; i_action may leave it open.
    void runOnRecurPage(Event& i_stored, const std::function<void(EventInputSheet&, RecurInputPage&)>& i_action)
    {
        runSheet(&i_stored, nullDate, [&](EventInputSheet& io_sheet) {
            io_sheet.setActivePage(EventInputSheet::recurPageIndex);
            i_action(io_sheet, io_sheet.getRecurPage());
            // An accepted OK has already closed the sheet, and cancelling then would come on top
            // of a finished dialog. A sheet that is still visible, because OK was refused or never
            // clicked, is ended here so that the next case can open its own.
            if (io_sheet.isVisible())
                io_sheet.endWithCancel();
        });
    }

    // Gives an empty text when no box was shown, so a comparison fails with a readable message
    // instead of calling back() on an empty list.
    std::string lastBoxText() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }
};

// Picks a unit as a user does. setCurrentIndex alone does not emit activated, which Qt keeps for
// user choices, so the signal is sent by hand. The word must match an entry exactly: otherwise
// findText gives -1, which clears the selection and is passed on in the signal.
void chooseUnit(RecurInputPage& io_page, const char* i_word)
{
    auto* list = static_cast<QComboBox*>(io_page.ctrl(RIP_UNIT_CTRLID));
    const int index = list->findText(QString::fromLatin1(i_word));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The count and the until date share this message and differ only in the field name: "Begrenzte
// Anzahl" for the count, "Bis Datum" for the date.
const std::string tooFewText(const std::string& i_field)
{
    return "Ein Serientermin muss mindestens 2 Mal auftreten.\n\nBitte korrigieren Sie Ihre Eingabe im Feld \"" +
           i_field + "\"!";
}

}  // namespace

TEST_F(RecurInputPageTest, APlainAppointmentShowsTheRuleDisabledAndTheBoxMakesAWeeklySeries)
{
    Event stored = makeAppointment(CDate(5, 2, 2024), "Arzt");
    runOnRecurPage(stored, [](EventInputSheet& io_sheet, RecurInputPage& io_page) {
        EXPECT_FALSE(io_page.isCtrlChecked(RIP_SERIES_CHECK_CTRLID));
        // The fields of the rule already show their defaults, every week without end, but none of
        // them can be used until the series box is ticked.
        for (const int id : {RIP_INTERVAL_CTRLID, RIP_UNIT_CTRLID, RIP_NO_END_RADIO_CTRLID, RIP_COUNT_RADIO_CTRLID,
                             RIP_UNTIL_RADIO_CTRLID, RIP_COUNT_CTRLID, RIP_UNTIL_DATE_CTRLID})
            EXPECT_FALSE(io_page.ctrl(id)->isEnabled()) << id;
        EXPECT_EQ(io_page.getCtrlText(RIP_UNIT_CTRLID), "Wochen");
        EXPECT_TRUE(io_page.isCtrlChecked(RIP_NO_END_RADIO_CTRLID));
        EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_CTRLID), "");
        EXPECT_EQ(io_page.getCtrlText(RIP_HEADER_B_CTRLID), " Keine Wiederholung");
        EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_RADIO_CTRLID), "Begrenzte Anzahl:");
        EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_LABEL_CTRLID), "Mal");
        EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_RADIO_CTRLID), "Bis Datum: *)");

        // The click changes the working copy at once, before OK, and the box on the main page has
        // to follow because both pages show the same event.
        click(io_page, RIP_SERIES_CHECK_CTRLID);
        EXPECT_TRUE(dialogEvent.isSerialAppointment());
        EXPECT_EQ(dialogEvent.serAppType, SER_APP_DEF);
        EXPECT_EQ(dialogEvent.interval, 1);
        EXPECT_EQ(dialogEvent.ivalUnit, DATE_UNIT_WEEK);
        EXPECT_EQ(dialogEvent.repType, WITHOUT_END);
        EXPECT_TRUE(io_page.ctrl(RIP_INTERVAL_CTRLID)->isEnabled());
        EXPECT_TRUE(io_sheet.getMainPage().isCtrlChecked(EIP_SERIES_CHECK_CTRLID));
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(dialogEvent.evType, SERIAL_ETYPE);
    EXPECT_EQ(EventInputSheet::getChangeKind(), ENTRY_TYPE);
}

// Switching the series off and on again keeps the chosen end and what was typed for it.
TEST_F(RecurInputPageTest, TheSeriesBoxKeepsTheEndChosenOnThePage)
{
    Event stored = makeAppointment(CDate(5, 2, 2024), "Arzt");
    runOnRecurPage(stored, [](EventInputSheet& io_sheet, RecurInputPage& io_page) {
        click(io_page, RIP_SERIES_CHECK_CTRLID);
        click(io_page, RIP_UNTIL_RADIO_CTRLID);
        typeInto(io_page, RIP_UNTIL_DATE_CTRLID, "04.03.2024");
        click(io_page, RIP_SERIES_CHECK_CTRLID);
        click(io_page, RIP_SERIES_CHECK_CTRLID);
        // Ticking the box again starts the working copy with a series without end, while the page
        // still shows the chosen until date. The two differ until OK reads the page, which is why
        // repType is WITH_END_UNTIL_DATE after closing. 04.03.2024 is four weeks after the start,
        // so the series has five occurrences and is accepted.
        EXPECT_EQ(dialogEvent.repType, WITHOUT_END);
        EXPECT_TRUE(io_page.isCtrlChecked(RIP_UNTIL_RADIO_CTRLID));
        EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_DATE_CTRLID), "04.03.2024");
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(dialogEvent.repType, WITH_END_UNTIL_DATE);
    EXPECT_EQ(dialogEvent.untilDate, CDate(4, 3, 2024));
}

TEST_F(RecurInputPageTest, OkRefusesAnIntervalOutsideTheRangeOfItsUnit)
{
    Event stored = makeSeries();
    runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
        // Taken before any bad interval is typed, so the later comparison counts just the errors
        // these cases cause.
        const int internalErrors = getInternalErrorCount();
        struct Case {
            const char* unit;
            const char* typed;
            std::string text;
        };
        // The upper limit depends on the unit: 9999 for days and weeks, 1000 for years. An empty
        // field is told as a missing input and not as a value out of range. All cases run in one
        // open sheet, since each OK is refused.
        const Case cases[] = {
            {"Tage", "0", "Der Wert im Feld \"Alle\" muss im Bereich 1...9999 Tage liegen!"},
            {"Jahre", "1001", "Der Wert im Feld \"Alle\" muss im Bereich 1...1000 Jahre liegen!"},
            {"Wochen", "10000", "Der Wert im Feld \"Alle\" muss im Bereich 1...9999 Wochen liegen!"},
            {"Wochen", "", std::string("Bitte füllen sie alle aktiven Felder aus"_w1252)},
        };
        for (const Case& c : cases) {
            chooseUnit(io_page, c.unit);
            typeInto(io_page, RIP_INTERVAL_CTRLID, c.typed);
            EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_LAST_DATE_CTRLID), "");
            EXPECT_TRUE(clickOkStaysOpen(io_sheet)) << c.typed;
            // An ASSERT inside the action leaves only the lambda. runOnRecurPage then still
            // cancels the sheet, and the checks after the call run as well.
            ASSERT_FALSE(boxes.shown().empty());
            EXPECT_EQ(boxes.shown().back().title, "Unzulässiger Wert für das \"Intervall\""_w1252);
            EXPECT_EQ(lastBoxText(), c.text);
            EXPECT_FALSE(io_page.isOkAccepted);
        }
        // Nothing stepped with the interval while it could not be stepped.
        EXPECT_EQ(getInternalErrorCount(), internalErrors);
        // The last case left the unit at weeks, so this gives a series every 2 weeks, and the same
        // sheet accepts it after four refusals.
        typeInto(io_page, RIP_INTERVAL_CTRLID, "2");
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(dialogEvent.interval, 2);
    EXPECT_EQ(dialogEvent.ivalUnit, DATE_UNIT_WEEK);
}

TEST_F(RecurInputPageTest, TheCountNeedsTwoOccurrences)
{
    Event stored = makeSeries();
    stored.repType = WITH_END_NUM_TIMES;
    stored.times = 5;
    struct Case {
        const char* typed;
        std::string text;  // empty: accepted
    };
    const Case cases[] = {{"1", tooFewText("Begrenzte Anzahl")},
                          {"", "Fehlende Eingabe im Feld \"Begrenzte Anzahl\"."},
                          {"2", ""}};
    // The same stored event is opened for every case and its field must show 5 each time, so
    // neither a refused nor an accepted run may write back into it.
    for (const Case& c : cases) {
        // A presenter of its own for each case receives the boxes raised while it exists. That
        // makes the count of exactly one box hold per case, without those of earlier cases.
        ScriptedMsgBoxPresenter caseBoxes;
        runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
            EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_CTRLID), "5");
            typeInto(io_page, RIP_COUNT_CTRLID, c.typed);
            EXPECT_EQ(clickOkStaysOpen(io_sheet), !c.text.empty()) << c.typed;
        });
        if (c.text.empty()) {
            EXPECT_TRUE(caseBoxes.shown().empty());
            EXPECT_EQ(dialogEvent.times, 2);
            EXPECT_EQ(dialogEvent.repType, WITH_END_NUM_TIMES);
        } else {
            ASSERT_EQ(caseBoxes.shown().size(), 1u) << c.typed;
            EXPECT_EQ(caseBoxes.shown().front().title, "Unzulässige Eingabe"_w1252);
            EXPECT_EQ(caseBoxes.shown().front().text, c.text);
        }
    }
}

// The count goes into the calendar file, whose reader takes no more than 99999 occurrences; a
// birthday's field shows one less than its occurrences.
TEST_F(RecurInputPageTest, TheCountStaysWithinWhatTheCalendarFileHolds)
{
    // For a series the field holds the occurrences themselves, so 99999 is just allowed. For a
    // birthday the day of birth counts too: 99999 typed means 100000 occurrences, one too many,
    // and OK refuses it.
    for (const bool isBirthday : {false, true}) {
        Event stored = isBirthday ? makeBirthday(CDate(3, 4, 1950), "Oma Erna") : makeSeries();
        stored.repType = WITH_END_NUM_TIMES;
        stored.times = 5;
        ScriptedMsgBoxPresenter caseBoxes;
        runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
            // The field takes five characters, so the last two digits are dropped while typing. A
            // number of six digits can therefore not come from the field, and the limit is passed
            // only through the extra occurrence of a birthday.
            typeInto(io_page, RIP_COUNT_CTRLID, "1234567");
            EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_CTRLID), "12345");
            typeInto(io_page, RIP_COUNT_CTRLID, "99999");
            EXPECT_EQ(clickOkStaysOpen(io_sheet), isBirthday);
        });
        if (isBirthday) {
            ASSERT_EQ(caseBoxes.shown().size(), 1u);
            EXPECT_NE(caseBoxes.shown().front().text.find("höchstens 99999 Termine"_w1252), std::string::npos);
        } else {
            EXPECT_TRUE(caseBoxes.shown().empty());
            EXPECT_EQ(dialogEvent.times, 99999);
        }
    }
}

TEST_F(RecurInputPageTest, ABirthdayCountsItsBirthdaysAfterTheDayOfBirth)
{
    Event stored = makeBirthday(CDate(3, 4, 1950), "Oma Erna");
    stored.repType = WITH_END_NUM_TIMES;
    // One occurrence is the day of birth alone, which the field shows as birthday 0. Typing 5
    // gives times = 6, and the last occurrence is the fifth birthday, 03.04.1955.
    stored.times = 1;
    runOnRecurPage(stored, [](EventInputSheet&, RecurInputPage& io_page) {
        EXPECT_EQ(io_page.getCtrlText(RIP_UNIT_CTRLID), "Jahre");
        EXPECT_FALSE(io_page.ctrl(RIP_UNIT_CTRLID)->isEnabled());
        EXPECT_TRUE(io_page.isCtrlChecked(RIP_SERIES_CHECK_CTRLID));
        EXPECT_FALSE(io_page.ctrl(RIP_SERIES_CHECK_CTRLID)->isEnabled());
        EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_RADIO_CTRLID), "Bis einschließlich:"_w1252);
        EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_LABEL_CTRLID), ". Geb.");
        EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_RADIO_CTRLID), "Bis Todestag: *)");
        EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_CTRLID), "0");
        typeInto(io_page, RIP_COUNT_CTRLID, "5");
        EXPECT_EQ(dialogEvent.times, 6);
        EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_LAST_DATE_CTRLID), "So, 03.04.1955");
    });
}

TEST_F(RecurInputPageTest, AnUntilDateMustLeaveASecondOccurrence)
{
    Event stored = makeSeries();
    stored.repType = WITH_END_UNTIL_DATE;
    // This is a Monday and the sixth occurrence, five weeks after the start, so the field of the
    // last occurrence shows the same date when the page opens.
    stored.untilDate = CDate(26, 2, 2024);
    const std::string opening =
        "Das \"Bis-Datum\" d.h. das Datum, an dem bzw. vor dem der letzte Teiltermin einer Terminserie liegt, ";
    struct Case {
        const char* typed;
        std::string text;
    };
    // Each date fails for a different reason: the start itself, a day before it, a day after it
    // but before the second occurrence on 29.01.2024, a day that does not exist, and no input. The
    // box texts tell these apart.
    const Case cases[] = {
        {"22.01.2024",
         opening +
             std::string("darf nicht am Startdatum der Terminserie liegen!\n\nDenn sonst hätte die Terminserie nur einen einzigen "
             "Teiltermin und wäre daher keine echte Terminserie mehr. Wählen Sie für einen solchen Fall besser einen "
             "normalen Termin anstatt einer Terminserie!\n\nDer neue Wert \"22.01.2024\" wird verworfen.\nDer "
             "bisherige Wert \"26.02.2024\" wird beibehalten."_w1252)},
        {"15.01.2024", opening + "muss NACH dem Startdatum der Terminserie liegen!\n\nDer neue Wert \"15.01.2024\" "
                                 "wird verworfen.\nDer bisherige Wert \"26.02.2024\" wird beibehalten."},
        {"28.01.2024", tooFewText("Bis Datum")},
        {"31.02.2024", std::string("Ungültige Eingabe im Feld \"Bis Datum\".\n\nDas bisherige Datum wurde beibehalten."_w1252)},
        {"", "Fehlende Eingabe im Feld \"Bis Datum\".\n\nDas bisherige Datum wurde beibehalten."},
    };
    for (const Case& c : cases) {
        ScriptedMsgBoxPresenter caseBoxes;
        runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
            EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_LAST_DATE_CTRLID), "Mo, 26.02.2024");
            typeInto(io_page, RIP_UNTIL_DATE_CTRLID, c.typed);
            EXPECT_TRUE(clickOkStaysOpen(io_sheet)) << c.typed;
            ASSERT_EQ(caseBoxes.shown().size(), 1u) << c.typed;
            EXPECT_EQ(caseBoxes.shown().front().text, c.text);
            // A later date reaches the working copy as it is typed; OK refuses it.
            const bool laterThanStart = std::string(c.typed) == "28.01.2024";
            // 28.01.2024 is a whole date after the start, so it replaces the old date while it is
            // typed and stays there after OK has refused it. The other inputs never reach the
            // working copy, which keeps 26.02.2024.
            EXPECT_EQ(dialogEvent.untilDate, laterThanStart ? CDate(28, 1, 2024) : CDate(26, 2, 2024)) << c.typed;
            // The messages with "wird beibehalten" belong to the two dates not later than the
            // start, and for them the field is set back to the old date. Those for an impossible
            // or a missing date say "wurde beibehalten" and do not match, so the field is not
            // checked there.
            if (c.text.find("wird beibehalten") != std::string::npos) {
                EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_DATE_CTRLID), "26.02.2024");
            }
        });
    }
}

// An until date that only the save takes (a date of death the user insists on) is stored, but by
// itself it does not mark the series as changed.
TEST_F(RecurInputPageTest, AnUntilDateTakenAtTheSaveDoesNotMarkTheSeriesAsChanged)
{
    Event stored = makeBirthday(CDate(3, 4, 1950), "Opa Karl");
    ScriptedMsgBoxPresenter caseBoxes;
    // The answer has to wait in the queue before OK raises the question. No means that the date is
    // kept, although it lies one day after today.
    caseBoxes.queueAnswer(IDNO_MBRESULT);
    runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
        click(io_page, RIP_UNTIL_RADIO_CTRLID);
        typeInto(io_page, RIP_UNTIL_DATE_CTRLID, "16.06.2025");
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(dialogEvent.untilDate, CDate(16, 6, 2025));
    EXPECT_FALSE(entryRecurChanged);
}

TEST_F(RecurInputPageTest, ADateOfDeathInTheFutureIsKeptOnlyWhenTheUserInsists)
{
    Event stored = makeBirthday(CDate(3, 4, 1950), "Opa Karl");
    // Yes goes back to the page and leaves the sheet open, No keeps the date and closes it. The
    // box names the date as not allowed, so the answers are easily taken the wrong way round.
    for (const int answer : {IDYES_MBRESULT, IDNO_MBRESULT}) {
        ScriptedMsgBoxPresenter caseBoxes;
        caseBoxes.queueAnswer(answer);
        bool stayedOpen = false;
        runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
            click(io_page, RIP_UNTIL_RADIO_CTRLID);
            typeInto(io_page, RIP_UNTIL_DATE_CTRLID, "16.06.2025");
            // While typing, a date after today is held back from the working copy. It can get
            // there only through OK and the answer No.
            EXPECT_EQ(dialogEvent.untilDate, nullDate);
            // Kept outside the action because the box is examined first, after the sheet has gone,
            // and the result is compared with the answer there.
            stayedOpen = clickOkStaysOpen(io_sheet);
        });
        ASSERT_FALSE(caseBoxes.shown().empty());
        const platform::MsgBoxDesc& box = caseBoxes.shown().front();
        EXPECT_EQ(box.title, "Todestag-Datum in der Zukunft nicht zulässig"_w1252);
        ASSERT_EQ(box.buttons.size(), 2u);
        EXPECT_EQ(stayedOpen, answer == IDYES_MBRESULT);
        if (answer == IDNO_MBRESULT) {
            EXPECT_EQ(dialogEvent.untilDate, CDate(16, 6, 2025));
            EXPECT_EQ(dialogEvent.repType, WITH_END_UNTIL_DATE);
        }
    }
}

TEST_F(RecurInputPageTest, ADateOfDeathThatIsNoDateIsToldAsADateAndAsTheFieldsInput)
{
    Event stored = makeBirthday(CDate(3, 4, 1950), "Opa Karl");
    ScriptedMsgBoxPresenter caseBoxes;
    runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
        click(io_page, RIP_UNTIL_RADIO_CTRLID);
        typeInto(io_page, RIP_UNTIL_DATE_CTRLID, "31.02.2000");
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
    });
    // One OK raises two boxes here, and the second is the message about the field. The birthday
    // had no until date before, so "the previous date was kept" means that it stays null.
    ASSERT_EQ(caseBoxes.shown().size(), 2u);
    EXPECT_EQ(caseBoxes.shown()[1].text,
              std::string("Ungültige Eingabe im Feld \"Bis Datum\".\n\nDas bisherige Datum wurde beibehalten."_w1252));
    EXPECT_EQ(dialogEvent.untilDate, nullDate);
}

TEST_F(RecurInputPageTest, TheMonthEndHintComesOncePerDialog)
{
    CfgVars::doShowDlgToSerAppsOnEndOfMon = true;
    Event stored = makeSeries();
    // All three dates move together so that the series really begins on the 30th, a day February
    // does not have. With the start on the 22nd from makeSeries, every month would have the day.
    stored.startDate = stored.endDate = stored.serStartDate = CDate(30, 1, 2025);
    runOnRecurPage(stored, [&](EventInputSheet&, RecurInputPage& io_page) {
        chooseUnit(io_page, "Monate");
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().title, "Hinweis zu monatlichen Serienterminen am Ende eines Monats");
        EXPECT_EQ(dialogEvent.ivalUnit, DATE_UNIT_MONTH);
        // Leaving months and choosing them again is what would raise the hint a second time. The
        // unchanged count of boxes shows that it does not.
        chooseUnit(io_page, "Wochen");
        chooseUnit(io_page, "Monate");
        EXPECT_EQ(boxes.shown().size(), 1u);
    });
}

TEST_F(RecurInputPageTest, TheLastOccurrenceFollowsTheCountAndNoEndEmptiesTheFields)
{
    struct Case {
        int endDay;
        const char* count;
        std::string last;
    };
    // The count includes the first occurrence: 3 times is the start plus two weeks, 05.02.2024. An
    // end on the 24th makes each occurrence three days long, so the last is shown as a range. 50
    // times is 49 weeks later, 30.12.2024, and one more falls into 2025. A count of 0 has no last
    // occurrence.
    const Case cases[] = {{22, "3", "Mo, 05.02.2024"}, {24, "3", "Mo, 05.02. - Mi, 07.02.2024"},
                          {22, "0", ""}, {22, "50", "Mo, 30.12.2024"}, {22, "51", "Mo, 06.01.2025"}};
    for (const Case& c : cases) {
        Event stored = makeSeries();
        stored.endDate = CDate(c.endDay, 1, 2024);
        runOnRecurPage(stored, [&](EventInputSheet&, RecurInputPage& io_page) {
            click(io_page, RIP_COUNT_RADIO_CTRLID);
            typeInto(io_page, RIP_COUNT_CTRLID, c.count);
            EXPECT_EQ(io_page.getCtrlText(RIP_COUNT_LAST_DATE_CTRLID), c.last) << c.count;
            click(io_page, RIP_NO_END_RADIO_CTRLID);
            for (const int id : {RIP_COUNT_CTRLID, RIP_UNTIL_DATE_CTRLID, RIP_COUNT_LAST_DATE_CTRLID,
                                 RIP_UNTIL_LAST_DATE_CTRLID})
                EXPECT_EQ(io_page.getCtrlText(id), "") << id;
            EXPECT_EQ(dialogEvent.repType, WITHOUT_END);
        });
    }
}

// The field of the last occurrence shows its longest text whole, one over the end of a year, at
// every dialog font size: the part of the field inside its frame, text margins and the 2 pixels a
// line field keeps on each side holds the text in the field's font.
TEST_F(RecurInputPageTest, TheLastOccurrenceFieldShowsALastPartEventOverTheYearsEndWhole)
{
    for (const int points : {9, 10, 11, 12}) {
        SCOPED_TRACE(points);
        CfgVars::mainDlgsFontSizeMode = 1;
        CfgVars::dlgFontPointSizePtsUserSpec = points;
        Event stored = makeSeries();
        // Three days per occurrence carry the fiftieth, which begins on 30.12.2024, over to
        // 01.01.2025. Both years then have to be written out, which gives the longest text.
        stored.endDate = CDate(24, 1, 2024);
        runOnRecurPage(stored, [&](EventInputSheet&, RecurInputPage& io_page) {
            click(io_page, RIP_COUNT_RADIO_CTRLID);
            typeInto(io_page, RIP_COUNT_CTRLID, "50");
            const std::string last = io_page.getCtrlText(RIP_COUNT_LAST_DATE_CTRLID);
            ASSERT_EQ(last, "Mo, 30.12.2024 - Mi, 01.01.2025");
            // Both fields are measured against the same text, although only the one for the count
            // is filled here, because the until date can lead to an equally long range.
            for (const int id : {RIP_COUNT_LAST_DATE_CTRLID, RIP_UNTIL_LAST_DATE_CTRLID}) {
                auto* field = static_cast<QLineEdit*>(io_page.ctrl(id));
                QStyleOptionFrame option;
                option.initFrom(field);
                // initStyleOption of QLineEdit is protected, so the option is built by hand.
                // initFrom does not set the frame width, and without it the style would work out
                // the contents for a line without a frame.
                option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
                const QRect inside = field->style()
                                         ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                         .marginsRemoved(field->textMargins());
                EXPECT_GE(inside.width() - 2 * 2, field->fontMetrics().horizontalAdvance(QString::fromLatin1(last)))
                    << id << " " << field->font().family().toStdString();
            }
        });
    }
}

// Every whole date later than the start (for a birthday: not later than today) becomes the until
// date as it is typed, and the field of the last occurrence follows it.
TEST_F(RecurInputPageTest, TheUntilDateTakesEveryWholeDateAsItIsTyped)
{
    struct Case {
        bool isBirthday;
        const char* interval;  // null: as stored
        const char* typed;
        CDate until;
        const char* last;
    };
    // The last occurrence is the last Monday up to the until date: 05.02.2026 is a Thursday, which
    // leads back to 02.02.2026. For the birthday, 1.1.2000 lies before that year's 3 April, so the
    // last one is in 1999. Rejected inputs leave the until date null and the field empty.
    const Case cases[] = {
        {false, nullptr, "5.2.2026", CDate(5, 2, 2026), "Mo, 02.02.2026"},
        {false, nullptr, "05.02.2026", CDate(5, 2, 2026), "Mo, 02.02.2026"},
        {false, nullptr, "5/2/2026", CDate(5, 2, 2026), "Mo, 02.02.2026"},
        // A single occurrence: OK tells it.
        {false, nullptr, "28.1.2024", CDate(28, 1, 2024), "Mo, 22.01.2024"},
        // An interval that OK refuses does not keep the date out.
        {false, "10000", "5.2.2026", CDate(5, 2, 2026), "Mo, 22.01.2024"},
        {false, nullptr, "05.02.", nullDate, ""},
        {false, nullptr, "22.01.2024", nullDate, ""},
        {false, nullptr, "31.2.2026", nullDate, ""},
        {true, nullptr, "1.1.2000", CDate(1, 1, 2000), "Sa, 03.04.1999"},
        {true, nullptr, "16.6.2025", nullDate, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Event stored = c.isBirthday ? makeBirthday(CDate(3, 4, 1950), "Oma Erna") : makeSeries();
        runOnRecurPage(stored, [&](EventInputSheet&, RecurInputPage& io_page) {
            if (c.interval != nullptr)
                typeInto(io_page, RIP_INTERVAL_CTRLID, c.interval);
            click(io_page, RIP_UNTIL_RADIO_CTRLID);
            typeInto(io_page, RIP_UNTIL_DATE_CTRLID, c.typed);
            EXPECT_EQ(dialogEvent.untilDate, c.until);
            EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_LAST_DATE_CTRLID), c.last);
        });
        // The sheets are cancelled without OK, so a box here could only come from typing. Even
        // input that OK would refuse must not raise one yet.
        EXPECT_TRUE(boxes.shown().empty());
    }
}

// However large the interval, the fields of the last occurrence show the last one up to the year
// 9999; an interval beyond int counts as the largest one.
TEST_F(RecurInputPageTest, ALargeIntervalStillShowsTheLastOccurrence)
{
    struct Case {
        const char* unit;
        const char* interval;
        const char* count;  // null: until 31.12.9999
        const char* last;
    };
    // An occurrence past the year 9999 is left out and the one before it is shown. 70000 months
    // are 5833 years and 4 months, so the second falls on 22.05.7857 and the third would be too
    // late. With an interval as large as int allows, only the start itself remains.
    const Case cases[] = {
        {"Wochen", "10000", "3", "Mo, 14.05.2407"},
        {"Tage", "2500000", "3", "So, 28.10.8868"},
        {"Monate", "70000", "3", "Fr, 22.05.7857"},
        {"Jahre", "6000", "3", "Mo, 22.01.8024"},
        {"Jahre", "99999999999", "3", "Mo, 22.01.2024"},
        {"Wochen", "10000", nullptr, "Mo, 07.11.9881"},
        {"Tage", "1100000", nullptr, "Sa, 15.06.8047"},
        {"Tage", "2500000", nullptr, "So, 28.10.8868"},
        {"Monate", "2147483647", nullptr, "Mo, 22.01.2024"},
    };
    // Steps that would run past the last possible date must not be reported as internal errors, so
    // the count has to be the same after all cases.
    const int internalErrors = getInternalErrorCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + c.unit);
        Event stored = makeSeries();
        runOnRecurPage(stored, [&](EventInputSheet&, RecurInputPage& io_page) {
            chooseUnit(io_page, c.unit);
            if (c.count != nullptr) {
                click(io_page, RIP_COUNT_RADIO_CTRLID);
                typeInto(io_page, RIP_COUNT_CTRLID, c.count);
            } else {
                click(io_page, RIP_UNTIL_RADIO_CTRLID);
                typeInto(io_page, RIP_UNTIL_DATE_CTRLID, "31.12.9999");
            }
            // The interval is typed last on purpose: the field must be worked out anew when the
            // interval changes, not just when the count or the until date does.
            typeInto(io_page, RIP_INTERVAL_CTRLID, c.interval);
            const int fieldId = c.count != nullptr ? RIP_COUNT_LAST_DATE_CTRLID : RIP_UNTIL_LAST_DATE_CTRLID;
            EXPECT_EQ(io_page.getCtrlText(fieldId), c.last);
        });
    }
    EXPECT_EQ(getInternalErrorCount(), internalErrors);
}

// OK checks the until date by the interval typed, however large, before it refuses the interval.
TEST_F(RecurInputPageTest, TheUntilDateIsCheckedByALargeInterval)
{
    Event stored = makeSeries();
    stored.repType = WITH_END_UNTIL_DATE;
    stored.untilDate = CDate(31, 12, 2500);
    struct Case {
        const char* typed;
        std::string text;
        const char* fieldAfter;
    };
    // With 10000 weeks between them, the second occurrence falls in the year 2215. 31.12.2025
    // therefore leaves one occurrence, although it would leave many with the stored interval of
    // one week. That date stays in the field after the refusal, while the start date is replaced
    // by the old until date.
    const Case cases[] = {
        {"31.12.2025", tooFewText("Bis Datum"), "31.12.2025"},
        {"22.01.2024",
         std::string("Das \"Bis-Datum\" d.h. das Datum, an dem bzw. vor dem der letzte Teiltermin einer Terminserie "
                     "liegt, darf nicht am Startdatum der Terminserie liegen!\n\nDenn sonst hätte die Terminserie nur "
                     "einen einzigen Teiltermin und wäre daher keine echte Terminserie mehr. Wählen Sie für einen "
                     "solchen Fall besser einen normalen Termin anstatt einer Terminserie!\n\nDer neue Wert "
                     "\"22.01.2024\" wird verworfen.\nDer bisherige Wert \"31.12.2500\" wird beibehalten."_w1252),
         "31.12.2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedMsgBoxPresenter caseBoxes;
        runOnRecurPage(stored, [&](EventInputSheet& io_sheet, RecurInputPage& io_page) {
            typeInto(io_page, RIP_INTERVAL_CTRLID, "10000");
            // The third occurrence, 140000 days after the start, is the last before the end of
            // 2500. This shows that the typed interval is already in use before OK.
            EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_LAST_DATE_CTRLID), "Mo, 14.05.2407");
            typeInto(io_page, RIP_UNTIL_DATE_CTRLID, c.typed);
            EXPECT_TRUE(clickOkStaysOpen(io_sheet));
            EXPECT_EQ(io_page.getCtrlText(RIP_UNTIL_DATE_CTRLID), c.fieldAfter);
        });
        // A single box means that the check of the until date ends this OK. The interval of 10000,
        // itself outside the allowed range, is not told as well.
        ASSERT_EQ(caseBoxes.shown().size(), 1u);
        EXPECT_EQ(caseBoxes.shown().front().text, c.text);
    }
}

// The line under the header tells every event's distance from today (15.06.2025); a series and a
// birthday name it as that of the selected part-event.
TEST_F(RecurInputPageTest, ThePartEventLineTellsEveryKindItsDistanceFromToday)
{
    struct Case {
        Event stored;
        std::string line;
    };
    Event series = makeSeries();
    series.startDate = series.endDate = series.serStartDate = CDate(30, 6, 2025);
    // The distances are split into the largest units first. From 15.06.2025, ten days are 1 week +
    // 3 days and fifteen are 2 weeks + 1 day. The birthday counts from the day of birth: 75 years
    // to 03.04.2025, 2 months to 03.06.2025, then 12 days.
    const Case cases[] = {
        {makeAppointment(CDate(25, 6, 2025), "Arzt"), " In 1 Woche + 3 Tagen"},
        {makeAppointment(CDate(14, 6, 2025), "Arzt"), " Gestern"},
        {makeBirthday(CDate(3, 4, 1950), "Oma Erna"),
         " Ausgew. Teiltermin:  Vor 75 Jahren, 2 Monaten, 1 Woche + 5 Tagen"},
        {series, " Ausgew. Teiltermin:  In 2 Wochen + 1 Tag"},
    };
    // Taken by value because the cases are const and runOnRecurPage needs an Event it can bind
    // without const.
    for (Case c : cases) {
        runOnRecurPage(c.stored, [&c](EventInputSheet&, RecurInputPage& io_page) {
            EXPECT_EQ(io_page.getCtrlText(RIP_PART_EVENT_CTRLID), c.line) << c.stored.text;
        });
    }
}
