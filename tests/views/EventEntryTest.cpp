/*
 * Runs the view controllers' entry command on a small in-memory store and checks what is left
 * behind. The command talks to its dialog through globals: the dialog loads a working copy, its
 * user changes that copy and the change flags, and the returned button code ends it. The first
 * fixture installs a fake dialog whose user is a lambda, so a test scripts an outcome in a few
 * lines; the derived fixture swaps in the real sheet and drives its controls. The event arrays,
 * message boxes, last edited event and date history then show what was stored, refused or
 * reported.
 */
#include "ControllerFixture.h"
#include "common/FakeViewHooks.h"
#include "dialogs/ModalDriver.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputDialog.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "event/Event.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/QorQuickInfo.h"
#include "store/DisplayArrayTestSupport.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// What the user does in the dialog: changes the working copy and the flags as the pages would,
// and ends it with a button code.
using UserPlay = std::function<int()>;

// The entry dialog without a window: built, it resets the change flags and loads the record to
// edit as the pages do; then the user plays.
class FakeEntryDialog final : public EventInputDialog {
public:
    explicit FakeEntryDialog(UserPlay i_play) : play(std::move(i_play)) {}

    // Order matters here: the flags are cleared and the working copy is loaded before the play, so
    // whatever the lambda sets counts as the user's change. Clearing after the play would lose it,
    // and not clearing would let flags from an earlier run in the same test pass for changes of
    // this one.
    int doModal() override
    {
        entryDateChanged = entryTimeChanged = entryRecurChanged = entryDeleteRequested = entryCancelled = false;
        // A stored event means an edit. Its data and its texts are copied by two separate calls,
        // and both are needed before the play, since the lambda may change one field and leave the
        // rest as stored.
        if (entryStoredEvent != nullptr) {
            entryWorkEvent.copyDataFrom(*entryStoredEvent);
            entryWorkEvent.copyTextsFrom(*entryStoredEvent);
        } else {
            // For a new event the preset date is both start and end, so a test can read from the
            // stored event which date the command handed over. The text "Neu" is what the tests
            // search for afterwards.
            entryWorkEvent.evType = NORMAL_ETYPE;
            entryWorkEvent.mainType = APP_MTYPE;
            entryWorkEvent.startDate = entryWorkEvent.endDate = entryPresetDate;
            entryWorkEvent.text = "Neu";
        }
        // Loaded and current type start out equal, which means no type change. A lambda that sets
        // only entryEvType, as the birthday test does, makes the two differ.
        entryLoadedEvType = entryEvType = entryWorkEvent.evType;
        return play();
    }
    // A fixed value other than 0 lets a test tell an outcome taken from the dialog (2) from the
    // one left after a cancel (0).
    int getReminderOutcome() const override { return 2; }

private:
    UserPlay play;
};

// Starts each test with exactly one stored event, "Arzt" on 10 March 2025 at minute 600 (10:00),
// so lastNormEvtIdx is 0 until something is added. Tests script the dialog by assigning to user
// before they run the command.
class EventEntryTest : public ControllerFixture {
protected:
    EventEntryTest()
    {
        // The arrays must have room before store() puts the first event into them further down.
        normEvtArray.allocate(eventArrayGrowStep);
        serEvtArray.allocate(eventArrayGrowStep);
        // Both flags must be set or the command refuses to open a dialog; the last test of this
        // fixture clears them one at a time.
        areEventArraysLoaded = true;
        viewsReady = true;
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::doAutoStoreToDateHistory = false;
        // History and last edited event start empty, so a value found there later comes from the
        // test's own run.
        dateHistoryFirst = dateHistoryLast = nullDate;
        lastEditedEvent = Event();
        store(makeDatedEvent(CDate(10, 3, 2025), 600, "Arzt"));
        // The lambda copies user each time a dialog is made, not when it is installed. A test can
        // therefore assign a new play between two runs and the next dialog uses it.
        previousFactory = setEventInputDialogFactory([this] { return std::make_unique<FakeEntryDialog>(user); });
    }
    ~EventEntryTest() override
    {
        // The installed factory holds this fixture's address, so it must be gone before the
        // fixture is.
        setEventInputDialogFactory(std::move(previousFactory));
        areEventArraysLoaded = false;
        viewsReady = false;
        // The pointer may still refer to a record of this test's arrays, which the next test fills
        // anew.
        entryStoredEvent = nullptr;
    }

    // Returns the first normal event with this text, or null if there is none. The result points
    // into the array itself, so it can refer to another record once the store moves its events;
    // tests look the event up again after a run that may have done so.
    static Event* findNormal(const std::string& i_text)
    {
        // The index names the last used slot, not a count: at -1 the array is empty and the loop
        // does not run.
        for (int i = 0; i <= lastNormEvtIdx; ++i) {
            if (normEvtArray[i].text == i_text)
                return &normEvtArray[i];
        }
        return nullptr;
    }
    // The user confirms the dialog after i_change.
    void userConfirms(const std::function<void()>& i_change)
    {
        // The change is captured by copy because the parameter usually refers to a temporary that
        // is gone when the dialog finally plays it.
        user = [i_change] {
            i_change();
            return IDOK_MBRESULT;
        };
    }

    FakeViewHooks hooks;
    UserPlay user = [] { return IDOK_MBRESULT; };
    EventInputDialogFactory previousFactory;
    // As a member this guard reads the settings before the constructor body overwrites them, and
    // puts them back after the destructor body has run.
    RestoreOnExit<bool, bool, bool, bool> shown{CfgVars::doShowBirth, CfgVars::doShowNormalApp, CfgVars::doShowSerApp,
                                                CfgVars::doAutoStoreToDateHistory};
};

// Rows with several flags set fix the precedence. "deleted" carries all four changes and still
// gives ENTRY_DELETED, "date" outranks a type change, "time" outranks a recurrence change, and a
// new event stays ENTRY_NEW although its date and time changed.
TEST(EntryChangeKind, TheFirstRuleThatAppliesGivesTheKindAndADeletionOutranksEveryChange)
{
    Event stored;
    struct Case {
        const char* name;
        bool isNew, deleted, fromReminder, dateChanged, timeChanged, typeChanged, recurChanged;
        EntryChangeKind expected;
    };
    const Case cases[] = {
        {"new", true, false, false, true, true, false, false, ENTRY_NEW},
        {"new, deleted", true, true, false, false, false, false, false, ENTRY_NEW_DELETED},
        {"deleted", false, true, false, true, true, true, true, ENTRY_DELETED},
        {"deleted from the reminder", false, true, true, false, false, false, false, ENTRY_DELETED_FROM_REMINDER},
        {"date and time", false, false, false, true, true, true, true, ENTRY_DATE_TIME},
        {"date", false, false, false, true, false, true, false, ENTRY_DATE},
        {"time", false, false, false, false, true, false, true, ENTRY_TIME},
        {"type", false, false, false, false, false, true, true, ENTRY_TYPE},
        {"recurrence", false, false, false, false, false, false, true, ENTRY_RECURRENCE},
        {"nothing or other fields", false, false, false, false, false, false, false, ENTRY_OTHER},
    };
    for (const Case& c : cases) {
        // Each pass sets every input again, so no row depends on the one before it.
        entryStoredEvent = c.isNew ? nullptr : &stored;
        entryIsNewEvent = c.isNew;
        entryDeleteRequested = c.deleted;
        entryFromReminder = c.fromReminder;
        entryDateChanged = c.dateChanged;
        entryTimeChanged = c.timeChanged;
        entryLoadedEvType = NORMAL_ETYPE;
        // A type change has no flag of its own; it shows as a difference between the loaded and
        // the current type.
        entryEvType = c.typeChanged ? SERIAL_ETYPE : NORMAL_ETYPE;
        entryRecurChanged = c.recurChanged;
        EXPECT_EQ(getEntryChangeKind(), c.expected) << c.name;
    }
    // The pointer refers to the local event above and must not outlive this test.
    entryStoredEvent = nullptr;
    entryFromReminder = false;
}

// The uid the dialog hands back must not be trusted for a new event: it equals one already in use,
// yet the stored event needs its own, since records are looked up by start date and uid.
TEST_F(EventEntryTest, ANewEventIsStoredWithAUidNoStoredRecordHas)
{
    userConfirms([] { entryWorkEvent.uid = "Arzt"; });  // the dialog's copy comes with a taken uid
    EXPECT_TRUE(vert.runEventInputDialog(nullptr, false, CDate(12, 3, 2025)));
    const Event* added = findNormal("Neu");
    // Stops here if nothing was stored, because the next checks dereference the pointer.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->startDate, CDate(12, 3, 2025));
    EXPECT_FALSE(added->uid.empty());
    EXPECT_NE(added->uid, findNormal("Arzt")->uid);
    EXPECT_EQ(lastEditedEvent.text, "Neu");
    EXPECT_EQ(vert.getEntryReminderOutcome(), 2);
}

// The dialog is confirmed, not cancelled, so the run counts as a success although new and deleted
// cancel each other out. Index 0 is still "Arzt" alone, and the user sees no message.
TEST_F(EventEntryTest, ANewEventDeletedInTheDialogStoresNothingButTheRunSucceeds)
{
    userConfirms([] { entryDeleteRequested = true; });
    EXPECT_TRUE(vert.runEventInputDialog(nullptr, false, CDate(12, 3, 2025)));
    EXPECT_EQ(lastNormEvtIdx, 0);
    EXPECT_TRUE(state.boxes.shown().empty());
}

TEST_F(EventEntryTest, ACancelStoresAndStampsNothingAndStillUpdatesTheStatusLine)
{
    Event* arzt = findNormal("Arzt");
    const QorDateTime stamp = arzt->lastModDT;
    // The text is changed before the cancel to show that an edited working copy does not reach the
    // store.
    user = [] {
        entryWorkEvent.text = "Geändert";
        entryCancelled = true;
        return IDCANCEL_MBRESULT;
    };
    EXPECT_FALSE(vert.runEventInputDialog(arzt, false, nullDate));
    // Finding the same address under the old text proves two things: the text is unchanged, and
    // the record was neither moved nor replaced.
    EXPECT_EQ(findNormal("Arzt"), arzt);
    EXPECT_EQ(arzt->lastModDT, stamp);
    // The fake dialog would answer 2; after a cancel its answer is not taken over.
    EXPECT_EQ(vert.getEntryReminderOutcome(), 0);
    EXPECT_GE(hooks.forcedStatusUpdates, 1);
}

TEST_F(EventEntryTest, OnlyAChangedEventGetsANewChangeStamp)
{
    Event* arzt = findNormal("Arzt");
    // A stamp years in the past cannot be mistaken for a fresh one, so both "kept" and "renewed"
    // can be told apart.
    arzt->lastModDT = QorDateTime(CDate(1, 1, 2020), QorTime(0), true);
    const QorDateTime old = arzt->lastModDT;
    // Confirmed without a change: kind 8, the stamp stays.
    EXPECT_TRUE(vert.runEventInputDialog(arzt, false, nullDate));
    EXPECT_EQ(findNormal("Arzt")->lastModDT, old);

    userConfirms([] { entryWorkEvent.location = "Praxis"; });
    // The event is looked up again because the run before may have moved its record.
    EXPECT_TRUE(vert.runEventInputDialog(findNormal("Arzt"), false, nullDate));
    QorDateTime nowUtc;
    nowUtc.setToNow();
    // Change stamps are kept in UTC, so the expected value is converted from local time before the
    // comparison.
    nowUtc.toUtcByRegionRule();
    const Event* changed = findNormal("Arzt");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->location, "Praxis");
    EXPECT_EQ(changed->lastModDT, nowUtc);
    EXPECT_EQ(lastEditedEvent.location, "Praxis");
}

// From the view and from a reminder box alike: the store refreshes, so that no row on screen
// points at a record the store has moved.
TEST_F(EventEntryTest, AnEditOfOtherFieldsRepaintsTheRowAlsoFromTheReminder)
{
    // The rows build on each other: the second starts from the "Zahnarzt" that the first one
    // stored, so their order cannot be swapped.
    const struct {
        bool isFromReminder;
        const char* before;
        const char* after;
    } cases[] = {{false, "Arzt", "Zahnarzt"}, {true, "Zahnarzt", "Hausarzt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        Event* stored = findNormal(c.before);
        ASSERT_NE(stored, nullptr);
        // No painting has placed the event, so it gets a position by hand. The 130 comes back
        // below as the left edge expected of the first invalidated rectangle.
        stored->pos = {200, 130, 220, -1};
        // Both passes share one view; without clearing, the second would also count the rectangles
        // and updates of the first.
        mainView.invalidatedRects.clear();
        mainView.windowUpdates = 0;
        // Any value other than 0 will do: the check for 0 below then proves that the run reset the
        // counter.
        paintPassCount = 2;
        const std::string text = c.after;
        userConfirms([text] { entryWorkEvent.text = text; });
        EXPECT_TRUE(vert.runEventInputDialog(stored, c.isFromReminder, nullDate));
        EXPECT_NE(findNormal(c.after), nullptr);
        EXPECT_EQ(lastEditedEvent.text, c.after);
        EXPECT_EQ(paintPassCount, 0);
        // The old band up to the work area's right edge, before and after the refresh.
        ASSERT_EQ(mainView.invalidatedRects.size(), 2u);
        EXPECT_EQ(mainView.invalidatedRects[0].left, clientRect(130, 0, 0, 0).left);
        // The two rectangles lead to a single window update.
        EXPECT_EQ(mainView.windowUpdates, 1);
    }
}

TEST_F(EventEntryTest, ABirthdayEnteredWhileBirthdaysAreHiddenIsStoredAndNoticed)
{
    CfgVars::doShowBirth = false;
    userConfirms([] {
        entryWorkEvent.text = "Anna";
        // Turning the working copy into a series is not enough; the current type has to follow, as
        // it would when the user picks the type on the page.
        entryWorkEvent.makeBirthdaySeries();
        entryEvType = SERIAL_ETYPE;
    });
    EXPECT_TRUE(vert.runEventInputDialog(nullptr, false, CDate(12, 3, 2025)));
    // Index 0 means the series array now holds its first record: the birthday is stored even
    // though the view will not show it.
    EXPECT_EQ(lastSerEvtIdx, 0);
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& notice = state.boxes.shown()[0];
    // The notice names weekday, date and text of the event, and below it the kind of event that is
    // hidden, so the user can tell why it does not appear.
    EXPECT_NE(notice.text.find("Mi, 12.03.2025: Anna"), std::string::npos);
    EXPECT_NE(notice.text.find("Geburtstage"), std::string::npos);
    EXPECT_EQ(notice.width, 640);
    EXPECT_EQ(notice.height, 427);
}

TEST_F(EventEntryTest, ARecordGoneWhileTheDialogWasOpenIsReportedAndNothingIsNoticed)
{
    // With normal appointments hidden, storing the change would call for a notice like the one for
    // birthdays. The single box expected below therefore shows that the error replaces the notice
    // and does not come on top of it.
    CfgVars::doShowNormalApp = false;
    Event* arzt = findNormal("Arzt");
    userConfirms([] {
        entryWorkEvent.text = "Zahnarzt";
        // Emptying the array from inside the play imitates a store that changes between the
        // opening of the dialog and its OK.
        lastNormEvtIdx = -1;  // the record has left the array
        numNormEvts = 0;
    });
    // The run still reports success, because the dialog was confirmed; the loss is told by the
    // message box alone.
    EXPECT_TRUE(vert.runEventInputDialog(arzt, false, nullDate));
    // Looked up by its start date and UID, it is not found either.
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].form, platform::MsgBoxForm::Plain);
    EXPECT_EQ(state.boxes.shown()[0].text, theStringMgr().getStr(188));
    // The lost record is not added again as a new one.
    EXPECT_EQ(lastNormEvtIdx, -1);
}

// The preset date depends on where the mouse last moved in the list, the history entry does not.
// Each run is cancelled, so only the preset and the history can change.
TEST_F(EventEntryTest, InTheListANewEventRightOfTheTextColumnIsForTodayWhileTheHistoryGetsTheDay)
{
    CfgVars::actViewCateg = 2;
    CfgVars::actView = 3;
    CfgVars::doAutoStoreToDateHistory = true;
    const CDate day(20, 3, 2025);
    CDate preset;
    user = [&preset] {
        preset = entryPresetDate;
        entryCancelled = true;
        return IDCANCEL_MBRESULT;
    };
    // The last mouse position is a global that the moves below overwrite.
    const RestoreOnExit<QuickInfoMouseRest> rest{quickInfoMouseRest};
    list.getQuickInfo()->onMouseMove(list.getEventTextX() + 5 - 10, 50);
    list.runEventInputDialog(nullptr, false, day);
    EXPECT_EQ(preset, todayDate);
    // The history gets the day of the clicked row although the dialog was offered today and then
    // cancelled.
    EXPECT_EQ(dateHistoryLast, day);

    state.clock.advanceMs(50);  // a move within 10 ms would count as jitter
    // At the left edge, x = 0, the clicked day itself becomes the preset.
    list.getQuickInfo()->onMouseMove(0, 50);
    list.runEventInputDialog(nullptr, false, day);
    EXPECT_EQ(preset, day);

    // The mouse counts where it was in the list when it moved: scrolling sideways after the move
    // changes nothing.
    mainView.hScrollPos = 500;
    // There is no new mouse move before this run, so a position worked out from the current scroll
    // offset would give a different place than the stored one.
    list.runEventInputDialog(nullptr, false, day);
    EXPECT_EQ(preset, day);
}

TEST_F(EventEntryTest, ADoubleClickedOccurrenceEditsItsSeriesDefinition)
{
    store(makeSeriesEvent(CDate(3, 3, 2025), DATE_UNIT_WEEK, 1, "Sport"));
    // The weekly series starts on Monday, 3 March 2025, so the period of March holds occurrences
    // on the 3rd, 10th, 17th and later. They appear in the display array only after the rebuild.
    vert.getCurrentDoc()->setDisplayPeriod(CDate(1, 3, 2025), CDate(31, 3, 2025));
    vert.getCurrentDoc()->rebuildEventArrays(false, false);
    Event* occurrence = nullptr;
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        // The text alone would match every week's occurrence; the date picks the 17th.
        if (dispEvtArray[i].text == "Sport" && dispEvtArray[i].startDate == CDate(17, 3, 2025))
            occurrence = &dispEvtArray[i];
    }
    ASSERT_NE(occurrence, nullptr);
    const Event* seen = nullptr;
    vert.getSelectionList()->add(occurrence);
    std::string statusWhileOpen;
    // The play looks at the state while the dialog is open, which cannot be seen after the run,
    // and then cancels.
    user = [&seen, &statusWhileOpen, this] {
        seen = entryStoredEvent;
        statusWhileOpen = vert.getStatusModeText();
        entryCancelled = true;
        return IDCANCEL_MBRESULT;
    };
    vert.runEventInputDialog(occurrence, false, nullDate);
    EXPECT_NE(statusWhileOpen.find("Teiltermin"), std::string::npos) << statusWhileOpen;
    // Comparing addresses shows that the dialog got the definition in the series array, not the
    // occurrence from the display array.
    EXPECT_EQ(seen, &serEvtArray[0]);
    EXPECT_EQ(occurrence->selSubEventDate, CDate(17, 3, 2025));
    // The clicked day is noted on both records, so the definition still tells which occurrence the
    // user chose.
    EXPECT_EQ(serEvtArray[0].selSubEventDate, CDate(17, 3, 2025));
    EXPECT_FALSE(entryIsNewEvent);
}

// The two refusals differ: without a view nothing is said, without a calendar a message box
// explains it.
TEST_F(EventEntryTest, NoDialogOpensWithoutAViewOrACalendar)
{
    viewsReady = false;
    EXPECT_FALSE(vert.runEventInputDialog(nullptr, false, CDate(12, 3, 2025)));
    EXPECT_TRUE(state.boxes.shown().empty());
    // Set back first, so that the second refusal can only come from the missing calendar.
    viewsReady = true;
    areEventArraysLoaded = false;
    EXPECT_FALSE(vert.runEventInputDialog(nullptr, false, CDate(12, 3, 2025)));
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].width, 540);
    EXPECT_EQ(lastNormEvtIdx, 0);
}

}  // namespace

// With the real dialog: it opens on the chosen event or the clicked date, and its OK stores what
// was typed.
class EventEntrySheetTest : public EventEntryTest {
protected:
    // The base constructor has already installed the fake dialog, so this call replaces it. The
    // base destructor later restores the factory from before both.
    EventEntrySheetTest() { installEventInputSheet(); }

    // The casts are unchecked and hold only while these ids belong to a line edit and a button.
    // The text must be set first, because the click runs the OK handling at once.
    static void typeSubjectAndConfirm(EventInputSheet& io_sheet, const char* i_subject)
    {
        static_cast<QLineEdit*>(io_sheet.getMainPage().ctrl(EIP_SUBJECT_CTRLID))->setText(i_subject);
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
    }

    RestoreOnExit<bool> inputMode{CfgVars::doEvtInputAsText};
};

TEST_F(EventEntrySheetTest, TheDialogOpensOnTheChosenEventAndOkStoresTheChange)
{
    CfgVars::doEvtInputAsText = false;
    store(makeDatedEvent(CDate(11, 3, 2025), 540, "Friseur"));
    Event* friseur = findNormal("Friseur");
    ASSERT_NE(friseur, nullptr);
    std::string shownSubject;
    // The callback is registered before the run because the run blocks until the dialog closes.
    // That also makes the captures by reference valid, as the locals are still alive while it is
    // called.
    whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
        shownSubject = io_sheet.getMainPage().getSubjectText();
        typeSubjectAndConfirm(io_sheet, "Friseur Meier");
    });
    EXPECT_TRUE(vert.runEventInputDialog(friseur, false, nullDate));
    EXPECT_EQ(shownSubject, "Friseur");
    const Event* changed = findNormal("Friseur Meier");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->startDate, CDate(11, 3, 2025));
    EXPECT_EQ(changed->startTime.getMinutes(), 540);
    EXPECT_EQ(findNormal("Friseur"), nullptr);
    EXPECT_NE(findNormal("Arzt"), nullptr);
    // Index 1 means two events, "Arzt" and the changed one: the edit replaced the record and did
    // not add a third.
    EXPECT_EQ(lastNormEvtIdx, 1);
}

TEST_F(EventEntrySheetTest, ANewEventOpensOnTheClickedDateAndOkAddsIt)
{
    CfgVars::doEvtInputAsText = false;
    QDate shownDate;
    whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
        // The picker is read before the OK, while the sheet still exists.
        shownDate = static_cast<QDateEdit*>(io_sheet.getMainPage().ctrl(EIP_START_DATE_PICKER_CTRLID))->date();
        typeSubjectAndConfirm(io_sheet, "Zahnarzt");
    });
    EXPECT_TRUE(vert.runEventInputDialog(nullptr, false, CDate(12, 3, 2025)));
    EXPECT_EQ(shownDate, QDate(2025, 3, 12));
    const Event* added = findNormal("Zahnarzt");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->startDate, CDate(12, 3, 2025));
    EXPECT_FALSE(added->uid.empty());
    EXPECT_EQ(lastNormEvtIdx, 1);
}

TEST_F(EventEntrySheetTest, CancelLeavesTheStoreAlone)
{
    Event* arzt = findNormal("Arzt");
    whenShown<EventInputSheet>([](EventInputSheet& io_sheet) {
        // Nothing is typed, so this covers the plain cancel; the unchanged address shows that the
        // record stayed where it was.
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDCANCEL_DLGRESULT))->click();
    });
    EXPECT_FALSE(vert.runEventInputDialog(arzt, false, nullDate));
    EXPECT_EQ(findNormal("Arzt"), arzt);
    EXPECT_TRUE(state.boxes.shown().empty());
}
