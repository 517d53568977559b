/*
 * Tests how edits and pastes reach the stored records, and what the user sees of it as message
 * boxes, repaints and note marks. An edit test stores records, takes a pointer to one, changes a
 * separate copy and hands both to the document together with a number for the kind of change. It
 * then compares the store as lines of subject and date, the modified flag, the selection and the
 * boxes shown. Paste tests fill the global clipboard list instead. Because clipboard, click
 * position and footnote count are globals, the fixture resets or restores them around each test.
 */
#include "DisplayArrayTestSupport.h"
#include "common/FixedScreenInfo.h"
#include "common/ScopedTimeZone.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "fileformats/IcalTestSupport.h"
#include "event/SelEvtList.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "store/EventEditState.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Adds the edit globals, the clipboard and a scripted message box presenter to the display array
// fixture. The presenter collects boxes over the whole test, which is why loops compare its count
// with the one before the step.
class StoredEdits : public DisplayArrayTest {
protected:
    // The old values are saved in the initializer list, before the body changes the click
    // position. Without a click position a paste has just the date it is given to go by.
    StoredEdits() : editState(pasteAsCopy, lastClickPos, numNoteFootnotes)
    {
        lastClickPos = noClickPos;
        clipboardEvtList.removeAll();
    }
    // The clipboard list is global, so events left in it would be there for the next test.
    ~StoredEdits() override { clipboardEvtList.removeAll(); }

    // Lines such as "Arzt 04.03.2026" come in array order, so a comparison checks the sorting by
    // date along with the contents.
    static std::vector<std::string> normalLines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            lines.push_back(normEvtArray[i].text + " " + normEvtArray[i].startDate.getDateStr(4));
        return lines;
    }

    static Event* findStored(const std::string& i_text) { return findStoredByText(i_text); }

    // A store of the appointments "Arzt" on 04.03.2026 and "Zahnarzt" on 10.03.2026, nothing selected.
    void storeTwoAppointments()
    {
        // The selection is emptied while the records it was given still exist; freeing the arrays
        // first would leave it referring to records that are gone.
        view.selection.deselectAllAndClear();
        doc.freeAllEventArrays();
        normEvtArray.allocate(eventArrayGrowStep);
        serEvtArray.allocate(eventArrayGrowStep);
        store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
        store(makeDatedEvent(CDate(10, 3, 2026), -1, "Zahnarzt"));
    }

    // Occurrences of a series share their subject, so the date is needed to pick one. The search
    // covers the display array, which means showPeriod has to run after storing and before this.
    Event* findDisplayed(const std::string& i_text, const CDate& i_start) const
    {
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            if (dispEvtArray[i].text == i_text && dispEvtArray[i].startDate == i_start)
                return &dispEvtArray[i];
        }
        return nullptr;
    }

    RestoreOnExit<int, ClickPos, int> editState;
    ScriptedMsgBoxPresenter boxes;
};

TEST_F(StoredEdits, EachEditKindChangesTheStoreAsItSays)
{
    struct Case {
        int kind;
        std::vector<std::string> expected;
        bool isModified;
        int refreshes;
    };
    const std::vector<std::string> unchanged{"Arzt 04.03.2026", "Zahnarzt 10.03.2026"};
    // The kinds differ in what they leave behind: 0 stores nothing but refreshes, 1 adds, 2 does
    // nothing at all, 4 replaces the record by the moved copy, 8 changes it in place and 9 removes
    // it.
    const Case cases[] = {
        {0, unchanged, false, 1},
        {1, {"Arzt 04.03.2026", "Neu 06.03.2026", "Zahnarzt 10.03.2026"}, true, 1},
        {2, unchanged, false, 0},
        {4, {"Neu 06.03.2026", "Zahnarzt 10.03.2026"}, true, 1},
        {8, {"Neu 06.03.2026", "Zahnarzt 10.03.2026"}, true, 1},
        {9, {"Zahnarzt 10.03.2026"}, true, 1},
    };
    for (const Case& c : cases) {
        storeTwoAppointments();
        isEventDataModified.clear();
        view.refreshes = 0;

        Event* stored = findStored("Arzt");
        Event copy(*stored);
        copy.text = "Neu";
        // The new event needs a UID of its own, since the copy otherwise carries that of "Arzt",
        // which stays in the store.
        if (c.kind == 1)
            copy.uid = "neu";
        // A change of the date alone moves the record; one of the subject keeps it in place,
        // whatever date the working copy carries.
        copy.startDate = c.kind == 8 ? stored->startDate : CDate(6, 3, 2026);
        copy.endDate = copy.startDate;
        if (c.kind == 8)
            copy.text = "Neu";
        // A null pointer stands for an event that has no stored record yet.
        doc.storeEditedEvent(c.kind == 1 ? nullptr : stored, c.kind, copy);
        std::vector<std::string> expected = c.expected;
        // For kind 8 the copy kept the stored date, so the new subject is expected on 4 March and
        // not on 6 March as in the table.
        if (c.kind == 8)
            expected = {"Neu 04.03.2026", "Zahnarzt 10.03.2026"};
        EXPECT_EQ(normalLines(), expected) << "kind " << c.kind;
        EXPECT_EQ(static_cast<bool>(isEventDataModified), c.isModified) << "kind " << c.kind;
        EXPECT_EQ(view.refreshes, c.refreshes) << "kind " << c.kind;
        EXPECT_TRUE(boxes.shown().empty()) << "kind " << c.kind;
    }
}

// A move is a removal followed by storing the copy. When the removal finds another UID than
// expected, the second step must not run, or "Arzt" would stand on both 4 and 6 March.
TEST_F(StoredEdits, AFailedRemovalStoresNoSecondCopy)
{
    store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
    store(makeDatedEvent(CDate(10, 3, 2026), -1, "Zahnarzt"));
    Event* stored = findStored("Arzt");
    Event copy(*stored);
    copy.uid = "another";  // the record at its place is no longer the one that was edited
    copy.startDate = CDate(6, 3, 2026);
    doc.storeEditedEvent(stored, 4, copy);
    EXPECT_EQ(normalLines(), (std::vector<std::string>{"Arzt 04.03.2026", "Zahnarzt 10.03.2026"}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("konnten nicht"), std::string::npos);
}

TEST_F(StoredEdits, OnlyTheEditedRecordIsRemovedNotJustTheSelectedOne)
{
    store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
    store(makeDatedEvent(CDate(10, 3, 2026), -1, "Zahnarzt"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    // "Zahnarzt" is selected but not edited. A removal that went by the selection alone would take
    // it out and leave "Arzt" on both dates.
    view.selection.add(findStored("Zahnarzt"));
    Event* stored = findStored("Arzt");
    Event copy(*stored);
    copy.startDate = CDate(6, 3, 2026);
    copy.endDate = copy.startDate;
    doc.storeEditedEvent(stored, 4, copy);
    EXPECT_EQ(normalLines(), (std::vector<std::string>{"Arzt 06.03.2026", "Zahnarzt 10.03.2026"}));
}

// The edited event is the only one selected and goes with the selection; its changed copy is then
// refused. The removal is marked for the next save in every kind of change, so the event does not
// come back at the next start while the view has lost it.
TEST_F(StoredEdits, TheRemovalOfTheOnlySelectedEventIsMarkedWhenItsCopyIsRefused)
{
    // The store is rebuilt for each kind, because each pass removes "Arzt" for good.
    for (int kind = 3; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        storeTwoAppointments();
        isEventDataModified.clear();
        view.selection.add(findStored("Arzt"));
        const std::size_t boxesBefore = boxes.shown().size();
        Event* stored = findStored("Arzt");
        Event copy(*stored);
        copy.startDate = CDate(6, 3, 2026);
        copy.endDate = copy.startDate;
        // The stored record stays valid and can be removed; it is the copy that is refused
        // afterwards.
        copy.evType = INVALID_ETYPE;
        // The result is false although the store has changed, so a caller cannot take false to
        // mean that nothing happened. The modified flag is what tells it.
        EXPECT_FALSE(doc.storeEditedEvent(stored, kind, copy));
        EXPECT_EQ(normalLines(), std::vector<std::string>{"Zahnarzt 10.03.2026"});
        EXPECT_TRUE(isEventDataModified);
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(boxes.shown().back().text, theStringMgr().getStr(260));
    }
}

TEST_F(StoredEdits, MovingAnOccurrenceReplacesTheWholeSeries)
{
    store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    Event* occurrence = findDisplayed("Sport", CDate(16, 3, 2026));
    ASSERT_NE(occurrence, nullptr);
    view.selection.add(occurrence);
    // Copied from the definition and not from the occurrence, since the edit replaces the series
    // as a whole.
    Event copy(*occurrence->serDef);
    // The occurrence of 16 March moves to the 17th, so the series start moves by the same day,
    // from 2 to 3 March. Start date and series start have to agree.
    copy.startDate = CDate(3, 3, 2026);
    copy.serStartDate = copy.startDate;
    copy.endDate = copy.startDate;
    copy.selSubEventDate = CDate(17, 3, 2026);
    doc.storeEditedEvent(occurrence, 4, copy);
    // One definition is left: the old one was replaced, not joined by a second.
    ASSERT_EQ(lastSerEvtIdx, 0);
    EXPECT_EQ(serEvtArray[0].startDate, CDate(3, 3, 2026));
    EXPECT_EQ(serEvtArray[0].uid, "Sport");
    EXPECT_EQ(view.selection.getCount(), 0u);
}

// A series opened at a later occurrence and made a single appointment "at the open occurrence"
// (answer b): on a computer in Berlin, the appointment stands where the calendar showed that
// occurrence, with its times and length, whatever clock the series keeps.
TEST_F(StoredEdits, ASeriesMadeSingleAtTheOpenOccurrenceStandsWhereItWasShown)
{
    struct Case {
        const char* name;
        const char* properties;
        CDate shown;
        const char* expected;
    };
    // In the Sydney case the occurrence of 29 March 2027 at 09:30 is 22:30 UTC on the 28th, as
    // Sydney still has summer time (UTC+11). Berlin changed to UTC+2 on the 28th, which gives
    // 00:30 on the 29th. In the whole-day case DTEND is exclusive: 5 to 7 January covers the 5th
    // and 6th, so the occurrence of 27 April ends on the 28th.
    const Case cases[] = {
        // Weekly on the computer's clock, over midnight.
        {"Lokal", "DTSTART:20270106T200000\r\nDTEND:20270107T010000\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\n",
         CDate(28, 4, 2027), "28.04.2027 20:00 - 29.04.2027 01:00"},
        // 11:00 UTC: 12:00 in Berlin's winter, 13:00 in its summer.
        {"UTC", "DTSTART:20270106T110000Z\r\nDTEND:20270106T120000Z\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\n",
         CDate(28, 4, 2027), "28.04.2027 13:00 - 28.04.2027 14:00"},
        // 09:30 in Sydney: 23:30 the day before in Berlin until its summer time starts, then 00:30.
        {"Sydney",
         "DTSTART;TZID=Australia/Sydney:20260601T093000\r\nDTEND;TZID=Australia/Sydney:20260601T103000\r\n"
         "RRULE:FREQ=DAILY;COUNT=400\r\n",
         CDate(29, 3, 2027), "29.03.2027 00:30 - 29.03.2027 01:30"},
        // Two whole days a week.
        {"Ganztags", "DTSTART;VALUE=DATE:20270105\r\nDTEND;VALUE=DATE:20270107\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\n",
         CDate(27, 4, 2027), "27.04.2027 - 28.04.2027"},
    };
    // Has to be in place before the calendar is read and expanded, as the expected times are those
    // of Berlin.
    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState icalState;
    ScopedTempDir dir;
    settingsFilePathStr = (dir / "Zandrel.ini").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeTwoAppointments();
        const std::string body = std::string("UID:") + c.name + "\r\nSUMMARY:" + c.name + "\r\n" + c.properties;
        const std::optional<EventRecords> events =
            writeAndReadIcalFile(icalCalendar(icalEvent(body)), dir / (std::string(c.name) + ".ics"));
        ASSERT_TRUE(events.has_value() && events->size() == 1u);
        // A series definition, as the load of a calendar makes it.
        Event read = events->front();
        read.serAppType = SER_APP_DEF;
        store(read);
        showPeriod(CDate(1, 3, 2027), CDate(30, 4, 2027));
        Event* occurrence = findDisplayed(c.name, c.shown);
        ASSERT_NE(occurrence, nullptr);
        // As the entry dialog leaves it with the series box unticked.
        Event* series = occurrence->serDef;
        // Both the stored definition and the copy name the open occurrence. The definition's own
        // start is months earlier, so this date is what leads to the right one.
        series->selSubEventDate = occurrence->startDate;
        Event copy(*series);
        copy.evType = NORMAL_ETYPE;
        copy.serAppType = NO_SER_APP;
        copy.selSubEventDate = occurrence->startDate;
        // Queued before the call, which asks its question while it runs; this answer picks the
        // open occurrence.
        boxes.queueAnswer(IDNO_MBRESULT);
        ASSERT_TRUE(doc.storeEditedEvent(series, 6, copy));

        // The lookup goes through normal records before series, and the type check below confirms
        // that a single appointment was found.
        const Event* single = findStored(c.name);
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(single->evType, NORMAL_ETYPE);
        // Times are added only where the event has them, so a whole-day event reads "27.04.2027 -
        // 28.04.2027".
        std::string span = single->startDate.getDateStr(4);
        if (single->hasTime)
            span += " " + single->startTime.getTimeStr();
        span += " - " + single->endDate.getDateStr(4);
        if (single->hasTime)
            span += " " + single->endTime.getTimeStr();
        EXPECT_EQ(span, c.expected);
        // The display array is built anew from the changed store, to show that the appointment
        // appears on the day where the occurrence stood.
        showPeriod(CDate(1, 3, 2027), CDate(30, 4, 2027));
        EXPECT_NE(findDisplayed(c.name, c.shown), nullptr);
    }
}

TEST_F(StoredEdits, PastedEventsKeepTheirDistances)
{
    for (const int day : {1, 2, 5}) {
        Event event = makeDatedEvent(CDate(day, 3, 2026), -1, "Tag " + std::to_string(day));
        event.uid = "uid-" + std::to_string(day);
        clipboardEvtList.addCopy(event);
    }
    // With 1 the pasted events are copies, and the loop below finds new 32-character UIDs in place
    // of "uid-1" and the others.
    pasteAsCopy = 1;
    // The earliest event lands on the target date and the others keep their distance to it: 1, 2
    // and 5 March become 10, 11 and 14 April.
    doc.pasteEventsFromClipboard(clipboardEvtList, CDate(10, 4, 2026), noClickPos.x, noClickPos.y);
    EXPECT_EQ(normalLines(),
              (std::vector<std::string>{"Tag 1 10.04.2026", "Tag 2 11.04.2026", "Tag 5 14.04.2026"}));
    for (int i = 0; i <= lastNormEvtIdx; ++i) {
        EXPECT_EQ(normEvtArray[i].uid.size(), 32u);
        // The creation date is the day of the paste by the test clock, not the date of the event.
        EXPECT_EQ(normEvtArray[i].createdDT.getDate(), CDate(5, 3, 2026));
    }
}

TEST_F(StoredEdits, ACutKeepsItsIdentitiesOnlyOnTheFirstPaste)
{
    Event event = makeDatedEvent(CDate(1, 3, 2026), -1, "Ausgeschnitten");
    event.uid = "cut-uid";
    clipboardEvtList.addCopy(event);
    // With 0 the events count as cut. The first paste may keep the UID, as the original is gone; a
    // second paste with the same UID would leave two records that cannot be told apart by it.
    pasteAsCopy = 0;
    doc.pasteEventsFromClipboard(clipboardEvtList, CDate(10, 4, 2026), noClickPos.x, noClickPos.y);
    doc.pasteEventsFromClipboard(clipboardEvtList, CDate(11, 4, 2026), noClickPos.x, noClickPos.y);
    ASSERT_EQ(lastNormEvtIdx, 1);
    EXPECT_EQ(normEvtArray[0].uid, "cut-uid");
    EXPECT_NE(normEvtArray[1].uid, "cut-uid");
}

TEST_F(StoredEdits, TwoOccurrencesOfOneSeriesPasteItOnce)
{
    store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    // Both copies belong to the same definition, so pasting each of them would store the series
    // twice.
    clipboardEvtList.addCopy(*findDisplayed("Sport", CDate(9, 3, 2026)));
    clipboardEvtList.addCopy(*findDisplayed("Sport", CDate(16, 3, 2026)));
    pasteAsCopy = 1;
    // The later occurrence lands on 20 April; its series starts two weeks before.
    doc.pasteEventsFromClipboard(clipboardEvtList, CDate(13, 4, 2026), noClickPos.x, noClickPos.y);
    // Index 0 is the original series and index 1 the pasted one. From 9 March to 13 April is 35
    // days, and the series start moves equally, from 2 March to 6 April.
    ASSERT_EQ(lastSerEvtIdx, 1);
    const Event& pasted = serEvtArray[1];
    EXPECT_EQ(pasted.startDate, CDate(6, 4, 2026));
    EXPECT_EQ(pasted.serStartDate, CDate(6, 4, 2026));
    EXPECT_EQ(pasted.serAppType, SER_APP_DEF);
    // A definition refers to itself, by its address in the array. A pointer still leading to the
    // original would tie the pasted series to the wrong record.
    EXPECT_EQ(pasted.serDef, &pasted);
    EXPECT_NE(pasted.uid, "Sport");
}

TEST_F(StoredEdits, NoteMarksOnScreenAndFootnotesOnPaper)
{
    const RestoreOnExit<bool, bool> notes(CfgVars::doShowNoteHintScreen, CfgVars::doShowNoteHintPrint);
    CfgVars::doShowNoteHintScreen = true;
    CfgVars::doShowNoteHintPrint = true;
    Event series = makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport");
    // The note holds a backslash before each quotation mark; the footnote text further down has
    // the marks without them.
    series.note = "Halle \\\"Nord\\\"";
    store(series);
    showPeriod(CDate(10, 3, 2026), CDate(31, 3, 2026));

    CfgVars::actViewCateg = 2;
    // The trailing line break stays last: the mark is put in before it.
    std::string text = "Sport\n";
    doc.addNoteFootnote(text, 0, true);
    EXPECT_EQ(text, "Sport N)\n");

    CfgVars::actViewCateg = 1;
    view.printing = true;
    numNoteFootnotes = 0;
    std::string first = "Sport";
    std::string second = "Sport";
    // Two calls for the same series share one footnote: both texts get N1, and the count rises to
    // 1 only.
    doc.addNoteFootnote(first, 0, true);
    doc.addNoteFootnote(second, 1, true);
    EXPECT_EQ(first, "Sport N1)");
    EXPECT_EQ(second, "Sport N1)");
    EXPECT_EQ(numNoteFootnotes, 1);
    EXPECT_EQ(noteFootnoteTexts[0], "Halle \"Nord\"");

    // With the footnotes used up the text stays without a mark, so no number points to a missing
    // footnote.
    numNoteFootnotes = maxNoteFootnotes;
    std::string full = "Sport";
    doc.addNoteFootnote(full, 0, true);
    EXPECT_EQ(full, "Sport");
}

TEST_F(StoredEdits, AnEditOfOtherFieldsRepaintsOnlyTheRecordsRowWhereTheLayoutAllows)
{
    FixedScreenInfo screen;
    // Sets the right edge of the repainted row: 1500 in the expected log comes from here, while
    // 200 and 130 come from the position given to the record.
    screen.facts.workAreaWidthPx = 1500;
    store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
    store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    // Drops what building the display logged, so the comparison covers the edit alone.
    view.calls.clear();

    Event* stored = findStored("Arzt");
    stored->pos = {200, 130, 220, -1};
    Event copy(*stored);
    copy.text = "Zahnarzt";
    EXPECT_TRUE(doc.storeEditedEvent(stored, 8, copy));
    // The row is invalidated both before and after the refresh, and the window is updated last.
    // The order is part of what is checked.
    const std::vector<std::string> rowRepaint{"restart passes", "invalidate 200 130-1500 part 0", "refresh 2",
                                              "invalidate 200 130-1500 part 0", "update"};
    EXPECT_EQ(view.calls, rowRepaint);

    // A series may show on many rows: the whole view.
    view.calls.clear();
    Event* series = findStored("Sport");
    Event seriesCopy(*series);
    seriesCopy.text = "Laufen";
    EXPECT_TRUE(doc.storeEditedEvent(series, 8, seriesCopy));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"restart passes", "refresh 0"}));
}

// The record the dialog was opened for went while it was open: it is never read. Nothing to store
// stays quiet, an edit of other fields finds the record by its start date and UID, and a removal
// is refused.
TEST_F(StoredEdits, AnEditOfARecordThatWentIsFoundByDateAndUidOrRefused)
{
    struct Case {
        int kind;
        std::string expected;
        bool isStored;
        int refreshes;
        std::string_view boxText;
    };
    const Case cases[] = {
        {0, "Arzt 04.03.2026", false, 1, ""},
        {8, "Zahnarzt 04.03.2026", true, 1, ""},
        {4, "Arzt 04.03.2026", false, 0, "Die Änderungen des Events konnten nicht übernommen und gespeichert werden!"_w1252},
        {9, "Arzt 04.03.2026", false, 0, "Das Event konnte nicht gelöscht werden!"_w1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.freeAllEventArrays();
        normEvtArray.allocate(eventArrayGrowStep);
        serEvtArray.allocate(eventArrayGrowStep);
        store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
        const std::size_t boxesBefore = boxes.shown().size();
        view.refreshes = 0;
        // A copy outside the arrays, so its address matches no stored record, while its date and
        // UID still match "Arzt". That is enough for kind 8 to find the record.
        Event gone = *findStored("Arzt");
        Event copy(gone);
        copy.text = "Zahnarzt";
        if (c.kind == 4)
            copy.startDate = CDate(6, 3, 2026);
        EXPECT_EQ(doc.storeEditedEvent(&gone, c.kind, copy), c.isStored);
        EXPECT_EQ(normalLines(), std::vector<std::string>{c.expected});
        EXPECT_EQ(view.refreshes, c.refreshes);
        if (c.boxText.empty()) {
            EXPECT_EQ(boxes.shown().size(), boxesBefore);
        } else {
            ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
            const platform::MsgBoxDesc& box = boxes.shown().back();
            EXPECT_EQ(box.form, platform::MsgBoxForm::Message);
            // A failed removal has its own form and fixed size, unlike the plain boxes of the test
            // below.
            EXPECT_EQ(box.width, 540);
            EXPECT_EQ(box.height, 360);
            EXPECT_EQ(box.text, c.boxText);
        }
    }
}

// Every message but the failed removal's is a plain box with one OK button. A record that is no
// valid event is not removed and keeps the selection; the changed copy is stored all the same.
TEST_F(StoredEdits, TheMessagesArePlainBoxesButTheFailedRemovals)
{
    enum Setup { invalidRecord, unknownSeriesRole, invalidCopy, unmatchedUid };
    struct Case {
        Setup setup;
        int kind;
        std::string_view boxText;
        std::vector<std::string> expected;
        std::size_t selected;
    };
    const std::vector<std::string> unchanged{"Arzt 04.03.2026", "Zahnarzt 10.03.2026"};
    const Case cases[] = {
        {invalidRecord, 4, "Ungültiges Event kann nicht gespeichert werden!"_w1252,
         {"Arzt 04.03.2026", "Neu 06.03.2026", "Zahnarzt 10.03.2026"}, 1},
        {unknownSeriesRole, 4, "Unbekannter Event-Datentyp! Event kann nicht gespeichert werden!", unchanged, 1},
        {invalidCopy, 1, theStringMgr().getStr(260), unchanged, 1},
        {unmatchedUid, 8, theStringMgr().getStr(188), unchanged, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        storeTwoAppointments();
        view.selection.add(findStored("Zahnarzt"));
        const std::size_t boxesBefore = boxes.shown().size();
        Event* stored = findStored("Arzt");
        // Taken before the stored record is spoiled, so in the first two cases the copy itself
        // stays valid.
        Event copy(*stored);
        copy.text = "Neu";
        copy.startDate = c.kind == 8 ? stored->startDate : CDate(6, 3, 2026);
        copy.endDate = copy.startDate;
        if (c.setup == invalidRecord)
            stored->evType = INVALID_ETYPE;
        if (c.setup == unknownSeriesRole)
            stored->serAppType = INVALID_SER_APP_TYPE;
        if (c.setup == invalidCopy)
            copy.evType = INVALID_ETYPE;
        // Kind 8 is called without a record and has to search by date and UID; this UID belongs to
        // none, so nothing changes.
        if (c.setup == unmatchedUid)
            copy.uid = "fremd";
        doc.storeEditedEvent(c.kind == 8 ? nullptr : stored, c.kind, copy);
        EXPECT_EQ(normalLines(), c.expected);
        // "Zahnarzt" was selected and is not the edited record, so it has to stay selected through
        // each of these messages.
        EXPECT_EQ(view.selection.getCount(), c.selected);
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(boxes.shown().back().form, platform::MsgBoxForm::Plain);
        EXPECT_EQ(boxes.shown().back().text, c.boxText);
    }
}

}  // namespace
