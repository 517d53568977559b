/*
 * Opens the event entry sheet through the fixture and checks how its main page loads an event,
 * lays out its controls and writes input back. A test sets CfgVars first, then hands runSheet
 * either a stored event or a null pointer with a date. The callback works on the open sheet and
 * closes it itself, mostly with a cancel, in the last test with OK. What has to outlive the sheet
 * is copied into locals captured by reference, or read afterwards from dialogEvent, which the page
 * shares with the tests.
 */
#include "EntryFixture.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputPage.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "render/ColourArithmetic.h"
#include "render/ViewLookPalette.h"
#include "settings/ReadOnlyDataMode.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

#include <vector>

namespace {

// Adds nothing to the fixture; the subclass gives these tests a suite name of their own in
// GoogleTest.
class EventInputPageTest : public EntryFixture {};

// Which of i_ids the focus chain of the page reaches from the first of them, in its order.
std::vector<int> focusOrder(const EventInputPage& i_page, const std::vector<int>& i_ids)
{
    // The list must not be empty, since front() is undefined on an empty vector. The first id
    // counts as reached without a step.
    std::vector<int> order{i_ids.front()};
    QWidget* widget = i_page.ctrl(i_ids.front());
    // Qt links the widgets of a window into a ring, so the walk would never end by itself if an id
    // were not in it. In that case the first id comes round again and is added a second time, and
    // the result differs from the expected list.
    for (int step = 0; step < 400 && order.size() < i_ids.size(); ++step) {
        widget = widget->nextInFocusChain();
        for (const int id : i_ids) {
            // Widgets that are not in the list are passed over, so only the order of the listed
            // controls among themselves counts, not what stands between them.
            if (i_page.ctrl(id) == widget)
                order.push_back(id);
        }
    }
    return order;
}

QDate pickedDate(const EventInputPage& i_page, int i_id)
{
    // The cast is unchecked: i_id has to name one of the date pickers, since another kind of
    // control would be read as a QDateEdit.
    return static_cast<QDateEdit*>(i_page.ctrl(i_id))->date();
}

}  // namespace

TEST_F(EventInputPageTest, ANewEventWithoutDefaultTimeOpensAllDay)
{
    CfgVars::doSetEvtsWithoutTimeToAllday = true;
    // Both flags start at the opposite of what is expected, so the test also fails if the callback
    // never runs.
    bool allDayChecked = false;
    bool timeChecked = true;
    runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
        allDayChecked = io_sheet.getMainPage().isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID);
        timeChecked = io_sheet.getMainPage().isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
        EXPECT_EQ(pickedDate(io_sheet.getMainPage(), EIP_START_DATE_PICKER_CTRLID), QDate(2025, 6, 20));
        EXPECT_EQ(io_sheet.windowTitle(), QStringLiteral("Termin/Geburtstag eingeben"));
        io_sheet.endWithCancel();
    });
    EXPECT_TRUE(allDayChecked);
    EXPECT_FALSE(timeChecked);
    // The sheet was cancelled, so these values come from opening the new event and not from an OK.
    EXPECT_TRUE(dialogEvent.isAllDay);
    EXPECT_EQ(dialogEvent.startDate, CDate(20, 6, 2025));
}

// A stored event without a time that ends on a later day opens all-day, in both entry modes.
TEST_F(EventInputPageTest, AnUntimedSpanOpensAllDay)
{
    struct SpanCase {
        const char* name;
        bool hasTime;
        bool asText;
        bool allDay;
    };
    const std::vector<SpanCase> cases{
        {"untimed, pickers", false, false, true},
        {"untimed, number fields", false, true, true},
        {"timed", true, false, false},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::doEvtInputAsText = c.asText;
        // Start and end share the clock time 9:00 and differ only in the day. The untimed cases
        // keep that 9:00 in the event, so the page has to go by hasTime and not by the times it
        // finds.
        Event stored = makeSpan(CDate(10, 3, 2025), CDate(12, 3, 2025), QorTime(9, 0), QorTime(9, 0));
        stored.hasTime = c.hasTime;
        // Starts as the wrong answer for this case, so a callback that does not run shows up as a
        // failure.
        bool allDayChecked = !c.allDay;
        runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
            allDayChecked = io_sheet.getMainPage().isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID);
            io_sheet.endWithCancel();
        });
        EXPECT_EQ(allDayChecked, c.allDay);
    }
}

TEST_F(EventInputPageTest, AnUntimedOneDayEventLosesItsEndAlsoWhenCancelled)
{
    Event stored = makeAppointment(CDate(10, 3, 2025), "Feiertag");
    stored.hasTime = false;
    // With the same day and the same time, the end falls exactly on the start.
    stored.endTime = stored.startTime;
    bool endChecked = true;
    runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
        endChecked = io_sheet.getMainPage().isCtrlChecked(EIP_END_CHECK_CTRLID);
        // Calls the cancel handler of the page itself, where the other tests close through the
        // sheet; entryCancelled is checked below for this route.
        io_sheet.getMainPage().onCancel();
    });
    EXPECT_FALSE(endChecked);
    // This looks at the caller's own event, which runSheet got by address: the end is gone from it
    // although the entry was cancelled.
    EXPECT_FALSE(stored.hasEnd);
    EXPECT_TRUE(entryCancelled);
    // Dropping the end while the event is open must not lead to a message box on cancel.
    EXPECT_TRUE(boxes.shown().empty());
}

// A timed event whose end equals its start has no end of its own: the end box is off and the end
// fields are blank, as they are after switching the end off.
TEST_F(EventInputPageTest, AnEndAtTheStartOpensWithoutAnEnd)
{
    CfgVars::doEvtInputAsText = true;
    Event stored = makeAppointment(CDate(10, 3, 2025), "Anruf");
    stored.endTime = stored.startTime;
    runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        EXPECT_FALSE(page.isCtrlChecked(EIP_END_CHECK_CTRLID));
        for (const int id : {EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID, EIP_END_HOUR_CTRLID,
                             EIP_END_MINUTE_CTRLID}) {
            // A blank number field holds two spaces, the four-digit year included, so a comparison
            // with an empty string would fail.
            EXPECT_EQ(page.getCtrlText(id), "  ") << id;
            EXPECT_FALSE(page.ctrl(id)->isEnabled()) << id;
        }
        // Checked while the sheet is still open: the event behind the page has no end even before
        // the page is closed.
        EXPECT_FALSE(dialogEvent.hasEnd);
        io_sheet.endWithCancel();
    });
}

TEST_F(EventInputPageTest, ABirthdayLoadsAsABirthdaySeries)
{
    Event stored = makeBirthday(CDate(3, 4, 1980), "Oma");
    runSheet(&stored, nullDate, [](EventInputSheet& io_sheet) {
        const EventInputPage& page = io_sheet.getMainPage();
        EXPECT_TRUE(page.isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID));
        // A birthday is stored as a series, yet the series box stays off and locked; only the
        // birthday box shows it.
        EXPECT_FALSE(page.isCtrlChecked(EIP_SERIES_CHECK_CTRLID));
        EXPECT_FALSE(page.ctrl(EIP_SERIES_CHECK_CTRLID)->isEnabled());
        EXPECT_TRUE(page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID));
        EXPECT_FALSE(page.ctrl(EIP_ALL_DAY_CHECK_CTRLID)->isEnabled());
        EXPECT_EQ(page.getCtrlText(EIP_START_LABEL_CTRLID), "Geburtsdatum:");
        EXPECT_EQ(page.getCtrlText(EIP_SUBJECT_LABEL_CTRLID), "Name: ");
        EXPECT_EQ(io_sheet.windowTitle(), QStringLiteral("Geburtstag bearbeiten"));
        io_sheet.endWithCancel();
    });
    EXPECT_TRUE(dialogEvent.isBirthdaySeries());
    EXPECT_EQ(dialogEvent.ivalUnit, DATE_UNIT_YEAR);
    // The loaded event is its own series definition, so the pointer has to lead to dialogEvent
    // itself and not to the stored event.
    EXPECT_EQ(dialogEvent.serDef, &dialogEvent);
    EXPECT_EQ(entryLoadedEvType, SERIAL_ETYPE);
}

TEST_F(EventInputPageTest, TextsShowAsTheUserTypedThem)
{
    // After C++ unescaping the stored text has a backslash before each quotation mark; the page
    // has to show the marks without it.
    Event stored = makeAppointment(CDate(10, 3, 2025), "Sag \\\"Hallo\\\"");
    // The pair _~ stands for a line break in stored texts. The one-line location shows it as a
    // space, the note below as a real new line.
    stored.location = "Haus_~Garten";
    stored.note = "Zeile 1_~Zeile \\\"2\\\"";
    runSheet(&stored, nullDate, [](EventInputSheet& io_sheet) {
        const EventInputPage& page = io_sheet.getMainPage();
        EXPECT_EQ(page.getSubjectText(), "Sag \"Hallo\"");
        EXPECT_EQ(page.getLocationText(), "Haus Garten");
        EXPECT_EQ(page.getNoteText(), "Zeile 1\nZeile \"2\"");
        EXPECT_EQ(io_sheet.windowTitle(), QStringLiteral("Termin bearbeiten"));
        io_sheet.endWithCancel();
    });
}

TEST_F(EventInputPageTest, NoticeLineTakesTheFirstRowThatApplies)
{
    const std::uint32_t red = 0x0000B8;
    const std::string monthEnd = EventInputPage::getMonthEndNoteText();
    struct Case {
        const char* name;
        bool fromReminder;
        std::string notice;
        int startDay;
        bool monthly;
        bool seriesPart;
        bool readOnly;
        std::string expected;
        std::uint32_t colour;
        bool info;
    };
    // Most rows also meet conditions of rows that have to lose, which pins down the order:
    // reminder, month end, kept notice, series part, read-only. The first row sets everything at
    // once and still expects the reminder text. The third shows that day 30 of a monthly series
    // replaces a kept notice, the last that a monthly series on day 10 gets no month-end text.
    const Case cases[] = {
        {"reminder", true, "alt", 31, true, true, true, theStringMgr().getStr(778), red, false},
        {"kept notice", false, "Hinweis", 10, false, true, true, "Hinweis", 0x123456, false},
        {"notice at month end", false, "Hinweis", 30, true, false, false, monthEnd, red, false},
        {"month end", false, "", 29, true, true, true, monthEnd, red, false},
        {"series part", false, "", 10, false, true, true, theStringMgr().getStr(798),
         subtractColourSaturated(dialogColour, 0x505050), true},
        {"read-only", false, "", 10, false, false, true, theStringMgr().getStr(837), red, false},
        {"nothing", false, "", 10, true, false, false, "", 0x123456, false},
    };
    Event stored = makeAppointment(CDate(10, 3, 2025), "Serie");
    runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        // All rows run on one open sheet, so each round has to set every input anew; otherwise the
        // result of the row before would leak in.
        for (const Case& c : cases) {
            entryFromReminder = c.fromReminder;
            isReadOnlyDataMode = c.readOnly;
            page.noticeText = c.notice;
            // A marker colour: rows that expect 0x123456 afterwards prove that updateNoticeLine
            // left the colour alone.
            page.noticeColour = 0x123456;
            // March has 31 days, so days 29, 30 and 31 are all valid start dates here.
            dialogEvent.startDate = CDate(c.startDay, 3, 2025);
            dialogEvent.ivalUnit = c.monthly ? DATE_UNIT_MONTH : DATE_UNIT_WEEK;
            dialogEvent.evType = c.seriesPart ? SERIAL_ETYPE : NORMAL_ETYPE;
            dialogEvent.hasEnd = true;
            dialogEvent.serStartDate = CDate(1, 1, 2025);
            // The values above were assigned straight to the fields, so the line has to be
            // refreshed by hand.
            page.updateNoticeLine();
            EXPECT_EQ(page.getCtrlText(EIP_NOTICE_LINE_CTRLID), c.expected) << c.name;
            EXPECT_EQ(page.noticeColour, c.colour) << c.name;
            // isVisibleTo asks whether the control would show if the page did, so the answer does
            // not depend on the sheet being on screen.
            EXPECT_EQ(page.ctrl(EIP_NOTICE_INFO_CTRLID)->isVisibleTo(&page), c.info) << c.name;
            // The names are wrapped in string_view to compare their characters; == on two char
            // pointers would compare addresses. Appending is allowed just for the reminder text
            // and the kept notice, not for a month-end text that displaced one.
            EXPECT_EQ(page.tzNoteAppendAllowed, std::string_view(c.name) == "reminder" ||
                                                    std::string_view(c.name) == "kept notice")
                << c.name;
        }
        // The last row already leaves both flags false. Setting them here keeps the cancel below
        // independent of which row stands last.
        isReadOnlyDataMode = false;
        entryFromReminder = false;
        io_sheet.endWithCancel();
    });
}

TEST_F(EventInputPageTest, TabOrdersOfPickersAndOfNumberFields)
{
    // The subject comes first because focusOrder starts its walk at the first entry.
    const std::vector<int> pickers{
        EIP_SUBJECT_CTRLID,          EIP_LOCATION_CTRLID,          EIP_NOTE_CTRLID,
        EIP_START_DATE_PICKER_CTRLID, EIP_START_TIME_CHECK_CTRLID, EIP_START_TIME_PICKER_CTRLID,
        EIP_END_CHECK_CTRLID,        EIP_END_DATE_PICKER_CTRLID,   EIP_END_TIME_PICKER_CTRLID,
        EIP_ALL_DAY_CHECK_CTRLID,    EIP_REMINDER_CHECK_CTRLID,    EIP_LEAD_TIME_CTRLID,
        EIP_LEAD_TIME_UNIT_CTRLID,   EIP_PRIVATE_CHECK_CTRLID,     EIP_SERIES_CHECK_CTRLID,
        EIP_BIRTHDAY_CHECK_CTRLID,   EIP_STYLE_LIST_CTRLID,        EIP_DIRECT_INPUT_CHECK_CTRLID,
        EIP_RESET_TEXTS_CTRLID,      EIP_CLEAR_TEXTS_CTRLID,       EIP_DELETE_CTRLID,
        EIP_INPUT_SETTINGS_CTRLID,   EIP_QUICK_ENTRY_INFO_CTRLID};
    // Same order as with pickers, but each date picker gives way to day, month and year and each
    // time picker to hour and minute: 23 entries become 29.
    const std::vector<int> numberFields{
        EIP_SUBJECT_CTRLID,       EIP_LOCATION_CTRLID,         EIP_NOTE_CTRLID,           EIP_START_DAY_CTRLID,
        EIP_START_MONTH_CTRLID,   EIP_START_YEAR_CTRLID,       EIP_START_TIME_CHECK_CTRLID, EIP_START_HOUR_CTRLID,
        EIP_START_MINUTE_CTRLID,  EIP_END_CHECK_CTRLID,        EIP_END_DAY_CTRLID,        EIP_END_MONTH_CTRLID,
        EIP_END_YEAR_CTRLID,      EIP_END_HOUR_CTRLID,         EIP_END_MINUTE_CTRLID,     EIP_ALL_DAY_CHECK_CTRLID,
        EIP_REMINDER_CHECK_CTRLID, EIP_LEAD_TIME_CTRLID,       EIP_LEAD_TIME_UNIT_CTRLID, EIP_PRIVATE_CHECK_CTRLID,
        EIP_SERIES_CHECK_CTRLID,  EIP_BIRTHDAY_CHECK_CTRLID,   EIP_STYLE_LIST_CTRLID,     EIP_DIRECT_INPUT_CHECK_CTRLID,
        EIP_RESET_TEXTS_CTRLID,   EIP_CLEAR_TEXTS_CTRLID,      EIP_DELETE_CTRLID,         EIP_INPUT_SETTINGS_CTRLID,
        EIP_QUICK_ENTRY_INFO_CTRLID};
    Event stored = makeAppointment(CDate(10, 3, 2025), "Arzt");
    for (const bool asText : {false, true}) {
        // Has to be set before runSheet, so that each mode is tested on a freshly opened sheet.
        CfgVars::doEvtInputAsText = asText;
        const std::vector<int>& expected = asText ? numberFields : pickers;
        runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
            EXPECT_EQ(focusOrder(io_sheet.getMainPage(), expected), expected) << asText;
            io_sheet.endWithCancel();
        });
    }
}

// The start row keeps its places and sizes whichever boxes are ticked: the end fields and the
// placeholders over the pickers that are off stand in the places of the start fields above them.
TEST_F(EventInputPageTest, TheEndAndTimeBoxesMoveNoField)
{
    CfgVars::defaultHasTime = true;
    runSheet(nullptr, CDate(17, 12, 2026), [&](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        // Qt puts off a new layout after controls are shown or hidden by posting a LayoutRequest.
        // Delivering those events first, for all receivers, makes geometry() return the new place
        // and not the old one.
        const auto place = [&](int i_id) {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return page.ctrl(i_id)->geometry();
        };
        // The order matters: the checks with the time switched off pick entries 2, 3 and 4 of
        // startPlaces, which are the date picker, the time box and the time picker.
        const std::vector<int> startRow{EIP_START_LABEL_CTRLID, EIP_START_WEEKDAY_CTRLID, EIP_START_DATE_PICKER_CTRLID,
                                        EIP_START_TIME_CHECK_CTRLID, EIP_START_TIME_PICKER_CTRLID};
        // Taken before the first click, as the reference for all later comparisons.
        std::vector<QRect> startPlaces;
        for (const int id : startRow)
            startPlaces.push_back(place(id));
        const auto expectStartRowKept = [&](const char* i_when) {
            for (std::size_t i = 0; i < startRow.size(); ++i)
                EXPECT_EQ(place(startRow[i]), startPlaces[i]) << i_when << ", control " << startRow[i];
        };
        // Under a start field, in its column and as wide.
        const auto expectBelow = [&](int i_id, int i_startId, const char* i_when) {
            // A failing ASSERT leaves only this lambda, and the test goes on with its next step.
            // The check matters because a hidden control can keep an old geometry.
            ASSERT_TRUE(page.ctrl(i_id)->isVisible()) << i_when << ", control " << i_id;
            EXPECT_EQ(place(i_id).left(), place(i_startId).left()) << i_when << ", control " << i_id;
            EXPECT_EQ(place(i_id).width(), place(i_startId).width()) << i_when << ", control " << i_id;
            // geometry() is relative to the parent widget, so the comparison holds only for
            // controls with the same parent.
            EXPECT_GT(place(i_id).top(), place(i_startId).bottom()) << i_when << ", control " << i_id;
        };
        expectBelow(EIP_END_DATE_HOLDER_CTRLID, EIP_START_DATE_PICKER_CTRLID, "end off");
        expectBelow(EIP_END_TIME_HOLDER_CTRLID, EIP_START_TIME_PICKER_CTRLID, "end off");

        QTest::mouseClick(page.ctrl(EIP_END_CHECK_CTRLID), Qt::LeftButton);
        ASSERT_TRUE(page.isEndOn());
        expectStartRowKept("end ticked");
        expectBelow(EIP_END_DATE_PICKER_CTRLID, EIP_START_DATE_PICKER_CTRLID, "end ticked");
        expectBelow(EIP_END_TIME_PICKER_CTRLID, EIP_START_TIME_PICKER_CTRLID, "end ticked");

        QTest::mouseClick(page.ctrl(EIP_START_TIME_CHECK_CTRLID), Qt::LeftButton);
        ASSERT_FALSE(page.isStartTimeOn());
        // The whole-row check does not fit here: with the time off, the placeholder stands in for
        // the picker and has to fill exactly its rectangle.
        EXPECT_EQ(place(EIP_START_TIME_HOLDER_CTRLID), startPlaces[4]);
        EXPECT_EQ(place(EIP_START_TIME_CHECK_CTRLID), startPlaces[3]);
        EXPECT_EQ(place(EIP_START_DATE_PICKER_CTRLID), startPlaces[2]);
        // Switches the time on again, so that the next check of the whole start row finds the
        // picker back in place.
        QTest::mouseClick(page.ctrl(EIP_START_TIME_CHECK_CTRLID), Qt::LeftButton);

        QTest::mouseClick(page.ctrl(EIP_END_CHECK_CTRLID), Qt::LeftButton);
        ASSERT_FALSE(page.isEndOn());
        expectStartRowKept("end unticked");
        expectBelow(EIP_END_DATE_HOLDER_CTRLID, EIP_START_DATE_PICKER_CTRLID, "end unticked");
        io_sheet.endWithCancel();
    });
}

TEST_F(EventInputPageTest, LeavingForTheRecurrencePageAndBackKeepsTypedDates)
{
    for (const bool asText : {false, true}) {
        CfgVars::doEvtInputAsText = asText;
        runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            if (asText) {
                page.setCtrlText(EIP_START_DAY_CTRLID, "24");
                page.setCtrlText(EIP_START_MONTH_CTRLID, "12");
                page.setCtrlText(EIP_START_YEAR_CTRLID, "2025");
            } else {
                static_cast<QDateEdit*>(page.ctrl(EIP_START_DATE_PICKER_CTRLID))->setDate(QDate(2025, 12, 24));
            }
            // Leaving the main page is what writes the typed date to dialogEvent; the test presses
            // no OK.
            io_sheet.setActivePage(EventInputSheet::recurPageIndex);
            EXPECT_EQ(dialogEvent.startDate, CDate(24, 12, 2025)) << asText;
            io_sheet.setActivePage(EventInputSheet::mainPageIndex);
            // Picker and number fields are both checked in both modes: coming back has to fill the
            // set that was not used for typing as well.
            EXPECT_EQ(pickedDate(page, EIP_START_DATE_PICKER_CTRLID), QDate(2025, 12, 24)) << asText;
            EXPECT_EQ(page.getCtrlText(EIP_START_DAY_CTRLID), "24") << asText;
            // 24 December 2025 is a Wednesday, while the opening date, 20 June 2025, is a Friday,
            // so a label that was not refreshed would be noticed.
            EXPECT_EQ(page.getCtrlText(EIP_START_WEEKDAY_CTRLID), "Mi") << asText;
            EXPECT_EQ(dialogEvent.startDate, CDate(24, 12, 2025)) << asText;
            io_sheet.endWithCancel();
        });
    }
}

TEST_F(EventInputPageTest, ANewEventWithADefaultTimeOpensAtThatTime)
{
    CfgVars::defaultHasTime = true;
    // Counted in minutes from midnight: 9 * 60 + 30 = 570 stands for 9:30.
    CfgVars::defaultSetTime = 9 * 60 + 30;
    // A default QTime is invalid and equals no real time, so the comparison below fails if the
    // callback does not run.
    QTime shown;
    bool timeChecked = false;
    runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        shown = static_cast<QTimeEdit*>(page.ctrl(EIP_START_TIME_PICKER_CTRLID))->time();
        timeChecked = page.isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
        io_sheet.endWithCancel();
    });
    EXPECT_TRUE(timeChecked);
    EXPECT_EQ(shown, QTime(9, 30));
    EXPECT_TRUE(dialogEvent.hasTime);
    EXPECT_EQ(dialogEvent.startTime.getMinutes(), 9 * 60 + 30);
}

// Ticking the end box of a timed event without an end proposes the start plus the default
// duration (an hour), for a new event and for a stored one, with pickers and with number fields.
TEST_F(EventInputPageTest, TheEndSwitchedOnForATimedEventEndsAnHourAfterTheStart)
{
    CfgVars::defaultHasTime = true;
    // Noon differs on purpose from the 10:00 start of the stored rows: an end worked out from the
    // default time would give 13:00 there and not 11:00.
    CfgVars::defaultSetTime = 12 * 60;
    struct Case {
        const char* name;
        bool isStored;
        bool asText;
        QTime start;
        QTime end;
    };
    const Case cases[] = {
        {"new, pickers", false, false, QTime(12, 0), QTime(13, 0)},
        {"new, number fields", false, true, QTime(12, 0), QTime(13, 0)},
        {"stored, pickers", true, false, QTime(10, 0), QTime(11, 0)},
        {"stored, number fields", true, true, QTime(10, 0), QTime(11, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::doEvtInputAsText = c.asText;
        Event stored = makeAppointment(CDate(20, 6, 2025), "Zahnarzt");
        // Makes the stored event timed but without an end, the state in which ticking the box has
        // to propose one.
        stored.hasEnd = false;
        stored.endTime = stored.startTime;
        QTime endPicked;
        std::string endHour;
        std::string endMinute;
        runSheet(c.isStored ? &stored : nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            click(page, EIP_END_CHECK_CTRLID);
            // Picker and number fields are read in every case, but only those of the active entry
            // mode are compared below.
            endPicked = static_cast<QTimeEdit*>(page.ctrl(EIP_END_TIME_PICKER_CTRLID))->time();
            endHour = page.getCtrlText(EIP_END_HOUR_CTRLID);
            endMinute = page.getCtrlText(EIP_END_MINUTE_CTRLID);
            // A new event has no subject yet, so one is entered before OK is pressed.
            page.setCtrlText(EIP_SUBJECT_CTRLID, "Zahnarzt");
            // False means that OK closed the sheet, which is why no cancel follows in this test.
            EXPECT_FALSE(clickOkStaysOpen(io_sheet));
        });
        if (c.asText) {
            EXPECT_EQ(endHour, c.end.toString(QStringLiteral("HH")).toStdString());
            EXPECT_EQ(endMinute, "00");
        } else {
            EXPECT_EQ(endPicked, c.end);
        }
        EXPECT_TRUE(dialogEvent.hasTime);
        EXPECT_TRUE(dialogEvent.hasEnd);
        EXPECT_EQ(dialogEvent.startDate, CDate(20, 6, 2025));
        EXPECT_EQ(dialogEvent.endDate, CDate(20, 6, 2025));
        // The hour alone is enough because all times in the table are full hours: 10:00 gives 600
        // minutes and its end at 11:00 gives 660.
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), c.start.hour() * 60);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), c.end.hour() * 60);
        // The proposed end has to pass OK as it stands, without a message box.
        EXPECT_TRUE(boxes.shown().empty());
    }
}
