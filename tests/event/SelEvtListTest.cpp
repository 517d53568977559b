/*
 * Tests the list of selected events, which holds the addresses of records it does not own and
 * keeps the selection marks in those records and in their series definitions. The fixture offers a
 * weekly series whose three occurrences share one definition, so the tests can see what adding,
 * removing, styling or hiding an occurrence does to that definition. The clipboard and drag lists
 * are filled with copies instead. Much of the state is global, such as the settings, the
 * remembered keys and the clipboard, so the tests set it up before they rely on it.
 */
#include "event/SelEvtList.h"

#include "EventTestSupport.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "event/SelectionOwner.h"
#include "foundation/Cp1252.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// An owner view that counts how often its scratch record is asked for. It hands the record out as
// it is, so the tests learn of the request, not of a clearing.
class CountingView final : public SelectionOwner {
public:
    Event& getClearedScratchEvent() override
    {
        ++scratchClears;
        return scratch;
    }

    SelEvtList list;
    Event scratch;
    int scratchClears = 0;
};

class SelEvtListTest : public ::testing::Test {
protected:
    SelEvtListTest()
    {
        curDocBase = nullptr;
        view.list.setOwnerView(&view);
        def = makeSeriesDef(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1);
        def.uid = "serie";
        for (int i = 0; i < 3; ++i) {
            Event& occurrence = occurrences[static_cast<std::size_t>(i)];
            occurrence.isElemCopy = 1;
            // The copy ties the occurrence to def: the tests below add an occurrence and read the
            // effect in def.
            occurrence.copyDataFrom(def);
            occurrence.startDate = CDate(2 + 7 * i, 3, 2026);
            occurrence.endDate = occurrence.startDate;
        }
    }

    // Declared first, the guard is built before the constructor's body changes globals and
    // destroyed after the other members.
    EventGlobalsGuard guard;
    CountingView view;
    SelEvtList& list = view.list;
    Event def;
    // The lists keep the addresses of these elements, so the vector must not grow while one of
    // them is listed.
    std::vector<Event> occurrences{3};
};

// Sets the types and dates because add passes over a bare default Event. The caller has to keep
// the returned record alive while a list holds its address; addCopy can take it as a temporary.
Event makeAppointment(const CDate& i_date, const std::string& i_uid)
{
    Event event;
    event.evType = NORMAL_ETYPE;
    event.mainType = APP_MTYPE;
    event.startDate = i_date;
    event.endDate = i_date;
    event.uid = i_uid;
    return event;
}

}  // namespace

TEST_F(SelEvtListTest, AddingMarksTheRecordAndItsDefinitionOnce)
{
    list.add(&occurrences[2]);
    list.add(&occurrences[1]);
    EXPECT_TRUE(occurrences[2].isSelected);
    EXPECT_TRUE(def.isSelected);
    // The definition has room for one occurrence date, that of the latest add: 9 March from
    // occurrences[1], not 16 March from the one added before.
    EXPECT_EQ(def.selSubEventDate, CDate(9, 3, 2026));

    list.add(&occurrences[2]);
    list.add(nullptr);
    Event invalid;
    list.add(&invalid);
    // Still two: the repeated record, the null pointer and the default Event are not listed.
    EXPECT_EQ(list.getCount(), 2U);

    // A record whose mark outlived its list is listed again by an empty list.
    SelEvtList other;
    other.add(&occurrences[2]);
    EXPECT_EQ(other.getCount(), 1U);
}

TEST_F(SelEvtListTest, DeselectingClearsTheDefinitionsOccurrenceButNotTheRecordsOwn)
{
    list.add(&occurrences[1]);
    list.deselectAllAndClear();
    EXPECT_EQ(list.getCount(), 0U);
    EXPECT_FALSE(occurrences[1].isSelected);
    EXPECT_FALSE(def.isSelected);
    EXPECT_TRUE(def.selSubEventDate.isNullDate());
    EXPECT_EQ(occurrences[1].selSubEventDate, CDate(9, 3, 2026));
    EXPECT_EQ(view.scratchClears, 1);

    list.add(&occurrences[0]);
    // This occurrence is not listed, although it shares its definition with the listed one.
    // Records are matched one by one and not by series, so the count stays at one.
    list.remove(&occurrences[2]);
    EXPECT_EQ(list.getCount(), 1U);
    EXPECT_EQ(view.scratchClears, 2);
    list.remove(&occurrences[0]);
    EXPECT_EQ(list.getCount(), 0U);
    EXPECT_FALSE(def.isSelected);
}

TEST_F(SelEvtListTest, WalkingTheList)
{
    // An empty list answers with a reference to emptyEvent, so a caller compares the address
    // instead of testing for null.
    EXPECT_EQ(&list.getFirst(), &emptyEvent);
    EXPECT_EQ(&list.getLast(), &emptyEvent);
    for (Event& occurrence : occurrences)
        list.add(&occurrence);
    EXPECT_EQ(&list.getFirst(), &occurrences[0]);
    EXPECT_EQ(&list.getNext(), &occurrences[1]);
    EXPECT_EQ(&list.getPrev(), &occurrences[0]);
    // At the front getPrev stays on the first record. The other end differs: getNext steps behind
    // the last record and gives emptyEvent from then on.
    EXPECT_EQ(&list.getPrev(), &occurrences[0]);
    EXPECT_EQ(&list.getLast(), &occurrences[2]);
    EXPECT_EQ(&list.getNext(), &emptyEvent);
    EXPECT_TRUE(list.isIterAtEnd());
    EXPECT_EQ(&list.getNext(), &emptyEvent);
    EXPECT_EQ(&list.getOnlyOne(), &emptyEvent);
    // Taking the walked record off moves the walk on.
    list.getFirst();
    list.remove(&occurrences[0]);
    EXPECT_EQ(&list.getCurrent(), &occurrences[1]);
}

TEST_F(SelEvtListTest, DaySpanAndSameDayOfTheClipboard)
{
    Event a = makeAppointment(CDate(30, 12, 2025), "a");
    Event b = makeAppointment(CDate(2, 1, 2026), "b");
    Event c = makeAppointment(CDate(31, 12, 2025), "c");
    EXPECT_EQ(list.getDaySpan(), 0);
    list.add(&a);
    EXPECT_EQ(list.getDaySpan(), 0);
    list.add(&b);
    list.add(&c);
    // From 30 December to 2 January it is three days across the turn of the year. The record of 31
    // December was added last and changes nothing, so the order of adding does not matter.
    EXPECT_EQ(list.getDaySpan(), 3);

    // allSelectedOnSameDay takes no list and looks at the global clipboard, so leftovers have to
    // be cleared before the first check.
    clipboardEvtList.removeAll();
    EXPECT_TRUE(allSelectedOnSameDay());
    clipboardEvtList.addCopy(a);
    clipboardEvtList.addCopy(makeAppointment(CDate(30, 12, 2025), "d"));
    EXPECT_TRUE(allSelectedOnSameDay());
    clipboardEvtList.addCopy(b);
    EXPECT_FALSE(allSelectedOnSameDay());
    clipboardEvtList.removeAll();
}

// A multi-day record is one the views draw as a span: with the real span durations, one that ends
// at the next midnight stays a single day.
TEST_F(SelEvtListTest, MultiDayEventFollowsTheSpanDrawing)
{
    RestoreOnExit<bool> setting(CfgVars::doUseRealSpanDurationMethods);
    Event toMidnight = makeAppointment(CDate(2, 3, 2026), "a");
    toMidnight.endDate = CDate(3, 3, 2026);
    toMidnight.hasTime = true;
    toMidnight.startTime = QorTime(22, 0);
    toMidnight.endTime = QorTime(0, 0);
    Event yearSpan = makeAppointment(CDate(2, 3, 2026), "b");
    yearSpan.yearSpanMark = 1;
    // From 22:00 to 00:00 the record lasts two hours but has two dates: multi-day by its dates, a
    // single day by its real duration. The record with yearSpanMark starts and ends on 2 March and
    // counts as multi-day under both settings because of its mark.
    const struct {
        Event* event;
        bool realSpans;
        bool multiDay;
    } cases[] = {
        {&toMidnight, false, true}, {&toMidnight, true, false}, {&yearSpan, false, true}, {&yearSpan, true, true},
    };
    for (const auto& c : cases) {
        CfgVars::doUseRealSpanDurationMethods = c.realSpans;
        list.removeAll();
        EXPECT_FALSE(list.hasMultiDayEvent());
        list.add(c.event);
        EXPECT_EQ(list.hasMultiDayEvent(), c.multiDay) << c.event->uid << " " << c.realSpans;
    }
    list.removeAll();
}

TEST_F(SelEvtListTest, ClipboardCopiesOwnTheirDefinition)
{
    occurrences[1].isSelected = true;
    def.isSelected = true;
    dragEvtList.addCopy(occurrences[1]);
    const Event& copy = dragEvtList.getOnlyOne();
    EXPECT_NE(&copy, &occurrences[1]);
    EXPECT_FALSE(copy.isSelected);
    // A definition of its own keeps the copy independent of the original series, which may change
    // or go away while the copy waits in the list.
    ASSERT_NE(copy.serDef, &def);
    EXPECT_EQ(copy.serDef->uid, "serie");
    EXPECT_FALSE(copy.serDef->isSelected);
    // A single appointment is its own definition.
    dragEvtList.addCopy(makeAppointment(CDate(1, 1, 2026), "x"));
    // serDef must point to the stored copy itself, not to the temporary it was made from, which no
    // longer exists here.
    EXPECT_EQ(dragEvtList.getLast().serDef, &dragEvtList.getLast());
    dragEvtList.removeAll();
    EXPECT_EQ(dragEvtList.getCount(), 0U);
}

TEST_F(SelEvtListTest, SeriesWithShortIntervals)
{
    Event birthday = makeSeriesDef(CDate(9, 3, 1980), DATE_UNIT_YEAR, 1);
    birthday.makeBirthdaySeries();
    list.add(&birthday);
    struct Case {
        MAIN_TYPE kind;
        bool check;
        int days;
        int actView;
        bool expected;
    };
    // With check set, the yearly interval is measured against the limit, and 365 < 366 counts in
    // view 3. With it unset the limit plays no part: 1 day still gives true for NUM_MTYPES, while
    // APP_MTYPE and BIRTH_MTYPE give false.
    const std::vector<Case> cases{
        {NUM_MTYPES, true, 366, 2, false},  // a year's calendar passes over yearly series
        {NUM_MTYPES, true, 366, 3, true},   // the list view counts them: 365 days apart
        {NUM_MTYPES, false, 1, 2, true},
        {APP_MTYPE, false, 1, 2, false},
        {BIRTH_MTYPE, false, 1, 2, false},
    };
    for (const Case& c : cases) {
        CfgVars::actView = c.actView;
        EXPECT_EQ(list.hasSeriesWithIntervalBelow(c.kind, c.check, c.days), c.expected)
            << c.kind << " " << c.check << " " << c.days << " view " << c.actView;
    }
}

TEST_F(SelEvtListTest, StylesHiddenAndMarks)
{
    occurrences[0].style = 0;
    occurrences[1].style = 0;
    list.add(&occurrences[0]);
    list.applyStyle(1);
    // Going from style 0 to 1 needs no new layout, going on to 2 does. The definition takes over
    // the style as well.
    EXPECT_FALSE(occurrences[0].styleNeedsRelayout);
    EXPECT_EQ(def.style, 1);
    list.applyStyle(2);
    EXPECT_TRUE(occurrences[0].styleNeedsRelayout);
    EXPECT_EQ(def.selSubEventDate, occurrences[0].startDate);

    list.setHidden(1);
    EXPECT_TRUE(def.isHidden);
    EXPECT_TRUE(list.hasHiddenEvent());
    occurrences[0].markFlags = 3;
    def.markFlags = 1;
    list.clearMarkBits(1);
    // 3 is binary 11: clearing bit 1 leaves 2 in the occurrence, and the definition's 1 becomes 0.
    EXPECT_EQ(occurrences[0].markFlags, 2);
    EXPECT_EQ(def.markFlags, 0);
}

// The orange mark of the last import is drawn over the yellow highlight of style 3: giving that
// style tells so once, with the number of listed events.
TEST_F(SelEvtListTest, YellowOnImportedEventsBringsTheImportMarkHint)
{
    constexpr int seriesDef = 3;  // a number of the marked list: the occurrence's definition
    struct Case {
        const char* what;
        int style;
        bool marksShown;
        bool importColoured;
        std::vector<int> listed;  // 0 and 1: appointments, 2: a series occurrence
        std::vector<int> marked;
        std::string_view opening;  // the hint's text begins so; empty: no hint
    };
    // The wording follows the number of listed events, not of marked ones: two listed events with
    // one mark already get the second text.
    const std::string_view one = "Das ausgewählte Event hat noch eine orange Importmarkierung."_w1252;
    const std::string_view several = "Einzelne oder alle der ausgewählten Events haben noch eine orange Importmarkierung."_w1252;
    const Case cases[] = {
        {"one imported event", 3, true, true, {0}, {0}, one},
        {"the second of two imported", 3, true, true, {0, 1}, {1}, several},
        {"both imported: one hint", 3, true, true, {0, 1}, {0, 1}, several},
        {"an occurrence of an imported series", 3, true, true, {2}, {seriesDef}, one},
        {"another style", 2, true, true, {0}, {0}, {}},
        {"marks hidden", 3, false, true, {0}, {0}, {}},
        {"the first counts only in import colour", 3, true, false, {0, 1}, {0}, {}},
        {"the others count without it", 3, true, false, {0, 1}, {1}, several},
        {"nothing imported", 3, true, true, {0, 1}, {}, {}},
    };
    RestoreOnExit<bool, bool> state(importMarksShown, CfgVars::doShowImportEvtsColored);
    std::vector<Event> appointments{makeAppointment(CDate(3, 3, 2026), "a"), makeAppointment(CDate(4, 3, 2026), "b")};
    // The numbers in listed and marked are positions in this array, so its order has to fit the
    // case table.
    Event* records[] = {&appointments[0], &appointments[1], &occurrences[0], &def};
    ScriptedMsgBoxPresenter presenter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        importMarksShown = c.marksShown;
        CfgVars::doShowImportEvtsColored = c.importColoured;
        for (Event* record : records)
            record->markFlags = 0;
        for (const int marked : c.marked)
            records[marked]->markFlags = importedMarkBit;
        SelEvtList selection;
        for (const int listed : c.listed)
            selection.add(records[listed]);
        // The presenter gathers boxes over the whole loop, so the growth from this size is what a
        // single applyStyle call has shown.
        const std::size_t shownBefore = presenter.shown().size();

        selection.applyStyle(c.style);

        ASSERT_EQ(presenter.shown().size() - shownBefore, c.opening.empty() ? 0u : 1u);
        if (!c.opening.empty()) {
            EXPECT_TRUE(presenter.shown().back().text.starts_with(c.opening));
        }
        // The selection marks sit in the records, which outlive this list, so they are taken off
        // before the next case uses the records again.
        selection.deselectAllAndClear();
    }
}

TEST_F(SelEvtListTest, RememberedSelectionIsRestoredByDateAndUid)
{
    std::vector<Event> before{makeAppointment(CDate(1, 3, 2026), "a"), makeAppointment(CDate(2, 3, 2026), "b"),
                              makeAppointment(CDate(3, 3, 2026), "c")};
    list.add(&before[2]);
    list.add(&before[0]);
    list.rememberSelection();
    // A key is the start date followed by the uid. The keys stand in the order of adding, not of
    // dates.
    EXPECT_EQ(rememberedSelKeys, (std::vector<std::string>{"03.03.2026c", "01.03.2026a"}));

    std::vector<Event> after{makeAppointment(CDate(3, 3, 2026), "c"), makeAppointment(CDate(1, 3, 2026), "a")};
    SelEvtList restored;
    // The second argument is the last index, not the number of records. The keys come from a
    // global, so a list other than the one that remembered them can restore the selection, and the
    // new records are found although their addresses differ.
    restored.restoreSelection(after.data(), 1);
    EXPECT_EQ(&restored.getFirst(), &after[0]);
    EXPECT_EQ(&restored.getNext(), &after[1]);

    // A key that is gone ends the restore.
    std::vector<Event> without{makeAppointment(CDate(1, 3, 2026), "a")};
    SelEvtList partial;
    // The first key, 03.03.2026c, has no record here, so the restore stops before it gets to a,
    // whose record exists.
    partial.restoreSelection(without.data(), 0);
    EXPECT_EQ(partial.getCount(), 0U);
}

TEST_F(SelEvtListTest, DiscardingABigSelectionIsConfirmed)
{
    RestoreOnExit<bool, int> settings(CfgVars::doConfirmUnselect, CfgVars::numConfirmLimitUnselect);
    CfgVars::doConfirmUnselect = true;
    CfgVars::numConfirmLimitUnselect = 5;
    struct Case {
        int selected, marking, unmarking;
        bool asks;
    };
    // The box comes when at least two events are selected and one of the two counts reaches the
    // limit of 5. Four and four are not added up, 99 does not matter for a single event, and in
    // the last row the 5 unmarkings are enough.
    const std::vector<Case> cases{{5, 5, 0, true}, {4, 4, 4, false}, {1, 99, 99, false}, {2, 1, 5, true}};
    for (const Case& c : cases) {
        ScriptedMsgBoxPresenter presenter;
        presenter.queueAnswer(7);
        // Answer 7 declines and 6, further down, agrees. Without a box the function returns true,
        // hence !c.asks.
        EXPECT_EQ(confirmDiscardSelection(c.selected, c.marking, c.unmarking), !c.asks);
        EXPECT_EQ(presenter.shown().size(), c.asks ? 1U : 0U);
    }

    ScriptedMsgBoxPresenter presenter;
    presenter.queueAnswer(6);
    EXPECT_TRUE(confirmDiscardSelection(7, 6, 1));
    ASSERT_EQ(presenter.shown().size(), 1U);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.title, "Auswahl demarkieren?");
    EXPECT_EQ(box.width, 720);
    EXPECT_EQ(box.height, 515);
    EXPECT_NE(box.text.find("Es wurden insgesamt 7 Events in\n\n    6 Markierungsvorgängen und\n    1 "
                            "Demarkierungsvorgang\n\nausgewählt.\n\nDie Anzahl der Markierungsvorgänge erreichte"_w1252),
              std::string::npos);
    CfgVars::doConfirmUnselect = false;
    // With the setting off the counts no longer matter: six and six are above the limit of 5, yet
    // the selection may be discarded.
    EXPECT_TRUE(confirmDiscardSelection(7, 6, 6));
}
