/*
 * Runs a modal dialog of up to twelve check boxes, clicks in it as a user would and checks the
 * states shown and handed back. Each test fills the dialog's public fields, gives whenShown the
 * steps for the open dialog, and only then calls doModal, which returns once those steps click OK
 * or press Escape. Results are read from the same dialog object afterwards. Items count from 1
 * throughout, in the fields, in the ID table and in the state strings.
 */
#include "dialogs/MultiCheckBoxDialog.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dialog = MultiCheckBoxDialog;

void click(Dialog& io_dialog, int i_id)
{
    // The cast is unchecked, so i_id must name a button. Qt ignores click() on a disabled button,
    // so a step on a disabled item would change nothing.
    static_cast<QAbstractButton*>(io_dialog.ctrl(i_id))->click();
}

void clickItem(Dialog& io_dialog, int i_item)
{
    click(io_dialog, Dialog::itemIds[i_item]);
}

bool isItemEnabled(const Dialog& i_dialog, int i_item)
{
    return i_dialog.ctrl(Dialog::itemIds[i_item])->isEnabled();
}

// Items 1..12, one character each: '1' checked (or enabled), '0' not.
std::string checkedItems(const Dialog& i_dialog)
{
    std::string states;
    // Index 0 of itemIds is skipped and maxItems is included, so the first character of the string
    // stands for item 1.
    for (int item = 1; item <= Dialog::maxItems; ++item)
        states += i_dialog.isCtrlChecked(Dialog::itemIds[item]) ? '1' : '0';
    return states;
}

std::string enabledItems(const Dialog& i_dialog)
{
    std::string states;
    for (int item = 1; item <= Dialog::maxItems; ++item)
        states += isItemEnabled(i_dialog, item) ? '1' : '0';
    return states;
}

class MultiCheckBoxDialogs : public ::testing::Test {
protected:
    // The members are built before this body runs, so the snapshot already holds the real screen
    // facts when they are overwritten.
    MultiCheckBoxDialogs() { ScreenSnapshot::describe(1920, 1080, 96, false); }
    // The change flag is a plain global that no member here is told to restore; clearing it keeps
    // one test's click from showing up in the next.
    ~MultiCheckBoxDialogs() override { settingsChanged = false; }

    void fillItems(Dialog& io_dialog, int i_numItems)
    {
        io_dialog.setTitleStr("Elemente kopieren");
        io_dialog.setLabel1Text("Welche Elemente der markierten Events sollen kopiert werden?");
        io_dialog.numItems = i_numItems;
        for (int item = 1; item <= i_numItems; ++item)
            io_dialog.itemTexts[item] = "Element " + std::to_string(item);
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(MultiCheckBoxDialogs, OnlyTheUsedItemsTakePart)
{
    Dialog dialog;
    fillItems(dialog, 3);
    // Only item 2 is preset, which gives "010000000000" on opening.
    dialog.checked[2] = true;
    whenShown<Dialog>([](Dialog& io_dialog) {
        EXPECT_EQ(io_dialog.windowTitle(), "Elemente kopieren");
        EXPECT_EQ(io_dialog.getCtrlText(Dialog::itemIds[3]), "Element 3");
        EXPECT_EQ(enabledItems(io_dialog), "111000000000");
        EXPECT_EQ(checkedItems(io_dialog), "010000000000");
        EXPECT_FALSE(io_dialog.ctrl(MCB_BOTTOM_CHECK_CTRLID)->isVisible());
        click(io_dialog, MCB_SELECT_ALL_CTRLID);
        EXPECT_EQ(checkedItems(io_dialog), "111000000000");
        click(io_dialog, MCB_REMOVE_ALL_CTRLID);
        EXPECT_EQ(checkedItems(io_dialog), "000000000000");
        // Selecting all again makes the result differ from the preset, so the values read after OK
        // must come from the dialog.
        click(io_dialog, MCB_SELECT_ALL_CTRLID);
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_TRUE(dialog.okPressed);
    EXPECT_TRUE(dialog.anyCheckBoxClicked);
    // Items 4 to 12 must come back unchecked although "select all" was clicked: it reaches the
    // used items only.
    for (int item = 1; item <= Dialog::maxItems; ++item)
        EXPECT_EQ(dialog.checked[item], item <= 3) << item;
}

TEST_F(MultiCheckBoxDialogs, DependentItemsFollowTheirPredecessor)
{
    Dialog dialog;
    fillItems(dialog, 12);
    // Item 2 hangs on item 1, item 3 on item 2 and item 12 on item 11; the last pair covers the
    // end of the list.
    for (const int item : {2, 3, 12})
        dialog.dependsOnPrev[item] = true;
    dialog.checked[1] = true;
    dialog.checked[11] = false;
    whenShown<Dialog>([](Dialog& io_dialog) {
        struct Step {
            const char* what;
            int clicked;  // an item, or a button's number
            bool isItem;
            bool enabled2;
            bool enabled3;
            bool enabled12;
        };
        EXPECT_TRUE(isItemEnabled(io_dialog, 2)) << "item 1 is checked";
        EXPECT_FALSE(isItemEnabled(io_dialog, 3)) << "item 2 is not";
        EXPECT_FALSE(isItemEnabled(io_dialog, 12)) << "item 11 is not";
        // The steps build on each other, so their order matters. Unchecking item 1 disables item
        // 2, but item 3 stays enabled: the check set on item 2 in the step before still counts for
        // it.
        const Step steps[] = {
            {"item 2 checked", 2, true, true, true, false},
            {"item 1 unchecked", 1, true, false, true, false},
            {"item 11 checked", 11, true, false, true, true},
            {"all removed", MCB_REMOVE_ALL_CTRLID, false, false, false, false},
            {"all selected", MCB_SELECT_ALL_CTRLID, false, true, true, true},
            {"item 11 unchecked", 11, true, true, true, false},
        };
        for (const Step& step : steps) {
            if (step.isItem)
                clickItem(io_dialog, step.clicked);
            else
                click(io_dialog, step.clicked);
            EXPECT_EQ(isItemEnabled(io_dialog, 2), step.enabled2) << step.what;
            EXPECT_EQ(isItemEnabled(io_dialog, 3), step.enabled3) << step.what;
            EXPECT_EQ(isItemEnabled(io_dialog, 12), step.enabled12) << step.what;
        }
        saveRender(io_dialog, "MultiCheckBoxDialog");
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    ASSERT_TRUE(dialog.okPressed);
    // Item 12 ends up disabled because item 11 was unchecked last, yet it is handed back as
    // checked. Disabling an item does not clear its check.
    for (int item = 1; item <= Dialog::maxItems; ++item)
        EXPECT_EQ(dialog.checked[item], item != 11) << item;
}

TEST_F(MultiCheckBoxDialogs, DoNotShowAgainChangesTheSettingAtOnce)
{
    // Both globals start at the opposite of what the click must produce, so that the checks inside
    // the open dialog show the change happens before it closes.
    CfgVars::doShowMultipleCopyDlg = true;
    settingsChanged = false;
    Dialog dialog;
    fillItems(dialog, 2);
    dialog.showBottomCheck = true;
    dialog.bottomCheckText = "Diesen Dialog nicht mehr anzeigen";
    whenShown<Dialog>([](Dialog& io_dialog) {
        EXPECT_TRUE(io_dialog.ctrl(MCB_BOTTOM_CHECK_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.isCtrlChecked(MCB_BOTTOM_CHECK_CTRLID));
        click(io_dialog, MCB_BOTTOM_CHECK_CTRLID);
        EXPECT_FALSE(CfgVars::doShowMultipleCopyDlg);
        EXPECT_TRUE(settingsChanged);
        clickItem(io_dialog, 1);
        pressKey(io_dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDCANCEL_DLGRESULT);
    EXPECT_FALSE(dialog.okPressed) << "a cancelled dialog hands back no choice";
    EXPECT_FALSE(CfgVars::doShowMultipleCopyDlg) << "the click stands although the dialog was cancelled";
}
