// What the running program does after OK on the entry defaults, confirmations and reminder pages.
#include "app/AlarmDialog.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedUserFolders.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryFixture.h"
#include "event/EventTypes.h"
#include "foundation/MessageBoxes.h"
#include "messages/DialogFontSizes.h"
#include "options/OptConfirmPage.h"
#include "options/OptEventInputPage.h"
#include "options/OptReminderPage.h"
#include "options/OptionsDialog.h"
#include "settings/SettingsStoreState.h"
#include "views/EventCommandTestSupport.h"
#include "views/OptionsDialogLauncher.h"
#include "views/SelectionActions.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The options dialog installed as at start-up, for the length of a test.
struct InstalledOptionsDialog {
    InstalledOptionsDialog() { installOptionsDialog(); }
    ~InstalledOptionsDialog() { setOptionsDialogRunner({}); }
    InstalledOptionsDialog(const InstalledOptionsDialog&) = delete;
    InstalledOptionsDialog& operator=(const InstalledOptionsDialog&) = delete;

    RestoreOnExit<bool> anyShown{anyEventKindShown};
};

// i_act acts on the page of the options sheet the next one shows, its window active.
template <typename Page>
void whenSheetShowsPage(std::function<void(OptionsDialog&, Page&)> i_act)
{
    whenShown<OptionsDialog>([act = std::move(i_act)](OptionsDialog& io_sheet) {
        QApplication::setActiveWindow(&io_sheet);
        act(io_sheet, dynamic_cast<Page&>(*io_sheet.pageAt(Page::pageIndex)));
    });
}

void clickCtrl(ui::CtrlRegistry& io_dialog, int i_id)
{
    static_cast<QAbstractButton*>(io_dialog.ctrl(i_id))->click();
}

// The entry dialog's settings button opens the sheet on the entry defaults; what OK stores there
// is what the entry dialog proposes from then on, in the open dialog and in the next one.
class EntryAfterOkTest : public EntryFixture {
protected:
    EntryAfterOkTest()
    {
        CfgVars::defaultEvtDuration = 30;
        CfgVars::defaultUnitEvtDuration = 0;
        CfgVars::alarmPreSpanDefault = 1;
        CfgVars::preSpanUnitDefault = PRESPAN_UNIT_DAY;
        CfgVars::defaultSetTime = 9 * 60;
    }

    static void choose(ui::CtrlRegistry& io_page, int i_listId, const char* i_entry)
    {
        auto* list = static_cast<QComboBox*>(io_page.ctrl(i_listId));
        io_page.setCtrlText(i_listId, i_entry);
        ASSERT_GE(list->currentIndex(), 0) << i_entry;
        emit list->activated(list->currentIndex());
    }

    static void typeAndLeave(OptEventInputPage& io_page, int i_id, const char* i_text)
    {
        io_page.ctrl(i_id)->setFocus();
        typeInto(io_page, i_id, i_text);
        io_page.ctrl(OptEventInputPage::birthdayLabelId)->setFocus();
    }

    // Start time, end and reminder switched on in a new event's dialog: 09:00 to 11:00, 45 minutes ahead.
    static void expectTwoHoursAnd45Minutes(EventInputPage& io_page)
    {
        clickCtrl(io_page, EIP_START_TIME_CHECK_CTRLID);
        clickCtrl(io_page, EIP_END_CHECK_CTRLID);
        clickCtrl(io_page, EIP_REMINDER_CHECK_CTRLID);
        EXPECT_EQ(dialogEvent.startTime.getMinutes(), 9 * 60);
        EXPECT_EQ(dialogEvent.endDate, dialogEvent.startDate);
        EXPECT_EQ(dialogEvent.endTime.getMinutes(), 11 * 60);
        EXPECT_EQ(dialogEvent.alarmPrespan, 45);
        EXPECT_EQ(dialogEvent.prespanUnit, PRESPAN_UNIT_MIN);
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_CTRLID), "45");
        EXPECT_EQ(io_page.getCtrlText(EIP_LEAD_TIME_UNIT_CTRLID), "Minute(n)");
    }

    ScopedUserFolders user;
    InstalledOptionsDialog options;
};

TEST_F(EntryAfterOkTest, TheSettingsButtonOpensTheEntryDefaultsAndTheDialogProposesWhatOkStored)
{
    using Page = OptEventInputPage;
    bool sheetShown = false;
    runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        whenSheetShowsPage<Page>([&](OptionsDialog& io_options, Page& io_defaults) {
            sheetShown = true;
            EXPECT_EQ(io_options.getActiveIndex(), Page::pageIndex);
            EXPECT_EQ(io_options.getTree()->currentItem()->text(0), QStringLiteral(" Termin-Eingabe"));
            choose(io_defaults, Page::durationUnitId, "Stunde(n)");
            typeAndLeave(io_defaults, Page::durationId, "2");
            choose(io_defaults, Page::leadTimeUnitId, "Minute(n)");
            typeAndLeave(io_defaults, Page::leadTimeId, "45");
            clickCtrl(io_options, ui::IDOK_DLGRESULT);
        });
        clickCtrl(page, EIP_INPUT_SETTINGS_CTRLID);
        expectTwoHoursAnd45Minutes(page);
        io_sheet.endWithCancel();
    });
    ASSERT_TRUE(sheetShown);
    EXPECT_EQ(boxes.shown().size(), 0u);
    EXPECT_EQ(CfgVars::defaultEvtDuration, 2);
    EXPECT_EQ(CfgVars::alarmPreSpanDefault, 45);

    runSheet(nullptr, CDate(21, 6, 2025), [&](EventInputSheet& io_sheet) {
        expectTwoHoursAnd45Minutes(io_sheet.getMainPage());
        io_sheet.endWithCancel();
    });
}

// Delete confirmation switched off on the confirmations page with a threshold of 3: the question
// comes from 3 selected events on.
class DeleteAfterOkTest : public EventCommandTest {
protected:
    // Stores and selects appointments with these subjects and deletes them, answering a question
    // with Yes; whether it asked.
    bool deletingAsks(std::initializer_list<const char*> i_texts)
    {
        for (const char* text : i_texts)
            storeAll({makeDatedEvent(CDate(14, 3, 2025), -1, text)});
        select(i_texts);
        EXPECT_EQ(selection().getCount(), i_texts.size());
        const std::size_t before = state.boxes.shown().size();
        state.boxes.queueAnswer(IDYES_MBRESULT);
        vert().deleteSelectedEvents(ACTION_DELETE);
        EXPECT_EQ(storedTexts(), "");
        return state.boxes.shown().size() > before;
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScopedUserFolders user;
    InstalledOptionsDialog options;
};

TEST_F(DeleteAfterOkTest, ThreeSelectedEventsAskAndTwoDoNot)
{
    using Page = OptConfirmPage;
    ScreenSnapshot::describe(1920, 1080, 96, false);
    CfgVars::doConfirmDelete = true;
    // The page takes thresholds within 2..99 only.
    for (int* limit : {&CfgVars::numConfirmLimitDel, &CfgVars::numConfirmLimitCut, &CfgVars::numConfirmLimitCopy,
                       &CfgVars::numConfirmLimitPaste, &CfgVars::numConfirmLimitMove})
        *limit = 10;
    whenSheetShowsPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        state.boxes.queueAnswer(IDNO_MBRESULT);
        clickCtrl(io_page, Page::deleteId);
        EXPECT_FALSE(io_page.isCtrlChecked(Page::deleteId));
        io_page.setCtrlText(Page::deleteLimitId, "3");
        clickCtrl(io_sheet, ui::IDOK_DLGRESULT);
    });
    showOptionsDialog(Page::pageIndex);
    ASSERT_FALSE(CfgVars::doConfirmDelete);
    ASSERT_EQ(CfgVars::numConfirmLimitDel, 3);

    EXPECT_TRUE(deletingAsks({"E1", "E2", "E3"}));
    EXPECT_FALSE(deletingAsks({"E4", "E5"}));
}

// The direct font choice on the reminder page with a size: the next alarm dialog is set in it.
class AlarmAfterOkTest : public ::testing::Test {
protected:
    AlarmAfterOkTest()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        CfgVars::alarmDlgFontMode = 0;
        CfgVars::alarmDlgFontPointSizeUserSpec = 11;
    }

    // Chooses the size on the page, OK; then the message font's pixel height of an alarm dialog.
    int messageFontPxAfterChoosing(const char* i_size)
    {
        using Page = OptReminderPage;
        whenSheetShowsPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
            if (!io_page.isCtrlChecked(Page::directFontId))
                clickCtrl(io_page, Page::directFontId);
            io_page.ctrl(Page::fontSizeId)->setFocus();
            io_page.setCtrlText(Page::fontSizeId, i_size);
            io_page.ctrl(Page::fontWeightId)->setFocus();
            clickCtrl(io_sheet, ui::IDOK_DLGRESULT);
        });
        showOptionsDialog(Page::pageIndex);

        int pixels = 0;
        AlarmDialog dialog;
        fillAlarmDialogTexts(dialog, QorDateTime(2025, 6, 15, 13, 30), QorDateTime(2025, 6, 15, 12, 0), event, 0, 1,
                             true);
        whenShown<AlarmDialog>([&](AlarmDialog& io_dialog) {
            EXPECT_EQ(io_dialog.fonts.fontDesc.height, -pointSizeToPixelHeight(std::stoi(i_size)));
            pixels = io_dialog.ctrl(MESSAGE_CTRLID)->font().pixelSize();
            clickCtrl(io_dialog, AlarmDialog::SECOND_BUTTON_CTRLID);
        });
        dialog.doModal();
        return pixels;
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScopedUserFolders user;
    FakeClock clock{2025, 6, 15, 12, 0};
    platform::ScopedClock installedClock{clock};
    ScriptedMsgBoxPresenter boxes;
    InstalledOptionsDialog options;
    Event event = makeDatedEvent(CDate(15, 6, 2025), 13 * 60 + 30, "Arzt");
};

TEST_F(AlarmAfterOkTest, TheNextAlarmDialogUsesTheChosenSize)
{
    const int small = messageFontPxAfterChoosing("10");
    EXPECT_EQ(CfgVars::alarmDlgFontMode, 1);
    EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 10);
    const int large = messageFontPxAfterChoosing("15");
    EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 15);
    EXPECT_GT(large, small);
    EXPECT_EQ(boxes.shown().size(), 0u);
}

}  // namespace
