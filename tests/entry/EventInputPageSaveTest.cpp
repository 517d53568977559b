/*
 * Drives the event input page the way a user would and checks what a save makes of the input:
 * which message boxes appear, whether the sheet closes and what ends up in the edited event. Most
 * tests build a stored event, open it with onMainPage, change controls inside the lambda and press
 * OK. What the page shows is copied into locals there, while the global dialogEvent is also read
 * afterwards. Answers to questions have to be queued in boxes before OK is pressed, in the order
 * in which the questions come. Tests that loop over cases compare with the box count taken before,
 * because the recorded boxes add up within a test.
 */
#include "EntryFixture.h"

#include "common/ScopedTempDir.h"
#include "common/ScopedTimeZone.h"
#include "datetime/LocalTimeZone.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "event/EventUnitWords.h"
#include "fileformats/FileFormatsTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

#include <string>
#include <vector>

namespace {

// An empty i_part is found in any text, so a case without an expected message passes this check
// and needs a second one.
bool contains(const std::string& i_text, const std::string& i_part)
{
    return i_text.find(i_part) != std::string::npos;
}

// The day, month and year fields as typed. They stay text so that a case can hold a two-digit year
// or an empty field.
struct DateRow {
    const char* day;
    const char* month;
    const char* year;
};

// Row 0 is the start row, any other value the end row. The texts are set straight into the number
// fields; the test of the date order uses typeInto instead, because it also needs the weekdays to
// follow.
void typeDate(EventInputPage& io_page, int i_row, const DateRow& i_date)
{
    io_page.setCtrlText(i_row == 0 ? EIP_START_DAY_CTRLID : EIP_END_DAY_CTRLID, i_date.day);
    io_page.setCtrlText(i_row == 0 ? EIP_START_MONTH_CTRLID : EIP_END_MONTH_CTRLID, i_date.month);
    io_page.setCtrlText(i_row == 0 ? EIP_START_YEAR_CTRLID : EIP_END_YEAR_CTRLID, i_date.year);
}

// Follows the row rule of typeDate. Both parts are written each time, so a case without an hour
// has to pass blanks, which overwrite what the case before left there.
void typeTime(EventInputPage& io_page, int i_row, const char* i_hour, const char* i_minute)
{
    io_page.setCtrlText(i_row == 0 ? EIP_START_HOUR_CTRLID : EIP_END_HOUR_CTRLID, i_hour);
    io_page.setCtrlText(i_row == 0 ? EIP_START_MINUTE_CTRLID : EIP_END_MINUTE_CTRLID, i_minute);
}

// The cast is unchecked: the control with this id must exist and be a button. Whether the save was
// accepted shows afterwards in isEnded() of the sheet.
void pressOk(EventInputSheet& io_sheet)
{
    static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
}

// Counterpart of typeDate and typeTime for the picker widgets, used by the tests that do not
// switch on doEvtInputAsText. The casts are unchecked, so the ids must belong to a date and a time
// editor.
void pickStart(EventInputPage& io_page, QDate i_date, QTime i_time)
{
    static_cast<QDateEdit*>(io_page.ctrl(EIP_START_DATE_PICKER_CTRLID))->setDate(i_date);
    static_cast<QTimeEdit*>(io_page.ctrl(EIP_START_TIME_PICKER_CTRLID))->setTime(i_time);
}

// Where a test sets both rows this comes after pickStart, because a changed start can take the end
// along and would overwrite an end picked earlier.
void pickEnd(EventInputPage& io_page, QDate i_date, QTime i_time)
{
    static_cast<QDateEdit*>(io_page.ctrl(EIP_END_DATE_PICKER_CTRLID))->setDate(i_date);
    static_cast<QTimeEdit*>(io_page.ctrl(EIP_END_TIME_PICKER_CTRLID))->setTime(i_time);
}

// The destructor runs after the locals of the test body are gone, so a ScopedTimeZone in a test
// has already ended when the zone rule is worked out again. Without that, the rule of one test's
// zone would still hold in the next test.
class EventInputPageSaveTest : public EntryFixture {
protected:
    // A save reads the zone rule of the process's time zone, which some tests set.
    ~EventInputPageSaveTest() override { updateActiveZoneRule(); }

    // Gives an empty text when no box was shown, so it can stand in a failure message without
    // calling back() on an empty list.
    std::string lastText() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }

    // A calendar holding i_stored is loaded as at a start: with its lead time, and without a box.
    void expectStoredAndLoadedWithoutNotice(const Event& i_stored)
    {
        const std::string path = fromFsPath(tempDir.get() / "Termine.qzv");
        // The braces pass a pointer and a count, a list of one event. A failed ASSERT leaves this
        // helper only; the calling test goes on with its next statement.
        ASSERT_TRUE(writeCalendarDataFile(path, {&i_stored, 1}));
        // Counted after the write, so the comparison at the end covers the boxes of the reading
        // alone.
        const std::size_t before = boxes.shown().size();
        int numNormal = 0;
        int numSerial = 0;
        // The two counters are required by the reader and are not checked here; the size of the
        // returned list is what counts.
        const EventRecords loaded = readCalendarFile(path, numNormal, numSerial);
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0].alarmPrespan, i_stored.alarmPrespan);
        EXPECT_EQ(loaded[0].prespanUnit, i_stored.prespanUnit);
        EXPECT_EQ(boxes.shown().size(), before);
    }

    // GoogleTest builds a new fixture object for each test, so tests do not share this directory,
    // while the cases within one test do.
    ScopedTempDir tempDir;

    // Searches from the newest box back, so in a test with several cases the latest match wins.
    // The result is empty if no box has that title.
    std::string gatheredErrors() const
    {
        for (auto box = boxes.shown().rbegin(); box != boxes.shown().rend(); ++box) {
            // The three leading spaces belong to the title; a comparison without them would find
            // nothing.
            if (box->title == "   Fehlerhafte Eingabe")
                return box->text;
        }
        return {};
    }
};

// --- reading the number fields ---------------------------------------------------------------

struct ReadCase {
    DateRow date;
    const char* hour;
    const char* minute;
    // Selects the closing sentence of the message about a day that the month lacks: with 0 the
    // user is asked to correct the input, with 1 the text says that the date is set back to the
    // last valid value before it.
    int suffixKind;
    // Independent of complete: an empty month or a blank hour is valid but not complete, while
    // 31.04. is complete but not valid.
    bool valid;
    bool complete;
    // The null date where the date itself is refused. If just the time is refused, the date that
    // was read is still expected.
    CDate expectedDate;
    // Minutes since midnight, compared only for valid input.
    int expectedMinutes;
    std::string boxTitle;  // empty: no box
    std::string boxPart;
};

// All cases run on one open page and fill all five fields of the start row, so nothing of the case
// before remains. A refused input must show exactly one box, an accepted one none.
TEST_F(EventInputPageSaveTest, NumberFieldsAreReadWithOneMessagePerBrokenRule)
{
    const std::string correct = "Bitte korrigieren Sie Ihre Eingabe!";
    // 10:30 gives 10 * 60 + 30 = 630 minutes and 24:00 gives 1440, the highest time allowed; 24:01
    // is refused with a message of its own. A blank hour counts as 0, so "30" alone gives 30
    // minutes. An empty month is read as month 0.
    const std::vector<ReadCase> cases{
        {{"31", "04", "2025"}, "10", "00", 0, false, true, nullDate, 0, "  Eingabefehler",
         "den 31.04.2025 eingegeben.\nDer Monat April hat aber nur 30 Tage.\n\n" + correct},
        {{"29", "02", "2023"}, "10", "00", 1, false, true, nullDate, 0, "  Eingabefehler",
         "Der Monat Februar 2023 hat aber nur 28 Tage.\n\n" +
             std::string("Das Datum wird zurückgesetzt auf den letzten davor gültigen Wert!"_w1252)},
        {{"15", "06", "25"}, "10", "30", 0, true, true, CDate(15, 6, 2025), 630, "", ""},
        {{"15", "", "2025"}, "10", "30", 0, true, false, CDate(15, 0, 2025), 630, "", ""},
        {{"32", "06", "2025"}, "10", "30", 0, false, true, nullDate, 0, "Eingabefehler", "Tage von 1...31"},
        {{"15", "13", "2025"}, "10", "30", 0, false, true, nullDate, 0, "Eingabefehler", "Monate von 1...12"},
        {{"15", "06", "2025"}, "24", "00", 0, true, true, CDate(15, 6, 2025), 1440, "", ""},
        {{"15", "06", "2025"}, "24", "01", 0, false, true, CDate(15, 6, 2025), 0, "Eingabefehler", "ist 24:00 Uhr!"},
        {{"15", "06", "2025"}, "25", "00", 0, false, true, CDate(15, 6, 2025), 0, "Eingabefehler", "Stunden von 0...24"},
        {{"15", "06", "2025"}, "10", "60", 0, false, true, CDate(15, 6, 2025), 0, "Eingabefehler", "Minuten von 0...59"},
        {{"15", "06", "2025"}, "  ", "30", 0, true, false, CDate(15, 6, 2025), 30, "", ""},
    };
    CfgVars::doEvtInputAsText = true;
    // The case with the year "25" expects 2025, which depends on the current century, so the
    // globals are brought up to date before the first reading.
    updateCurrCenturyGlobals();
    Event stored = makeAppointment(CDate(10, 5, 2025), "Treffen");
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        for (const ReadCase& c : cases) {
            SCOPED_TRACE(std::string(c.date.day) + "." + c.date.month + "." + c.date.year + " " + c.hour + ":" + c.minute);
            const std::size_t before = boxes.shown().size();
            typeDate(io_page, 0, c.date);
            typeTime(io_page, 0, c.hour, c.minute);
            const DateTimeFieldsInput read = io_page.readDateTimeFields(0, c.suffixKind);
            EXPECT_EQ(read.valid, c.valid);
            EXPECT_EQ(read.complete, c.complete);
            EXPECT_EQ(read.date, c.expectedDate);
            // After a refusal the time has no agreed value; the 0 in those rows is a filler.
            if (c.valid) {
                EXPECT_EQ(read.time.getMinutes(), c.expectedMinutes);
            }
            if (c.boxTitle.empty()) {
                EXPECT_EQ(boxes.shown().size(), before);
            } else {
                // A failed ASSERT returns from the lambda, which skips the remaining cases and
                // keeps back() from being called on an empty list.
                ASSERT_EQ(boxes.shown().size(), before + 1);
                EXPECT_EQ(boxes.shown().back().title, c.boxTitle);
                EXPECT_TRUE(contains(lastText(), c.boxPart)) << lastText();
            }
        }
    });
}

// A presenter that, while its box is open, reads the page again.
class ReenteringPresenter final : public platform::MsgBoxPresenter {
public:
    // From here until the end of its life this object answers the message boxes, so the boxes
    // shown meanwhile are counted in shownCount.
    explicit ReenteringPresenter(EventInputPage& i_page) : page(i_page), installed(*this) {}

    // Runs while the outer readDateTimeFields is still waiting for its box. The nested reading
    // finds the same wrong date in the fields; if it showed a box as well, this method would be
    // entered again, and shownCount would go beyond 1.
    platform::MsgBoxAnswer present(const platform::MsgBoxDesc&) override
    {
        ++shownCount;
        nested = page.readDateTimeFields(0, 0);
        return {};
    }

    // Held by reference, so the page has to outlive the presenter.
    EventInputPage& page;
    DateTimeFieldsInput nested;
    int shownCount = 0;
    // Declared last: the other members are initialized before the presenter can be called, and
    // they are still there when the installation is undone.
    platform::ScopedMsgBoxPresenter installed;
};

TEST_F(EventInputPageSaveTest, AReadingWhileADateMessageIsOpenDoesNothing)
{
    CfgVars::doEvtInputAsText = true;
    Event stored = makeAppointment(CDate(10, 5, 2025), "Treffen");
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        typeDate(io_page, 0, {"31", "04", "2025"});
        // Installed after the typing, so that the count covers the reading below and nothing
        // earlier.
        ReenteringPresenter presenter(io_page);
        io_page.readDateTimeFields(0, 0);
        EXPECT_EQ(presenter.shownCount, 1);
        // The nested reading reports valid input with a null date: its caller has no error to
        // report and no date to take over.
        EXPECT_TRUE(presenter.nested.valid);
        EXPECT_TRUE(presenter.nested.date.isNullDate());
    });
}

// --- the order of start and end --------------------------------------------------------------

struct OrderCase {
    DateRow start;
    DateRow end;
    // Tells which row differs from the stored 10.05. to 12.05.2025: 0 the end, 1 the start, 2
    // both. The page does not receive it; it selects the checks below.
    int kind;
    std::string textStart;
    CDate expectedStart;
    CDate expectedEnd;
    // The day fields as they read after the save. For kinds 0 and 1 they show the stored days
    // again, for kind 2 the typed ones.
    const char* endDayField;
    const char* startDayField;
    const char* startWeekday;
    const char* endWeekday;
    // Whether the date-change line still complains about the order after the save. It does so only
    // where nothing was set back.
    bool orderWarningStays;
};

TEST_F(EventInputPageSaveTest, AnEndBeforeTheStartSetsBackTheFieldTheUserChanged)
{
    // In the first row the start keeps its stored 10, so the end typed as 08 is the changed field
    // and returns to 12. In the second row the end keeps its 12, so the start returns from 14 to
    // 10. In the third both were changed, so there is no single field to set back, and 14 and 13
    // stay.
    const std::vector<OrderCase> cases{
        {{"10", "05", "2025"}, {"08", "05", "2025"}, 0,
         "Das Enddatum darf nicht vor dem Startdatum liegen!\nALTE, UNG",
         CDate(10, 5, 2025), CDate(12, 5, 2025), "12", "10", "Sa", "Mo", false},
        {{"14", "05", "2025"}, {"12", "05", "2025"}, 1, "Das Startdatum darf nicht nach dem Enddatum liegen!\nALTE",
         CDate(10, 5, 2025), CDate(12, 5, 2025), "12", "10", "Sa", "Mo", false},
        {{"14", "05", "2025"}, {"13", "05", "2025"}, 2, "Das Startdatum darf nicht nach dem Enddatum liegen bzw.",
         CDate(10, 5, 2025), CDate(12, 5, 2025), "13", "14", "Mi", "Di", true},
    };
    CfgVars::doEvtInputAsText = true;
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Event stored = makeAppointment(CDate(10, 5, 2025), "Messe");
        stored.endDate = CDate(12, 5, 2025);
        const std::size_t before = boxes.shown().size();
        // Starts with the value that the test does not expect, so the check below also fails if
        // the lambda is not run.
        bool pageValid = true;
        std::string endField;
        std::string startField;
        std::string startWeekday;
        std::string endWeekday;
        std::string dateLine;
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            // Typed as the user does, so that the weekdays and the date-change line follow.
            for (const auto& [id, text] : {std::pair{EIP_START_DAY_CTRLID, c.start.day},
                                           std::pair{EIP_END_DAY_CTRLID, c.end.day}})
                typeInto(io_page, id, text);
            // The save is called directly instead of through OK; its verdict is left in
            // isDataValid.
            io_page.saveData(true);
            pageValid = io_page.isDataValid;
            endField = io_page.getItemText(EIP_END_DAY_CTRLID);
            startField = io_page.getItemText(EIP_START_DAY_CTRLID);
            startWeekday = io_page.getItemText(EIP_START_WEEKDAY_CTRLID);
            endWeekday = io_page.getItemText(EIP_END_WEEKDAY_CTRLID);
            dateLine = io_page.getItemText(EIP_DATE_CHANGE_LINE_CTRLID);
        });
        EXPECT_FALSE(pageValid);
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(boxes.shown().back().title, "Eingabefehler");
        // rfind with position 0 can match at the very start only, so this asks whether the text
        // begins with textStart.
        EXPECT_EQ(lastText().rfind(c.textStart, 0), 0U) << lastText();
        if (c.kind == 0) {
            EXPECT_TRUE(contains(lastText(), "Startdatum: 10.05.2025, Enddatum: 08.05.2025.\n\nDas Enddatum wird daher"));
        }
        if (c.kind == 1) {
            EXPECT_TRUE(contains(lastText(), "NEUE WERTE NACH KORREKTUR:\nStartdatum: 10.05.2025, Enddatum: 12.05.2025."));
        }
        EXPECT_EQ(endField, c.endDayField);
        EXPECT_EQ(startField, c.startDayField);
        EXPECT_EQ(startWeekday, c.startWeekday);
        EXPECT_EQ(endWeekday, c.endWeekday);
        EXPECT_EQ(contains(dateLine, "darf nicht"), c.orderWarningStays) << dateLine;
        // For kind 2 the input stays uncorrected, so the dates of that row are not compared with
        // the event.
        if (c.kind != 2) {
            EXPECT_EQ(dialogEvent.startDate, c.expectedStart);
            EXPECT_EQ(dialogEvent.endDate, c.expectedEnd);
        }
    }
}

// --- date-change texts -----------------------------------------------------------------------

TEST_F(EventInputPageSaveTest, DateChangeTextsNameTheNewDate)
{
    Event stored = makeAppointment(CDate(10, 5, 2025), "Treffen");
    std::string moved;
    std::string unchanged;
    std::string age;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // First run with untouched dates: the flag says that nothing changed, and the text
        // consists of the age or years part alone.
        io_page.updateDatesChangedFlag();
        unchanged = io_page.buildNormalDateText(false);
        // Taken before the dates move, because the text is worked out from the dates in
        // dialogEvent and would belong to the new date afterwards.
        age = getAgeOrYearsText(dialogEvent);
        // All three dates move together, so the event stays a one-day event. The flag has to be
        // updated after this assignment, as buildNormalDateText would otherwise still go by the
        // old comparison.
        dialogEvent.startDate = dialogEvent.endDate = dialogEvent.selSubEventDate = CDate(12, 5, 2025);
        io_page.updateDatesChangedFlag();
        moved = io_page.buildNormalDateText(false);
        EXPECT_EQ(moved, std::string("Das Datum ändert sich auf:\nMo, 12.05.2025\n"_w1252) +
                             getAgeOrYearsText(dialogEvent));
    });
    EXPECT_EQ(unchanged, age);
}

// " (nur noch 1-t�gig)" tells that an event which spanned several days now lies on one.
TEST_F(EventInputPageSaveTest, OnlyAnEventThatSpannedDaysIsToldItNowLiesOnOne)
{
    struct OneDayCase {
        const char* name;
        bool series;
        // Day in May 2025. The start is the 10th, so 10 means one day and 12 means three days.
        int endDay;
        // Makes the test pull the end to the start while the dialog is open. Just these cases may
        // show the remark; an event that was loaded with one day must not.
        bool toOneDay;
        bool told;
    };
    const std::vector<OneDayCase> cases{
        {"one-day series with times", true, 10, false, false},
        {"one-day appointment with times", false, 10, false, false},
        {"three-day appointment made one-day", false, 12, true, true},
        {"three-day series made one-day", true, 12, true, true},
    };
    for (const OneDayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event stored = makeAppointment(CDate(10, 5, 2025), "Kurs");
        stored.endDate = CDate(c.endDay, 5, 2025);
        if (c.series) {
            stored.evType = SERIAL_ETYPE;
            stored.serAppType = SER_APP_DEF;
            stored.ivalUnit = DATE_UNIT_MONTH;
            stored.interval = 1;
        }
        std::string line;
        onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
            if (c.toOneDay) {
                dialogEvent.endDate = dialogEvent.startDate;
                // Assigning to the global event does not refresh the page, so the line is built
                // again by hand before it is read.
                io_page.updateDateChangeLine(1);
            }
            line = io_page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID);
        });
        // The searched part ends before the umlaut, so the check does not depend on how that
        // letter is encoded.
        EXPECT_EQ(contains(line, " (nur noch 1-t"), c.told) << line;
    }
}

TEST_F(EventInputPageSaveTest, SeriesAndBirthdayTextsSayWhichDateMoves)
{
    // Puts a monthly event on the last day of a month that is too short for it. The remark about
    // the 30th below rests on this setting.
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
    Event stored = makeAppointment(CDate(31, 1, 2025), "Miete");
    stored.evType = SERIAL_ETYPE;
    stored.serAppType = SER_APP_DEF;
    stored.ivalUnit = DATE_UNIT_MONTH;
    stored.interval = 1;
    std::string seriesStart;
    std::string partEvent;
    std::string monthEnd;
    onMainPage(stored, [&](EventInputSheet&, EventInputPage& io_page) {
        // The two globals are set by hand to choose the wording of buildSeriesDateText: the series
        // start without a change first, then a moved part event.
        selPartEventIsSeriesStart = true;
        datesDifferFromLoaded = false;
        seriesStart = io_page.buildSeriesDateText(false);
        selPartEventIsSeriesStart = false;
        datesDifferFromLoaded = true;
        partEvent = io_page.buildSeriesDateText(false);
        // The series starts on the 31st and April has 30 days, so this part event lies on the 30th
        // and the text has to mention that it was brought forward.
        dialogEvent.selSubEventDate = CDate(30, 4, 2025);
        monthEnd = io_page.buildSeriesDateText(false);
    });
    EXPECT_EQ(seriesStart.rfind("Serienstart: Fr, 31.01.2025\n", 0), 0U) << seriesStart;
    EXPECT_EQ(partEvent.rfind(std::string("Das Teiltermin-Datum ändert sich auf:\nFr, 31.01.2025"_w1252), 0), 0U)
        << partEvent;
    EXPECT_TRUE(contains(monthEnd, "\nVorverlegt auf den 30. des Monats")) << monthEnd;

    // The number of the birthday comes from the selected part event, not from today: 2025 - 1980 =
    // 45.
    Event birthday = makeBirthday(CDate(3, 4, 1980), "Oma");
    std::string birthdayText;
    onMainPage(birthday, [&](EventInputSheet&, EventInputPage& io_page) {
        dialogEvent.selSubEventDate = CDate(3, 4, 2025);
        datesDifferFromLoaded = true;
        birthdayText = io_page.buildBirthdayDateText();
    });
    EXPECT_EQ(birthdayText.rfind(std::string("Der 45. Geburtstag ändert sich auf:\nDo, 03.04.2025\n"_w1252), 0), 0U)
        << birthdayText;
}

// --- span checks -------------------------------------------------------------------------------

TEST_F(EventInputPageSaveTest, TheSpanMayNotReachTheNextPartEventNorExceedAHundredYears)
{
    struct SpanCase {
        bool weeklySeries;
        CDate start;
        CDate end;
        bool accepted;
        const char* messagePart;
    };
    // A weekly series from 12.05. has its next part event on 19.05., so an end on that day is
    // refused and 18.05. is the last one allowed. Without a series the limit is the same day a
    // hundred years later: 12.05.2125 passes, 13.05.2125 does not.
    const std::vector<SpanCase> cases{
        {true, CDate(12, 5, 2025), CDate(19, 5, 2025), false, "Abstand bis zum"},
        {true, CDate(12, 5, 2025), CDate(18, 5, 2025), true, ""},
        {false, CDate(12, 5, 2025), CDate(13, 5, 2125), false, "maximal 100 Jahre"},
        {false, CDate(12, 5, 2025), CDate(12, 5, 2125), true, ""},
        {false, CDate(12, 5, 2025), CDate(11, 5, 2025), false, "Das Event-Ende liegt vor dem Event-Start!"},
    };
    // No sheet is opened here; the check is called directly and gets its input from dialogEvent
    // and the two dates.
    EventInputPage page;
    for (const SpanCase& c : cases) {
        // Both type fields are set for each case, because dialogEvent is global and still holds
        // the values of the case before.
        dialogEvent.serAppType = c.weeklySeries ? SER_APP_DEF : NO_SER_APP;
        dialogEvent.evType = c.weeklySeries ? SERIAL_ETYPE : NORMAL_ETYPE;
        dialogEvent.ivalUnit = DATE_UNIT_WEEK;
        dialogEvent.interval = 1;
        // Stands for errors found earlier in the same save. The check may append to the text but
        // must not replace it.
        std::string errors = "vorher\n";
        EXPECT_EQ(page.checkEventSpan(errors, c.start, c.end), c.accepted) << c.end.getDateStr(4);
        EXPECT_EQ(errors.rfind("vorher\n", 0), 0U);
        EXPECT_EQ(contains(errors, c.messagePart), true) << errors;
        // The text given has 7 characters, line break included, so a longer one means that a
        // message was added. This is the check that counts for accepted cases, whose empty
        // messagePart is found in any text.
        EXPECT_EQ(errors.size() > 7, !c.accepted);
    }
}

TEST_F(EventInputPageSaveTest, AnEndTimeBeforeTheStartGoesIntoTheGatheredBox)
{
    // Without the end following the start, the page keeps the end and only reports it.
    CfgVars::endDtFollowsStartDtOnExceed = false;
    Event stored = makeAppointment(CDate(10, 5, 2025), "Treffen");
    bool okAccepted = true;
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        // The same day as the start, but at a time before it, so the order is broken by the time
        // alone.
        pickEnd(io_page, QDate(2025, 5, 10), QTime(9, 0));
        pressOk(io_sheet);
        okAccepted = io_sheet.isEnded();
        // Besides the box, the page keeps a notice that asks the user to correct the errors or
        // cancel.
        EXPECT_EQ(io_page.noticeText, "Bitte Fehler korrigieren oder Eingabe abbrechen!");
    });
    EXPECT_FALSE(okAccepted);
    EXPECT_TRUE(contains(gatheredErrors(), "Ihre Eingabe enthielt folgende(n) Fehler:\n\nDas Event-Ende liegt vor"))
        << gatheredErrors();
}

// --- summer-time switches ----------------------------------------------------------------------

TEST_F(EventInputPageSaveTest, TimesInTheSkippedOrDoubledHourAreRefused)
{
    struct DstCase {
        QTime start;
        // If false, endDate and end are not entered, and an end time in the doubled hour must not
        // be objected to. The last case relies on this.
        bool hasEnd;
        QDate endDate;
        QTime end;
        const char* boxPart;  // empty: accepted
    };
    // In Berlin the clock jumps from 02:00 to 03:00 on this day, so 02:30 does not exist. On
    // 26.10.2025 it goes back from 03:00 to 02:00, and the hour from 02:00 runs twice.
    const QDate springSwitch(2025, 3, 30);
    const QDate autumnSwitch(2025, 10, 26);
    // 01:59 and 03:00 are the nearest minutes on either side of the skipped hour and have to pass.
    const std::vector<DstCase> cases{
        {QTime(2, 30), false, {}, {}, "Startzeit innerhalb des Zeitraums von 02:00-02:59 Uhr am 30.03.2025"},
        {QTime(1, 59), false, {}, {}, ""},
        {QTime(3, 0), false, {}, {}, ""},
        {QTime(1, 0), true, autumnSwitch, QTime(2, 15),
         "Endezeit innerhalb des zweimal durchlaufenen Zeitraums von 02:00-02:59 Uhr am 26.10.2025"},
        {QTime(1, 0), false, autumnSwitch, QTime(2, 15), ""},
    };
    // Turned off so that the zone of the process, set in the next line, decides about the
    // switches.
    CfgVars::doAlwaysUseHomeTimeZone = false;
    const ScopedTimeZone berlin{"Europe/Berlin"};
    for (const DstCase& c : cases) {
        SCOPED_TRACE(c.start.toString().toStdString());
        Event stored = makeAppointment(CDate(30, 3, 2025), "Nachtschicht");
        stored.hasEnd = c.hasEnd;
        stored.endDate = c.hasEnd ? CDate(26, 10, 2025) : stored.startDate;
        // Without an end of its own the start time alone is shown; an end would follow the start.
        if (!c.hasEnd)
            stored.endTime = stored.startTime;
        const std::size_t before = boxes.shown().size();
        bool accepted = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            pickStart(io_page, springSwitch, c.start);
            if (c.hasEnd)
                pickEnd(io_page, c.endDate, c.end);
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
        });
        // The case is accepted exactly when its message is empty.
        EXPECT_EQ(accepted, *c.boxPart == '\0');
        if (*c.boxPart != '\0') {
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_TRUE(contains(lastText(), c.boxPart)) << lastText();
        } else {
            EXPECT_EQ(boxes.shown().size(), before) << lastText();
        }
    }
}

// Where the clock switches at midnight, an event without a time is not taken for one at 00:00.
TEST_F(EventInputPageSaveTest, AnUntimedEventOnAMidnightSwitchDayIsAccepted)
{
    CfgVars::doAlwaysUseHomeTimeZone = false;
    // A POSIX zone rule: two hours ahead of UTC, as the sign counts westwards, with summer time
    // from the last Sunday in March to the last Sunday in October, both switches at 00:00.
    // 30.03.2025 is such a Sunday, so 00:00 to 00:59 is skipped.
    const ScopedTimeZone midnightSwitch{"XST-2XDT,M3.5.0/0,M10.5.0/0"};
    for (const bool hasTime : {false, true}) {
        SCOPED_TRACE(hasTime);
        Event stored = makeAppointment(CDate(30, 3, 2025), "Umzug");
        stored.hasTime = hasTime;
        stored.hasEnd = false;
        // The time lies in the skipped hour in both runs. With hasTime off it must be ignored, so
        // the two runs differ in that flag alone.
        stored.startTime = stored.endTime = QorTime(0, 30);
        bool accepted = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage&) {
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
        });
        EXPECT_EQ(accepted, !hasTime);
    }
}

TEST_F(EventInputPageSaveTest, AZoneWithoutSummerTimeChecksNoSwitch)
{
    CfgVars::doAlwaysUseHomeTimeZone = false;
    const ScopedTimeZone tokyo{"Asia/Tokyo"};
    Event stored = makeAppointment(CDate(30, 3, 2025), "Nachtschicht");
    stored.hasEnd = false;
    bool accepted = false;
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        pickStart(io_page, QDate(2025, 3, 30), QTime(2, 30));
        pressOk(io_sheet);
        accepted = io_sheet.isEnded();
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(boxes.shown().empty());
    // 02:30 is 2 * 60 + 30 = 150 minutes: the time is stored as picked and not shifted.
    EXPECT_EQ(dialogEvent.startTime.getMinutes(), 150);
}

// --- lead time ---------------------------------------------------------------------------------

// The limit of a year's minutes holds for the number in every unit: 9000 hours pass.
TEST_F(EventInputPageSaveTest, TheLeadTimeIsLimitedToTheMinutesOfAYearInEveryUnit)
{
    // refusedAtOnce means a box of its own, after which the field reads "0"; gathered means that
    // the message appears in the box listing the errors of the save.
    enum class Outcome { accepted, refusedAtOnce, gathered };
    struct LeadCase {
        const char* value;
        PRESPAN_UNIT unit;
        Outcome outcome;
    };
    // The limit is 365 * 24 * 60 = 525600 and is compared with the bare number, without converting
    // the unit. So 9000 hours pass although a year has 8760, and 525601 is refused for weeks just
    // as 600000 is for days. An empty field and the seven-digit number end up in the gathered box.
    const std::vector<LeadCase> cases{
        {"0", PRESPAN_UNIT_MIN, Outcome::accepted},
        {"-5", PRESPAN_UNIT_MIN, Outcome::refusedAtOnce},
        {"600000", PRESPAN_UNIT_MIN, Outcome::refusedAtOnce},
        {"1234567", PRESPAN_UNIT_MIN, Outcome::gathered},
        {"", PRESPAN_UNIT_MIN, Outcome::gathered},
        {"9000", PRESPAN_UNIT_HOUR, Outcome::accepted},
        {"8760", PRESPAN_UNIT_HOUR, Outcome::accepted},
        {"13", PRESPAN_UNIT_MONTH, Outcome::accepted},
        {"60", PRESPAN_UNIT_WEEK, Outcome::accepted},
        {"525600", PRESPAN_UNIT_MIN, Outcome::accepted},
        {"525601", PRESPAN_UNIT_WEEK, Outcome::refusedAtOnce},
        {"600000", PRESPAN_UNIT_DAY, Outcome::refusedAtOnce},
    };
    // \xE4 is the letter ä in code page 1252, the encoding of the page's texts. The escape ends
    // there because the following s is not a hexadecimal digit.
    const std::string limitText = "\nNur Erinnerungsvorlaufzeit-Werte\nvon 1 ... 525600 sind zul\xE4ssig!\n\nDer obere "
                                  "Grenzwert entspricht der Anzahl von Minuten in einem Jahr mit 365 Tagen.";
    for (const LeadCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + std::to_string(c.unit));
        // Every reminder lies ahead of the clock: no question about a past one.
        Event stored = makeAppointment(CDate(20, 6, 2027), "Arzt");
        const std::size_t before = boxes.shown().size();
        bool accepted = false;
        std::string field;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlChecked(EIP_REMINDER_CHECK_CTRLID, true);
            // The unit is chosen by its text, so the text comes from the same function that names
            // the units instead of being spelled out here.
            io_page.setCtrlText(EIP_LEAD_TIME_UNIT_CTRLID, getPrespanUnitText(c.unit, -1, false));
            // The check holds whatever the field lets through.
            static_cast<QLineEdit*>(io_page.ctrl(EIP_LEAD_TIME_CTRLID))->setMaxLength(32);
            io_page.setCtrlText(EIP_LEAD_TIME_CTRLID, c.value);
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
            field = io_page.getItemText(EIP_LEAD_TIME_CTRLID);
        });
        EXPECT_EQ(accepted, c.outcome == Outcome::accepted);
        switch (c.outcome) {
        case Outcome::accepted:
            EXPECT_EQ(boxes.shown().size(), before);
            // The conversion needs a number; the empty value is not among the accepted cases.
            EXPECT_EQ(dialogEvent.alarmPrespan, std::stoi(c.value));
            EXPECT_EQ(dialogEvent.prespanUnit, c.unit);
            // What the dialog accepts must also survive the calendar file: a value that the reader
            // finds too large would come back changed or with a notice.
            expectStoredAndLoadedWithoutNotice(dialogEvent);
            break;
        case Outcome::refusedAtOnce:
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.shown().back().title, "Eingabefehler");
            EXPECT_EQ(lastText(), limitText);
            EXPECT_EQ(field, "0");
            break;
        case Outcome::gathered:
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_TRUE(contains(gatheredErrors(), limitText)) << gatheredErrors();
            break;
        }
    }
}

// --- texts -------------------------------------------------------------------------------------

const std::string& storedTextOf(int i_id)
{
    // Any id other than the subject and the location stands for the note. The reference points
    // into the global event, so it shows the state after the latest dialog.
    switch (i_id) {
    case EIP_SUBJECT_CTRLID: return dialogEvent.text;
    case EIP_LOCATION_CTRLID: return dialogEvent.location;
    default: return dialogEvent.note;
    }
}

TEST_F(EventInputPageSaveTest, TextsAreLimitedByTheirStoredLength)
{
    struct TextCase {
        int id;
        std::string text;
        bool asks;
        // Length after the save. It can be greater than what was typed, because some characters
        // take two places in the stored form.
        std::size_t storedLength;
    };
    const std::string line(1999, 'a');
    // A quotation mark takes two places: 998 + 2 = 1000 just fits, while 999 + 2 = 1001 does not.
    // Shortening may not cut the pair in half, so 999 remain. A line break in the note counts
    // double too: 1999 + 2 + 1999 = 4000 is the limit, and one more letter brings up the question.
    const std::vector<TextCase> cases{
        {EIP_SUBJECT_CTRLID, std::string(1000, 'a'), false, 1000},
        {EIP_SUBJECT_CTRLID, std::string(1001, 'a'), true, 1000},
        {EIP_SUBJECT_CTRLID, std::string(998, 'a') + "\"", false, 1000},
        {EIP_SUBJECT_CTRLID, std::string(999, 'a') + "\"", true, 999},
        {EIP_LOCATION_CTRLID, std::string(1001, 'a'), true, 1000},
        {EIP_NOTE_CTRLID, line + "\n" + line, false, 4000},
        {EIP_NOTE_CTRLID, line + "\n" + line + "a", true, 4000},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.text.size()));
        Event stored = makeAppointment(CDate(20, 6, 2026), "Arzt");
        const std::size_t before = boxes.shown().size();
        // Yes lets the page shorten the text, after which the save goes through. An answer queued
        // for a case that asks nothing would be left over for a later question.
        if (c.asks)
            boxes.queueAnswer(IDYES_MBRESULT);
        bool accepted = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlText(c.id, c.text);
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
        });
        EXPECT_TRUE(accepted);
        ASSERT_EQ(boxes.shown().size(), before + (c.asks ? 1 : 0));
        if (c.asks) {
            EXPECT_TRUE(contains(lastText(), "die maximal zul")) << lastText();
        }
        EXPECT_EQ(storedTextOf(c.id).size(), c.storedLength);
    }
}

// No leaves the text to the user: it stays in the field at its full 1200 characters, the sheet
// remains open, and no box with gathered errors follows, since there is no other error.
TEST_F(EventInputPageSaveTest, EditingAnOverlongTextByHandKeepsTheDialogOpenWithoutFurtherBoxes)
{
    Event stored = makeAppointment(CDate(20, 6, 2026), "Arzt");
    boxes.queueAnswer(IDNO_MBRESULT);
    bool accepted = true;
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        io_page.setCtrlText(EIP_SUBJECT_CTRLID, std::string(1200, 'x'));
        pressOk(io_sheet);
        accepted = io_sheet.isEnded();
        EXPECT_EQ(io_page.getSubjectText().size(), 1200U);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(boxes.shown().size(), 1U);
}

TEST_F(EventInputPageSaveTest, AnEmptySubjectAndLineBreaksInTheLocationAreReported)
{
    Event stored = makeAppointment(CDate(20, 6, 2026), "Arzt");
    boxes.queueAnswer(IDYES_MBRESULT);
    bool accepted = true;
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        io_page.setCtrlText(EIP_SUBJECT_CTRLID, "");
        // Set on the widget itself, so that the line break is part of the field's text when OK is
        // pressed.
        static_cast<QLineEdit*>(io_page.ctrl(EIP_LOCATION_CTRLID))->setText("Praxis\nRaum 2");
        pressOk(io_sheet);
        accepted = io_sheet.isEnded();
    });
    EXPECT_FALSE(accepted);
    // The question about the line breaks comes first, during the reading of the texts; the box
    // with the gathered errors follows at the end.
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_TRUE(contains(boxes.shown()[0].text, "Es wurden Zeilenumbr")) << boxes.shown()[0].text;
    // The word is checked in two pieces around its umlaut, so the encoding of that letter does not
    // matter.
    EXPECT_TRUE(contains(gatheredErrors(), "Bitte f")) << gatheredErrors();
    EXPECT_TRUE(contains(gatheredErrors(), "llen sie das Feld \"Betreff\" aus!")) << gatheredErrors();
    // Yes removes the line break without putting a space in its place. The cleaned text reaches
    // dialogEvent although the dialog stays open.
    EXPECT_EQ(dialogEvent.location, "PraxisRaum 2");
}

// A question answered "edit it yourself" or a subject time that cannot be used does not hide the
// errors of the other fields.
TEST_F(EventInputPageSaveTest, ARefusedTextStillShowsTheGatheredErrors)
{
    struct RefusedCase {
        const char* name;
        CDate end;
        const char* subject;
        std::string location;
        // Number of questions about texts before the gathered box. The multi-day case has none, as
        // its time in the subject causes no box.
        int questions;
        const char* subjectShown;
    };
    const std::vector<RefusedCase> cases{
        {"location edited by hand", CDate(20, 6, 2026), "Arzt", std::string(1200, 'x'), 1, "Arzt"},
        {"time in a multi-day subject", CDate(22, 6, 2026), "9h Messe", "Praxis", 0, "Messe"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::doApplyFastInputEval = true;
        Event stored = makeAppointment(CDate(20, 6, 2026), "Arzt");
        stored.endDate = c.end;
        const std::size_t before = boxes.shown().size();
        if (c.questions > 0)
            boxes.queueAnswer(IDNO_MBRESULT);
        bool accepted = true;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlText(EIP_SUBJECT_CTRLID, c.subject);
            io_page.setCtrlText(EIP_LOCATION_CTRLID, c.location);
            io_page.setCtrlChecked(EIP_REMINDER_CHECK_CTRLID, true);
            // An empty lead time is an error that goes into the gathered box. It is the second
            // error that must show although a text was refused already.
            io_page.setCtrlText(EIP_LEAD_TIME_CTRLID, "");
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
            // The time is taken off a refused subject, so "9h Messe" reads "Messe", while the
            // over-long location keeps its full length.
            EXPECT_EQ(io_page.getSubjectText(), c.subjectShown);
            EXPECT_EQ(io_page.getLocationText(), c.location);
        });
        EXPECT_FALSE(accepted);
        ASSERT_EQ(boxes.shown().size(), before + c.questions + 1);
        EXPECT_EQ(boxes.shown().back().title, "   Fehlerhafte Eingabe");
        EXPECT_TRUE(contains(gatheredErrors(), "Nur Erinnerungsvorlaufzeit-Werte")) << gatheredErrors();
    }
}

// A text the user edits by hand or a subject time that cannot be used keeps the dialog open, but
// the last questions of OK are still asked: the past reminder, then the summer-time switch.
TEST_F(EventInputPageSaveTest, TheLastQuestionsAreAskedAlsoWhenATextIsLeftToTheUser)
{
    struct LastQuestionCase {
        const char* name;
        CDate end;
        const char* subject;
        std::string location;
        int textQuestions;
    };
    const std::vector<LastQuestionCase> cases{
        {"location edited by hand", CDate(10, 6, 2025), "Arzt", std::string(1200, 'x'), 1},
        {"time in a multi-day subject", CDate(12, 6, 2025), "9h Messe", "Praxis", 0},
    };
    for (const LastQuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::doApplyFastInputEval = true;
        Event stored = makeAppointment(CDate(10, 6, 2025), "Arzt");
        stored.endDate = c.end;
        const std::size_t before = boxes.shown().size();
        // The answers are queued in the order of the boxes: No to the over-long location first,
        // then Yes to the past reminder.
        for (int i = 0; i < c.textQuestions; ++i)
            boxes.queueAnswer(IDNO_MBRESULT);
        boxes.queueAnswer(IDYES_MBRESULT);
        bool accepted = true;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlText(EIP_SUBJECT_CTRLID, c.subject);
            io_page.setCtrlText(EIP_LOCATION_CTRLID, c.location);
            io_page.setCtrlChecked(EIP_REMINDER_CHECK_CTRLID, true);
            io_page.setCtrlText(EIP_LEAD_TIME_CTRLID, "15");
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
        });
        // Yes to the past reminder would close the dialog by itself; the text that was left to the
        // user still keeps it open.
        EXPECT_FALSE(accepted);
        ASSERT_EQ(boxes.shown().size(), before + c.textQuestions + 1);
        EXPECT_TRUE(contains(lastText(), "liegt in der Vergangenheit")) << lastText();
    }
    CfgVars::doAlwaysUseHomeTimeZone = false;
    const ScopedTimeZone berlin{"Europe/Berlin"};
    Event stored = makeAppointment(CDate(30, 3, 2025), "Arzt");
    // Answers the question about the over-long location. The summer-time message comes after it
    // and has to be the last box.
    boxes.queueAnswer(IDNO_MBRESULT);
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        pickStart(io_page, QDate(2025, 3, 30), QTime(2, 30));
        io_page.setCtrlText(EIP_LOCATION_CTRLID, std::string(1200, 'x'));
        pressOk(io_sheet);
        EXPECT_FALSE(io_sheet.isEnded());
    });
    EXPECT_TRUE(contains(lastText(), "Startzeit innerhalb des Zeitraums von 02:00-02:59 Uhr")) << lastText();
}

// Leaving an over-long one-line text to the user does not skip the question about its line breaks.
TEST_F(EventInputPageSaveTest, AnOverlongTextEditedByHandIsStillAskedAboutItsLineBreaks)
{
    Event stored = makeAppointment(CDate(20, 6, 2026), "Arzt");
    boxes.queueAnswer(IDNO_MBRESULT);
    boxes.queueAnswer(IDYES_MBRESULT);
    bool accepted = true;
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        // 600 + 1 + 600 characters are over the limit of 1000, so this text brings up both
        // questions: first the one about the length, then the one about the line break.
        static_cast<QLineEdit*>(io_page.ctrl(EIP_LOCATION_CTRLID))
            ->setText(QString(600, QChar('x')) + "\n" + QString(600, QChar('y')));
        pressOk(io_sheet);
        accepted = io_sheet.isEnded();
        // The line break is gone, but nothing was cut: 1200 characters remain for the user to
        // shorten.
        EXPECT_EQ(io_page.getLocationText(), std::string(600, 'x') + std::string(600, 'y'));
    });
    EXPECT_FALSE(accepted);
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_TRUE(contains(boxes.shown()[0].text, "die maximal zul")) << boxes.shown()[0].text;
    EXPECT_TRUE(contains(boxes.shown()[1].text, "Es wurden Zeilenumbr")) << boxes.shown()[1].text;
}

// --- a time at the start of the subject --------------------------------------------------------

TEST_F(EventInputPageSaveTest, ATimeInTheSubjectOfAMultiDayEventIsRefused)
{
    CfgVars::doApplyFastInputEval = true;
    Event stored = makeAppointment(CDate(10, 5, 2025), "Messe");
    stored.endDate = CDate(12, 5, 2025);
    bool accepted = true;
    onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
        io_page.setCtrlText(EIP_SUBJECT_CTRLID, "9h Messe");
        pressOk(io_sheet);
        accepted = io_sheet.isEnded();
        EXPECT_EQ(io_page.getSubjectText(), "Messe");
        // The refusal is told in the notice of the page instead of a box, which is why the list of
        // boxes stays empty below.
        EXPECT_EQ(io_page.noticeText, theStringMgr().getStr(768));
    });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(boxes.shown().empty());
}

// A time range in the subject that ends before it starts stops the save, also without fast input.
TEST_F(EventInputPageSaveTest, ASubjectWhoseTimeEndsBeforeItStartsIsRefused)
{
    for (const bool fastInput : {true, false}) {
        SCOPED_TRACE(fastInput);
        CfgVars::doApplyFastInputEval = fastInput;
        Event stored = makeAppointment(CDate(10, 5, 2025), "Sitzung");
        const std::size_t before = boxes.shown().size();
        bool accepted = true;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlText(EIP_SUBJECT_CTRLID, "10:30-10:15 Sitzung");
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
        });
        EXPECT_FALSE(accepted);
        // Further boxes may follow the message, so only the first new one, at index before, is
        // compared.
        ASSERT_GT(boxes.shown().size(), before);
        EXPECT_EQ(boxes.shown()[before].title, theStringMgr().getStr(775));
        EXPECT_EQ(boxes.shown()[before].text, theStringMgr().getStr(776));
    }
}

TEST_F(EventInputPageSaveTest, ATimeInTheSubjectIsTakenOrTheStartTimeBoxProposesOne)
{
    struct SubjectCase {
        const char* subject;
        int startMinutes;
    };
    // A time form whose values cannot be used gets the start time that the box proposes.
    const std::vector<SubjectCase> cases{{"9h Arzt", 9 * 60}, {"25h Arzt", 12 * 60}};
    for (const SubjectCase& c : cases) {
        SCOPED_TRACE(c.subject);
        CfgVars::doApplyFastInputEval = true;
        // The start time proposed for "25h", which looks like a time but has no usable hour. It
        // differs from the 9:00 of the other case, so the result shows where the time came from.
        CfgVars::defaultSetTime = 12 * 60;
        Event stored = makeAppointment(CDate(20, 6, 2026), "Arzt");
        // The event starts without a time, so the time it has afterwards must come from the
        // subject or from the proposal.
        stored.hasTime = false;
        stored.hasEnd = false;
        stored.endTime = stored.startTime;
        bool accepted = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlText(EIP_SUBJECT_CTRLID, c.subject);
            pressOk(io_sheet);
            accepted = io_sheet.isEnded();
        });
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(dialogEvent.hasTime);
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), c.startMinutes);
        // The time form is removed from the subject in both cases, also where its value could not
        // be used.
        EXPECT_EQ(dialogEvent.text, "Arzt");
    }
}

TEST_F(EventInputPageSaveTest, ATimeInTheSubjectOfAnAllDayEventAsksWhichOneHolds)
{
    struct AskCase {
        bool fastInput;
        int answer;
        bool allDay;
        bool hasTime;
        std::string subject;
    };
    // Yes gives up the all-day mark, No keeps it. Fast input decides whether "9h" is taken out of
    // the subject: with it the text becomes "Zahnarzt" under either answer, and after Yes the
    // event starts at 9:00. Without it the subject keeps the time, and the event gets none.
    const std::vector<AskCase> cases{
        {true, IDYES_MBRESULT, false, true, "Zahnarzt"},
        {true, IDNO_MBRESULT, true, false, "Zahnarzt"},
        {false, IDYES_MBRESULT, false, false, "9h Zahnarzt"},
        {false, IDNO_MBRESULT, true, false, "9h Zahnarzt"},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fastInput) + " " + std::to_string(c.answer));
        CfgVars::doApplyFastInputEval = c.fastInput;
        Event stored = makeAppointment(CDate(20, 6, 2026), "Zahnarzt");
        stored.hasTime = false;
        stored.hasEnd = false;
        stored.isAllDay = true;
        const std::size_t before = boxes.shown().size();
        boxes.queueAnswer(c.answer);
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlText(EIP_SUBJECT_CTRLID, "9h Zahnarzt");
            pressOk(io_sheet);
            EXPECT_TRUE(io_sheet.isEnded());
        });
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_TRUE(contains(lastText(), "Beides schlie")) << lastText();
        EXPECT_EQ(dialogEvent.isAllDay, c.allDay);
        EXPECT_EQ(dialogEvent.hasTime, c.hasTime);
        EXPECT_EQ(dialogEvent.text, c.subject);
        if (c.hasTime) {
            EXPECT_EQ(dialogEvent.startTime.getMinutes(), 9 * 60);
        }
    }
}

// --- the past reminder -------------------------------------------------------------------------

TEST_F(EventInputPageSaveTest, APastReminderIsAskedAboutAndOnlyYesOrATooFarBackNoticeEndsTheDialog)
{
    struct PastCase {
        CDate start;
        int answer;
        bool ended;
        // What the sheet notes about the past reminder: 2 after Yes, 1 after the notice about one
        // too far back, 0 when the dialog stays open.
        int decision;
    };
    const std::vector<PastCase> cases{
        {CDate(10, 6, 2025), IDYES_MBRESULT, true, 2},
        {CDate(10, 6, 2025), IDNO_MBRESULT, false, 0},
        {CDate(10, 6, 2025), IDCANCEL_MBRESULT, false, 0},
        {CDate(10, 6, 2020), IDOK_MBRESULT, true, 1},
    };
    for (const PastCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.getYear()) + " " + std::to_string(c.answer));
        Event stored = makeAppointment(c.start, "Vergangen");
        const std::size_t before = boxes.shown().size();
        // The cancel case closes the box without choosing a button, which has to count like No.
        if (c.answer == IDCANCEL_MBRESULT)
            boxes.queueClose();
        else
            boxes.queueAnswer(c.answer);
        bool ended = false;
        // None of the cases expects -1, so a value that was not read from the sheet is noticed.
        int decision = -1;
        bool reminderBoxChecked = false;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage& io_page) {
            io_page.setCtrlChecked(EIP_REMINDER_CHECK_CTRLID, true);
            io_page.setCtrlText(EIP_LEAD_TIME_CTRLID, "15");
            pressOk(io_sheet);
            ended = io_sheet.isEnded();
            decision = io_sheet.pastReminderDecision;
            reminderBoxChecked = io_page.isCtrlChecked(EIP_REMINDER_CHECK_CTRLID);
        });
        EXPECT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(decision, c.decision);
        // After No or closing the box, the user is back in the dialog with the reminder still
        // checked and can change it.
        if (!c.ended) {
            EXPECT_TRUE(reminderBoxChecked);
        }
    }
}

// A reminder left as it was is switched on again without a question: a moment still ahead or
// just past stays on, one too far back goes off.
TEST_F(EventInputPageSaveTest, AnUntouchedPastReminderIsSwitchedOnWithoutAQuestion)
{
    struct UntouchedCase {
        CDate start;
        bool reminds;
        // Set for a moment that is past but recent, so that the reminder is still due. An
        // appointment in 2026 has nothing pending, and for the one in 2020 the reminder is
        // switched off.
        bool pending;
    };
    const std::vector<UntouchedCase> cases{
        {CDate(20, 6, 2026), true, false},
        {CDate(10, 6, 2025), true, true},
        {CDate(10, 6, 2020), false, false},
    };
    for (const UntouchedCase& c : cases) {
        SCOPED_TRACE(c.start.getYear());
        Event stored = makeAppointment(c.start, "Erinnert");
        // The reminder comes from the stored event and the lambda changes nothing, which sets this
        // apart from the test above, where checking the box leads to the question.
        stored.doShowAlarm = true;
        stored.alarmPrespan = 15;
        const std::size_t before = boxes.shown().size();
        bool ended = false;
        int decision = -1;
        onMainPage(stored, [&](EventInputSheet& io_sheet, EventInputPage&) {
            pressOk(io_sheet);
            ended = io_sheet.isEnded();
            decision = io_sheet.pastReminderDecision;
        });
        EXPECT_EQ(boxes.shown().size(), before);
        EXPECT_TRUE(ended);
        // Stays 0 even for the event of 2020: the reminder goes off without a decision by the
        // user.
        EXPECT_EQ(decision, 0);
        EXPECT_EQ(dialogEvent.doShowAlarm, c.reminds);
        EXPECT_EQ(dialogEvent.alarmPending, c.pending);
        // The lead time is kept also where the reminder itself is switched off.
        EXPECT_EQ(dialogEvent.alarmPrespan, 15);
    }
}

}  // namespace
