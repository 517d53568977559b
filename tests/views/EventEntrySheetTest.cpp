// The view with the real entry dialog: the dialog opens on the chosen event and OK stores it.
#include "ControllerFixture.h"
#include "common/FakeViewHooks.h"
#include "dialogs/ModalDriver.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "store/DisplayArrayTestSupport.h"
#include "store/EventStoreState.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class EventEntrySheetTest : public ControllerFixture {
protected:
    EventEntrySheetTest()
    {
        // The arrays need their room before the two store calls below put events into them.
        normEvtArray.allocate(eventArrayGrowStep);
        serEvtArray.allocate(eventArrayGrowStep);
        areEventArraysLoaded = true;
        viewsReady = true;
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::doAutoStoreToDateHistory = false;
        CfgVars::doEvtInputAsText = false;
        store(makeDatedEvent(CDate(10, 3, 2025), 600, "Arzt"));
        store(makeDatedEvent(CDate(11, 3, 2025), 540, "Friseur"));
        installEventInputSheet();
    }
    ~EventEntrySheetTest() override
    {
        // The factory is global, so an empty one is set to keep later tests from opening the real
        // dialog. The entryStoredEvent pointer is cleared for the same reason: it would outlast
        // the events of this test.
        setEventInputDialogFactory({});
        areEventArraysLoaded = false;
        viewsReady = false;
        entryStoredEvent = nullptr;
    }

    // Gives a pointer into the array itself, or null when no event has the subject. Look the event
    // up again after a store, since records can move.
    static Event* findNormal(const std::string& i_text)
    {
        for (int i = 0; i <= lastNormEvtIdx; ++i) {
            if (normEvtArray[i].text == i_text)
                return &normEvtArray[i];
        }
        return nullptr;
    }

    // The casts are unchecked, so the two ids must belong to a line edit and a button. The click
    // acts at once, so the subject has to be set before it.
    static void typeSubjectAndConfirm(EventInputSheet& io_sheet, const char* i_subject)
    {
        static_cast<QLineEdit*>(io_sheet.getMainPage().ctrl(EIP_SUBJECT_CTRLID))->setText(i_subject);
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
    }

    FakeViewHooks hooks;
    RestoreOnExit<bool, bool, bool, bool, bool> shown{CfgVars::doShowBirth, CfgVars::doShowNormalApp,
                                                      CfgVars::doShowSerApp, CfgVars::doAutoStoreToDateHistory,
                                                      CfgVars::doEvtInputAsText};
};

}  // namespace

TEST_F(EventEntrySheetTest, TheDialogOpensOnTheChosenEventAndOkStoresTheChange)
{
    Event* friseur = findNormal("Friseur");
    ASSERT_NE(friseur, nullptr);
    std::string shownSubject;
    // Registered before the dialog is run, because the handler is what closes it. It notes the
    // subject first, before typing replaces it.
    whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
        shownSubject = io_sheet.getMainPage().getSubjectText();
        typeSubjectAndConfirm(io_sheet, "Friseur Meier");
    });
    EXPECT_TRUE(vert.runEventInputDialog(friseur, false, nullDate));
    EXPECT_EQ(shownSubject, "Friseur");
    const Event* changed = findNormal("Friseur Meier");
    ASSERT_NE(changed, nullptr);
    // Day and time were not touched in the dialog and must come through unchanged; 540 minutes are
    // 09:00.
    EXPECT_EQ(changed->startDate, CDate(11, 3, 2025));
    EXPECT_EQ(changed->startTime.getMinutes(), 540);
    EXPECT_EQ(findNormal("Friseur"), nullptr);
    EXPECT_NE(findNormal("Arzt"), nullptr);
    // Still two events: the change replaced the old record and added none.
    EXPECT_EQ(lastNormEvtIdx, 1);
}

TEST_F(EventEntrySheetTest, ANewEventOpensOnTheClickedDateAndOkAddsIt)
{
    QDate shownDate;
    whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
        shownDate = static_cast<QDateEdit*>(io_sheet.getMainPage().ctrl(EIP_START_DATE_PICKER_CTRLID))->date();
        typeSubjectAndConfirm(io_sheet, "Zahnarzt");
    });
    // A null event asks for a new one, and the date passed along fills the start date picker.
    EXPECT_TRUE(vert.runEventInputDialog(nullptr, false, CDate(12, 3, 2025)));
    EXPECT_EQ(shownDate, QDate(2025, 3, 12));
    const Event* added = findNormal("Zahnarzt");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->startDate, CDate(12, 3, 2025));
    EXPECT_FALSE(added->uid.empty());
    EXPECT_EQ(lastNormEvtIdx, 2);
}

TEST_F(EventEntrySheetTest, CancelLeavesTheStoreAlone)
{
    Event* arzt = findNormal("Arzt");
    whenShown<EventInputSheet>([](EventInputSheet& io_sheet) {
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDCANCEL_DLGRESULT))->click();
    });
    EXPECT_FALSE(vert.runEventInputDialog(arzt, false, nullDate));
    // The same pointer as before: the record was neither replaced nor moved.
    EXPECT_EQ(findNormal("Arzt"), arzt);
    EXPECT_TRUE(state.boxes.shown().empty());
}
