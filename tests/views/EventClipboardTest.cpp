/*
 * Checks the text that events become on the system clipboard, and then the copy, cut and paste
 * commands around it. The first group hands a selection list straight to buildEventsClipboardText,
 * with no stored events involved, and compares whole strings. The second group runs on
 * EventCommandTest: events are stored and shown, selected by subject, and copied or cut into
 * clipboardEvtList. A paste then takes its target day from the curDate and markedDate of
 * calendarDoc, so these are set before it. Refused pastes are read from the recorded message boxes
 * and from an unchanged store.
 */
#include "EventCommandTestSupport.h"
#include "event/EventTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/TextEscape.h"
#include "foundation/Utf8Conv.h"
#include "render/DocCal.h"
#include "views/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the copy settings a case switches on are on.
class ClipboardTextTest : public ::testing::Test {
protected:
    ClipboardTextTest()
    {
        // The settings member is constructed before this body runs, so it holds the earlier values
        // by the time the flags are cleared.
        CfgVars::doCopyWeekday = CfgVars::doCopyDayMonth = CfgVars::doCopyYear = false;
        CfgVars::doCopyYear4Digits = CfgVars::doCopyEventText = CfgVars::doCopyTime = false;
        CfgVars::doFillTimeCopyAreaWithSpaces = CfgVars::doCopyLocationText = CfgVars::doCopyLocationHint = false;
        CfgVars::doCopyNoteText = CfgVars::doCopyNoteHint = CfgVars::doCopyEndDateTime = false;
    }
    ~ClipboardTextTest() override { list.removeAll(); }

    // Empties the list first, so a test can call this several times and each text comes from the
    // events of that call alone.
    std::string textOf(std::initializer_list<Event> i_events)
    {
        list.removeAll();
        for (const Event& event : i_events)
            list.addCopy(event);
        return buildEventsClipboardText(list);
    }

    SelEvtList list;
    // Needs one bool for each flag the constructor clears. A flag cleared there but not listed
    // here would stay changed for the tests that follow.
    RestoreOnExit<bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool> settings{
        CfgVars::doCopyWeekday,      CfgVars::doCopyDayMonth,      CfgVars::doCopyYear,
        CfgVars::doCopyYear4Digits,  CfgVars::doCopyEventText,     CfgVars::doCopyTime,
        CfgVars::doFillTimeCopyAreaWithSpaces, CfgVars::doCopyLocationText, CfgVars::doCopyLocationHint,
        CfgVars::doCopyNoteText,     CfgVars::doCopyNoteHint,      CfgVars::doCopyEndDateTime};
};

TEST_F(ClipboardTextTest, TimesAreAlignedWhenOneEventHasARange)
{
    CfgVars::doCopyDayMonth = CfgVars::doCopyTime = CfgVars::doFillTimeCopyAreaWithSpaces = true;
    CfgVars::doCopyEventText = true;
    const CDate day(14, 3, 2025);
    // Times are minutes since midnight: 600 to 660 is the range 10:00-11:00, while 570 to 570 is a
    // single time, 09:30.
    const std::string text =
        textOf({appointment(day, day, 600, 660), appointment(day, day, 570, 570), appointment(day, day)});
    // The widest entry sets the column. A range has 11 characters, so the 5 of "09:30" get 6
    // blanks more, and an event without a time gets 12: the blank before the column and its 11
    // characters.
    EXPECT_EQ(text, "14.03. 10:00-11:00 Termin\n"
                    "14.03. 09:30" + std::string(6, ' ') + " Termin\n"
                    "14.03." + std::string(12, ' ') + " Termin\n");

    // Without a range the untimed events take six blanks, and without filling none.
    EXPECT_EQ(textOf({appointment(day, day, 570, 570), appointment(day, day)}),
              "14.03. 09:30 Termin\n14.03." + std::string(6, ' ') + " Termin\n");
    // The same two events again, so the missing six blanks come from this setting alone.
    CfgVars::doFillTimeCopyAreaWithSpaces = false;
    EXPECT_EQ(textOf({appointment(day, day, 570, 570), appointment(day, day)}), "14.03. 09:30 Termin\n14.03. Termin\n");
}

TEST_F(ClipboardTextTest, TheEndIsWrittenForSeveralDaysWithTheYearWhenAskedOrWhenItChanges)
{
    CfgVars::doCopyDayMonth = CfgVars::doCopyEndDateTime = true;
    struct Case {
        CDate end;
        bool withYear;
        bool withWeekday;
        const char* expected;
    };
    // The start lies two days before the turn of the year, so an end on 31.12. stays in the year
    // and one on 02.01. leaves it.
    const CDate start(30, 12, 2025);
    for (const Case& c : {
             // With the year setting off, a change of year adds the year to the end date alone:
             // 02.01.26 beside a plain 30.12. An event that ends on its start day gets no end
             // part, even though doCopyEndDateTime is on.
             Case{CDate(31, 12, 2025), false, false, "30.12., ENDE AM: 31.12.\n"},
             Case{CDate(31, 12, 2025), true, false, "30.12.25, ENDE AM: 31.12.25\n"},
             Case{CDate(2, 1, 2026), false, false, "30.12., ENDE AM: 02.01.26\n"},
             Case{CDate(2, 1, 2026), false, true, "Di, 30.12., ENDE AM: Fr, 02.01.26\n"},
             Case{start, true, false, "30.12.25\n"},
         }) {
        SCOPED_TRACE(c.expected);
        CfgVars::doCopyYear = c.withYear;
        CfgVars::doCopyWeekday = c.withWeekday;
        EXPECT_EQ(textOf({appointment(start, c.end)}), c.expected);
    }
    // Over several days the times are not joined to a range. Each follows its own date: 600
    // minutes as 10:00 after the start, 720 as 12:00 after the end.
    CfgVars::doCopyYear = CfgVars::doCopyYear4Digits = CfgVars::doCopyTime = true;
    CfgVars::doCopyWeekday = false;
    EXPECT_EQ(textOf({appointment(start, CDate(2, 1, 2026), 600, 720)}),
              "30.12.2025 10:00, ENDE AM: 02.01.2026 12:00\n");
}

TEST_F(ClipboardTextTest, NoteAndLocationFollowTheSubjectOnTheSameLine)
{
    CfgVars::doCopyEventText = CfgVars::doCopyNoteText = CfgVars::doCopyLocationText = true;
    Event event = appointment(CDate(14, 3, 2025), CDate(14, 3, 2025));
    // The line break mark inside the note comes out as two blanks, which keeps the event on one
    // line of the text.
    event.note = "erste Zeile" + lineBreakMarkStr + "zweite Zeile";
    event.location = "Bonn";
    // The leading blank is the separator before the subject. It is written even when no date or
    // time stands in front of it.
    EXPECT_EQ(textOf({event}), " Termin, erste Zeile  zweite Zeile, Bonn\n");
    CfgVars::doCopyNoteHint = CfgVars::doCopyLocationHint = true;
    EXPECT_EQ(textOf({event}), " Termin, NOTIZ: erste Zeile  zweite Zeile, ORT: Bonn\n");
}

// Other programs get the quotes the user wrote, not the store's escapes; a backslash of its own
// stays.
TEST_F(ClipboardTextTest, QuotesAreWrittenAsTheUserWroteThem)
{
    CfgVars::doCopyEventText = CfgVars::doCopyNoteText = CfgVars::doCopyLocationText = true;
    Event event = appointment(CDate(14, 3, 2025), CDate(14, 3, 2025));
    // Subject, note and location are all escaped as the store holds them, so each of the three has
    // to be unescaped on its way out.
    event.text = escapeDoubleQuotes("\"Extras \\ Demo-Events \\ Löschen\""_w1252);
    event.note = escapeDoubleQuotes("Saal \"Nord\"");
    event.location = escapeDoubleQuotes("\"Zur Post\"");
    EXPECT_EQ(textOf({event}),
              " \"Extras \\ Demo-Events \\ Löschen\", Saal \"Nord\", \"Zur Post\"\n"_w1252);
}

TEST_F(ClipboardTextTest, ASeriesIsWrittenWithItsChosenOccurrence)
{
    CfgVars::doCopyDayMonth = CfgVars::doCopyEventText = true;
    Event series = makeSeriesDef(CDate(3, 3, 2025), DATE_UNIT_WEEK, 1);
    series.text = "Sport";
    // The weekly series starts on 3 March, and its third occurrence is chosen. The text must show
    // 17.03. and not the start date of the definition.
    series.selSubEventDate = CDate(17, 3, 2025);
    EXPECT_EQ(textOf({series}), "17.03. Sport\n");
}

using EventClipboardTest = EventCommandTest;

TEST_F(EventClipboardTest, ACopyFillsBothClipboardsAndUnselects)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), 600, "Arzt"), makeDatedEvent(CDate(4, 3, 2025), -1, "Post")});
    select({"Arzt", "Post"});
    vert().copySelectedEvents();

    EXPECT_EQ(selection().getCount(), 0u);
    // The mark sits on the shown record, and the clipboard holds an entry of its own. Both are
    // checked, since clearing one does not clear the other.
    EXPECT_FALSE(shown("Arzt").isSelected);
    EXPECT_EQ(clipboardEvtList.getCount(), 2u);
    EXPECT_EQ(clipboardEvtList.getFirst().text, "Arzt");
    EXPECT_FALSE(clipboardEvtList.getFirst().isSelected);
    EXPECT_EQ(systemClipboard.puts, 1);
    EXPECT_NE(systemClipboard.text.find("Arzt"), std::string::npos);
    // A copy leaves 1 here and a cut leaves 0, as the next test shows.
    EXPECT_EQ(pasteAsCopy, 1);
    EXPECT_EQ(vert().getLastClipOpKind(), 1);
    EXPECT_EQ(vert().getLastClipOpCount(), 2);
    EXPECT_EQ(storedTexts(), "Arzt;Post;");
    EXPECT_FALSE(isEventDataModified);
}

TEST_F(EventClipboardTest, ACutPastedTwiceKeepsItsIdentityOnlyTheFirstTime)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    // Taken as a string of its own, because the shown record goes away with the cut.
    const std::string uid = shown("Arzt").uid;
    select({"Arzt"});
    vert().cutSelectedEvents();
    EXPECT_EQ(storedTexts(), "");
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(pasteAsCopy, 0);

    calendarDoc->curDate = CDate(20, 3, 2025);
    vert().pasteEvents();
    vert().pasteEvents();
    // This is the index of the last event, so 1 means two events. The lines below read both, hence
    // the assertion.
    ASSERT_EQ(lastNormEvtIdx, 1);
    EXPECT_EQ(normEvtArray[0].startDate, CDate(20, 3, 2025));
    EXPECT_EQ(normEvtArray[1].startDate, CDate(20, 3, 2025));
    EXPECT_NE(normEvtArray[0].uid, normEvtArray[1].uid);
    // Both pasted events have the same day and subject, so the test leaves open which of them
    // comes first in the array and kept the uid.
    EXPECT_TRUE(normEvtArray[0].uid == uid || normEvtArray[1].uid == uid);
    EXPECT_EQ(vert().getLastClipOpKind(), 3);
}

TEST_F(EventClipboardTest, APasteIsRefusedWithoutOneTargetDayAndInTheList)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    select({"Arzt"});
    vert().copySelectedEvents();
    struct Case {
        CDate curDate;
        CDate markedDate;
        const char* title;  // of the notice; none for null
    };
    // No day at all, and then the two days from 20 to 21 March.
    for (const Case& c : {Case{nullDate, nullDate, "Kein Tag ausgewählt"},
                          Case{CDate(20, 3, 2025), CDate(21, 3, 2025), "Mehr als 1 Tag ausgewählt"}}) {
        SCOPED_TRACE(c.title);
        calendarDoc->curDate = c.curDate;
        calendarDoc->markedDate = c.markedDate;
        // The recorded boxes add up over the cases, so each case counts from here.
        const std::size_t before = state.boxes.shown().size();
        vert().pasteEvents();
        ASSERT_EQ(state.boxes.shown().size(), before + 1);
        EXPECT_EQ(state.boxes.shown().back().title, utf8ToCp1252(c.title));
        EXPECT_EQ(storedTexts(), "Arzt;");
    }

    calendarDoc->curDate = CDate(20, 3, 2025);
    calendarDoc->markedDate = nullDate;
    // One valid target day is chosen now and the clipboard still holds the event, so what stops
    // this paste is the list view.
    FwView::setActiveViewController(3);
    controllers.list.pasteEvents();
    EXPECT_EQ(storedTexts(), "Arzt;");
}

// Strg+V with nothing copied tells first what is wrong with the chosen days, as a paste of events
// does; on one chosen day it pastes nothing and asks nothing.
TEST_F(EventClipboardTest, StrgVWithNothingCopiedStillTellsAboutTheChosenDays)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    struct Case {
        CDate curDate;
        CDate markedDate;
        const char* title;  // of the notice; none for null
        const char* textStart;
    };
    for (const Case& c : {Case{nullDate, nullDate, "Kein Tag ausgewählt",
                               "Das Einfügen von Events ist nicht möglich, wenn Sie keinen Tag ausgewählt haben!"},
                          Case{CDate(20, 3, 2025), CDate(21, 3, 2025), "Mehr als 1 Tag ausgewählt",
                               "Das Einfügen von Events ist nicht nicht möglich, wenn Sie mehr als einen Tag"},
                          Case{CDate(20, 3, 2025), nullDate, nullptr, nullptr}}) {
        // The case for one day has no title, and a null pointer must not reach the trace or the
        // conversion below.
        SCOPED_TRACE(c.title == nullptr ? "one day" : c.title);
        calendarDoc->curDate = c.curDate;
        calendarDoc->markedDate = c.markedDate;
        const std::size_t before = state.boxes.shown().size();
        // The fixture has emptied clipboardEvtList and nothing is copied here, so the key meets an
        // empty clipboard although an event is stored.
        vert().onKeyDown('V', 1, MK_CONTROL);
        vert().onKeyUp('V', 1, 0);
        EXPECT_EQ(storedTexts(), "Arzt;");
        if (c.title == nullptr) {
            EXPECT_EQ(state.boxes.shown().size(), before);
            continue;
        }
        ASSERT_EQ(state.boxes.shown().size(), before + 1);
        const platform::MsgBoxDesc& notice = state.boxes.shown().back();
        EXPECT_EQ(notice.title, utf8ToCp1252(c.title));
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // compares the beginning of the text and leaves the rest open.
        EXPECT_EQ(notice.text.rfind(utf8ToCp1252(c.textStart), 0), 0u) << notice.text;
        EXPECT_EQ(notice.width, 540);
        EXPECT_EQ(notice.height, 360);
    }
}

TEST_F(EventClipboardTest, AFullDayTakesNoMoreEvents)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    select({"Arzt"});
    vert().copySelectedEvents();
    calendarDoc->curDate = CDate(20, 3, 2025);
    // Sets the day's counter directly instead of storing 200 events. At 200 the paste is refused;
    // at 199, set below, one more event still fits.
    calendarDoc->getDayTables().dayItemsCount[static_cast<std::size_t>(CDate(20, 3, 2025).getDayOfYear())] = 200;
    vert().pasteEvents();
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(storedTexts(), "Arzt;");

    calendarDoc->getDayTables().dayItemsCount[static_cast<std::size_t>(CDate(20, 3, 2025).getDayOfYear())] = 199;
    vert().pasteEvents();
    EXPECT_EQ(storedTexts(), "Arzt;Arzt;");
    EXPECT_TRUE(isEventDataModified);
}

TEST_F(EventClipboardTest, TheStorePastesOntoNoInvalidDay)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    select({"Arzt"});
    vert().copySelectedEvents();
    // Calls the document directly, past the view's own check of the chosen days. The document has
    // to refuse a null date, 31 February and a month 13 by itself.
    for (const CDate& target : {nullDate, CDate(31, 2, 2025), CDate(1, 13, 2025)})
        calendarDoc->pasteEventsFromClipboard(clipboardEvtList, target, 0, 0);
    EXPECT_EQ(storedTexts(), "Arzt;");
}

}  // namespace
