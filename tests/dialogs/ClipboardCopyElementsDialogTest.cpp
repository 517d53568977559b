/*
 * Operates the dialog that picks the parts of a clipboard copy and checks which settings it
 * writes. The dialog is modal, so each test first hands whenShown a callback that will inspect and
 * click, and then calls showClipboardCopyElementsDialog, which returns after the callback has
 * ended the dialog. The outcome is read from the static CfgVars members and from settingsChanged,
 * which the tests share, so the fixture sets or resets them.
 */
#include "dialogs/ClipboardCopyElementsDialog.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "dialogs/MultiCheckBoxDialog.h"
#include "foundation/Cp1252.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <array>

namespace {


// The twelve copy settings in the order of the dialog's items.
const std::array<bool*, 12> copySettings{
    &CfgVars::doCopyWeekday,      &CfgVars::doCopyDayMonth,  &CfgVars::doCopyYear,
    &CfgVars::doCopyYear4Digits,  &CfgVars::doCopyTime,      &CfgVars::doFillTimeCopyAreaWithSpaces,
    &CfgVars::doCopyEventText,    &CfgVars::doCopyLocationText, &CfgVars::doCopyLocationHint,
    &CfgVars::doCopyNoteText,     &CfgVars::doCopyNoteHint,  &CfgVars::doCopyEndDateTime,
};

void clickElement(MultiCheckBoxDialog& io_dialog, int i_id)
{
    static_cast<QAbstractButton*>(io_dialog.ctrl(i_id))->click();
}

class ClipboardCopyElements : public ::testing::Test {
protected:
    ClipboardCopyElements()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        // All items start ticked except the note hint, so the two clicks in changeAndEnd turn one
        // setting off and one on.
        for (bool* setting : copySettings)
            *setting = true;
        CfgVars::doCopyNoteHint = false;
        CfgVars::doShowMultipleCopyDlg = true;
    }
    // The Ok test leaves this flag true, and the test from the options expects false.
    ~ClipboardCopyElements() override { settingsChanged = false; }

    // Unticks "Wochentag" and ticks "\"NOTIZ:\"-Hinweis vor Notiz-Text", ticks the extra box, and
    // ends the dialog with i_endId.
    static void changeAndEnd(int i_endId)
    {
        // The end id is captured by value because the callback runs after changeAndEnd has
        // returned.
        whenShown<MultiCheckBoxDialog>([i_endId](MultiCheckBoxDialog& io_dialog) {
            EXPECT_EQ(io_dialog.windowTitle(), "Elemente für die Kopie in die Zwischenablage auswählen");
            // Positions in itemIds used here are one above those in copySettings: 6 is the fill
            // with spaces at 5, 1 the weekday at 0 and 11 the note hint at 10.
            EXPECT_EQ(io_dialog.getCtrlText(MultiCheckBoxDialog::itemIds[6]), "mit Leerzeichen füllen,\nwenn ohne Zeitangabe"_w1252);
            EXPECT_TRUE(io_dialog.isCtrlChecked(MultiCheckBoxDialog::itemIds[1]));
            EXPECT_FALSE(io_dialog.isCtrlChecked(MultiCheckBoxDialog::itemIds[11]));
            EXPECT_TRUE(io_dialog.ctrl(MCB_BOTTOM_CHECK_CTRLID)->isVisible());
            clickElement(io_dialog, MultiCheckBoxDialog::itemIds[1]);
            clickElement(io_dialog, MultiCheckBoxDialog::itemIds[11]);
            clickElement(io_dialog, MCB_BOTTOM_CHECK_CTRLID);
            clickElement(io_dialog, i_endId);
        });
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(ClipboardCopyElements, OkStoresTheChoicesAndTheExtraBoxSwitchesTheDialogOff)
{
    changeAndEnd(OK_CTRLID);
    // Passing true brings the extra box, and the result is true because the dialog ended with OK.
    EXPECT_TRUE(showClipboardCopyElementsDialog(true));
    EXPECT_FALSE(CfgVars::doCopyWeekday);
    EXPECT_TRUE(CfgVars::doCopyNoteHint);
    EXPECT_TRUE(CfgVars::doCopyEndDateTime);
    EXPECT_FALSE(CfgVars::doShowMultipleCopyDlg);
    EXPECT_TRUE(settingsChanged);
}

TEST_F(ClipboardCopyElements, CancelKeepsTheChoicesButNotTheDialog)
{
    changeAndEnd(CANCEL_CTRLID);
    EXPECT_FALSE(showClipboardCopyElementsDialog(true));
    EXPECT_TRUE(CfgVars::doCopyWeekday);
    EXPECT_FALSE(CfgVars::doCopyNoteHint);
    EXPECT_FALSE(CfgVars::doShowMultipleCopyDlg) << "the extra box acts at its click";
}

// The heading breaks its first sentence once, after "um sie", and wraps it nowhere else.
TEST_F(ClipboardCopyElements, TheHeadingKeepsItsFirstLineWhole)
{
    whenShown<MultiCheckBoxDialog>([](MultiCheckBoxDialog& io_dialog) {
        const auto& heading = *static_cast<QLabel*>(io_dialog.ctrl(LABEL1_CTRLID));
        const QString firstLine = heading.text().section(u'\n', 0, 0);
        ASSERT_TRUE(firstLine.endsWith(QStringLiteral("kopiert werden, um sie"))) << firstLine.toStdString();
        // A line no wider than the label's contents needs no wrapping.
        EXPECT_GE(heading.contentsRect().width(), heading.fontMetrics().horizontalAdvance(firstLine));
        // heightForWidth gives the height the wrapped text needs at the label's present width.
        EXPECT_GE(heading.height(), heading.heightForWidth(heading.width())) << "nothing cut off below";
        clickElement(io_dialog, OK_CTRLID);
    });
    showClipboardCopyElementsDialog(false);
}

TEST_F(ClipboardCopyElements, FromTheOptionsWithoutTheExtraBox)
{
    whenShown<MultiCheckBoxDialog>([](MultiCheckBoxDialog& io_dialog) {
        EXPECT_FALSE(io_dialog.ctrl(MCB_BOTTOM_CHECK_CTRLID)->isVisible());
        saveRender(io_dialog, "ClipboardCopyElementsDialog");
        clickElement(io_dialog, OK_CTRLID);
    });
    // The result reports OK, not a change: it is true here although settingsChanged stays false.
    EXPECT_TRUE(showClipboardCopyElementsDialog(false));
    EXPECT_TRUE(CfgVars::doShowMultipleCopyDlg);
    EXPECT_FALSE(settingsChanged) << "nothing changed";
}
