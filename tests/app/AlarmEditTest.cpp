#include "app/ReminderScan.h"

#include "AlarmPlayer.h"
#include "app/ReminderAlarmDisplay.h"
#include "app/StartupProcedure.h"
#include "datetime/SummerTimeRule.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputDialog.h"
#include "event/ReminderAlarm.h"
#include "foundation/MessageBoxes.h"
#include "store/DisplayArrayTestSupport.h"
#include "views/ControllerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// What the user changes in the entry dialog before OK.
using EntryChange = std::function<void()>;

// The entry dialog without a window: it loads the stored record as the pages do, lets the change
// happen and ends with OK.
class FakeEntryDialog final : public EventInputDialog {
public:
    explicit FakeEntryDialog(EntryChange i_change) : change(std::move(i_change)) {}

    int doModal() override
    {
        entryDateChanged = entryTimeChanged = entryRecurChanged = entryDeleteRequested = entryCancelled = false;
        entryWorkEvent.copyDataFrom(*entryStoredEvent);
        entryWorkEvent.copyTextsFrom(*entryStoredEvent);
        entryLoadedEvType = entryEvType = entryWorkEvent.evType;
        change();
        return IDOK_MBRESULT;
    }
    int getReminderOutcome() const override { return 0; }

private:
    EntryChange change;
};

// Two appointments of today with reminders that have passed, on the calendar view, checked on
// Friday 14 March 2025 at 12:00:30.
class AlarmEditTest : public ControllerFixture {
protected:
    AlarmEditTest()
    {
        state.clock.setLocal(2025, 3, 14, 12, 0, 30);
        refreshCachedToday();
        initProgStartDateTimes();
        normEvtArray.allocate(eventArrayGrowStep);
        serEvtArray.allocate(eventArrayGrowStep);
        areEventArraysLoaded = true;
        viewsReady = true;
        eventArraysReady = true;
        curDocBase = currentDoc;
        CfgVars::defaultRemindButtonIdx = 1;
        CfgVars::doShowAlarmAbortHint = false;
        CfgVars::doPlayBeepOnAlarm = false;
        CfgVars::doAutoStoreToDateHistory = false;
        resetReminderCheckState();
        setReminderAlarmHandler(&showReminderAlarmInDialog);
        currentDoc->setDisplayPeriod(CDate(1, 1, 2025), CDate(31, 12, 2025));
        for (const auto& [hour, text] : {std::pair{8, "Arzt"}, std::pair{9, "Zahnarzt"}}) {
            Event event = makeDatedEvent(CDate(14, 3, 2025), hour * 60, text);
            event.doShowAlarm = true;
            store(event);
        }
        currentDoc->rebuildEventArrays(false, false);
        previousFactory = setEventInputDialogFactory([this] { return std::make_unique<FakeEntryDialog>(userChange); });
    }
    ~AlarmEditTest() override
    {
        setEventInputDialogFactory(std::move(previousFactory));
        setReminderAlarmHandler(nullptr);
        resetReminderCheckState();
        areEventArraysLoaded = false;
        viewsReady = false;
        eventArraysReady = false;
        entryStoredEvent = nullptr;
        lastEditedEvent = Event();
        refreshCachedToday();
    }

    // The first alarm is edited with i_change and then answered "nicht mehr", as is the second;
    // i_inOpenBox runs after the edit while the first box is still open.
    std::vector<ShownAlarm> editFirstAlarm(EntryChange i_change, const std::function<void()>& i_inOpenBox = [] {})
    {
        userChange = std::move(i_change);
        AlarmPlayer player({[&i_inOpenBox](AlarmDialog& io_dialog) {
                                clickAnswer(io_dialog, AlarmDialog::EDIT_BUTTON_CTRLID);
                                i_inOpenBox();
                                answerNoMore(io_dialog);
                            },
                            answerNoMore});
        checkDueReminders(3);
        EXPECT_TRUE(player.played());
        return player.shown();
    }

    EntryChange userChange = [] {};
    EventInputDialogFactory previousFactory;
    RestoreOnExit<int, bool, bool, bool> reminderSettings{CfgVars::defaultRemindButtonIdx, CfgVars::doShowAlarmAbortHint,
                                                          CfgVars::doPlayBeepOnAlarm, CfgVars::doAutoStoreToDateHistory};
};

TEST_F(AlarmEditTest, AnEditThatMovesTheShownEventKeepsItsReminderForTheNewDateAndTheCheckGoesOn)
{
    const std::vector<ShownAlarm> shown = editFirstAlarm([] {
        entryWorkEvent.startDate = entryWorkEvent.endDate = entryWorkEvent.selSubEventDate = CDate(16, 3, 2025);
        entryDateChanged = true;
    });

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].text.ends_with("Zahnarzt"));
    const Event* arzt = findStoredByText("Arzt");
    ASSERT_NE(arzt, nullptr);
    EXPECT_EQ(arzt->startDate, CDate(16, 3, 2025));
    // Its reminder lies ahead again: it stays on and open.
    EXPECT_TRUE(arzt->doShowAlarm);
    EXPECT_EQ(arzt->alarmShowState, 1);
    EXPECT_FALSE(findStoredByText("Zahnarzt")->doShowAlarm);
    EXPECT_TRUE(state.boxes.shown().empty());
    EXPECT_TRUE(isEventDataModified);
}

TEST_F(AlarmEditTest, AnEditThatDeletesTheShownEventLeavesNothingBehindAndTheCheckGoesOn)
{
    const std::vector<ShownAlarm> shown = editFirstAlarm([] { entryDeleteRequested = true; });

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(findStoredByText("Arzt"), nullptr);
    EXPECT_EQ(lastNormEvtIdx, 0);
    EXPECT_FALSE(findStoredByText("Zahnarzt")->doShowAlarm);
    // Nothing was looked for in vain.
    EXPECT_TRUE(state.boxes.shown().empty());
}

// Every road that stores an event rebuilds the display, the reminder box's too: while the box is
// still open and the check goes on, each row on screen shows the record it points at, never one the
// store moved into its place.
TEST_F(AlarmEditTest, AnEditFromTheReminderBoxRebuildsTheDisplayWhileTheBoxIsOpen)
{
    const struct {
        const char* name;
        EntryChange change;
        std::vector<std::string> rows;  // subject and day, then the subject of the record pointed at
    } cases[] = {
        {"moved",
         [] {
             entryWorkEvent.startDate = entryWorkEvent.endDate = entryWorkEvent.selSubEventDate = CDate(16, 3, 2025);
             entryDateChanged = true;
         },
         {"Zahnarzt 14.03.2025: Zahnarzt", "Arzt 16.03.2025: Arzt"}},
        {"deleted", [] { entryDeleteRequested = true; }, {"Zahnarzt 14.03.2025: Zahnarzt"}},
        {"renamed", [] { entryWorkEvent.text = "Hausarzt"; }, {"Hausarzt 14.03.2025: Hausarzt", "Zahnarzt 14.03.2025: Zahnarzt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lastNormEvtIdx = -1;
        for (const auto& [hour, text] : {std::pair{8, "Arzt"}, std::pair{9, "Zahnarzt"}}) {
            Event event = makeDatedEvent(CDate(14, 3, 2025), hour * 60, text);
            event.doShowAlarm = true;
            store(event);
        }
        currentDoc->rebuildEventArrays(false, false);
        std::vector<std::string> rowsInOpenBox;
        editFirstAlarm(c.change, [&rowsInOpenBox] {
            for (int i = 0; i <= lastDispEvtIdx; ++i) {
                const Event& row = dispEvtArray[i];
                rowsInOpenBox.push_back(row.text + " " + row.startDate.getDateStr(4) + ": " + row.serDef->text);
            }
        });
        EXPECT_EQ(rowsInOpenBox, c.rows);
    }
}

}  // namespace
