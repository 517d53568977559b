/*
 * Checks which choice and end code each button of the dialog gives, and when the dialog tests a
 * folder for writing. The folder test is replaced by a function that answers from a ChoiceRun and
 * counts its calls there, so no real folder is touched. The clicks are handed to whenShown before
 * doModal starts the dialog.
 */
#include "dialogs/SingleMultiUserChoiceDialog.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "settings/CfgVarsSnapshot.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

namespace {


// A dialog whose folder test answers as told and counts its calls.
struct ChoiceRun {
    // The order of the first two fields matters: the table test fills them by position, and as
    // both are bool a swap would still compile.
    bool isAdmin = false;
    bool folderWritable = true;
    int folderTests = 0;
};

// The function keeps a reference to io_run, which must therefore live as long as the dialog may
// call it.
void prepare(SingleMultiUserChoiceDialog& io_dialog, ChoiceRun& io_run)
{
    io_dialog.isUserAdmin = io_run.isAdmin;
    io_dialog.testDirWritable = [&io_run](const std::string& i_dir) {
        ++io_run.folderTests;
        // An empty string means the folder cannot be written; otherwise the folder comes back
        // unchanged.
        return io_run.folderWritable ? i_dir : std::string();
    };
}

class DataLocationChoice : public ::testing::Test {
protected:
    DataLocationChoice() { ScreenSnapshot::describe(1920, 1080, 96, false); }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(DataLocationChoice, EachButtonEndsWithItsChoice)
{
    struct Case {
        int button;
        bool isAdmin;
        bool folderWritable;
        int endCode;
        int choice;
        int folderTests;
    };
    constexpr int ok = ui::IDOK_DLGRESULT;
    constexpr int cancel = ui::IDCANCEL_DLGRESULT;
    // choiceResult starts at 7 here, so that a button that sets none shows. The folder for all users
    // is not the program's: its choice tests no folder here, whoever chooses it (the folder itself is
    // tested once chosen).
    const Case cases[] = {
        {DLC_PER_USER_CTRLID, false, true, ok, 0, 0},  {DLC_USER_CHOSEN_CTRLID, false, true, ok, 2, 0},
        {DLC_ALL_USERS_CTRLID, false, false, ok, 1, 0}, {DLC_ALL_USERS_CTRLID, true, false, ok, 1, 0},
        {DLC_PORTABLE_CTRLID, false, false, ok, 3, 1}, {DLC_PORTABLE_CTRLID, true, false, ok, 3, 0},
        {DLC_BACK_CTRLID, false, true, cancel, 4, 0},  {CANCEL_CTRLID, false, true, cancel, 7, 0},
    };
    // The portable choice tests the folder once for an ordinary user and not at all for an
    // administrator; even when the test fails, the choice is 3 and no box appears. Back sets 4 but
    // ends with the cancel code, while Cancel leaves the 7 untouched.
    for (const Case& c : cases) {
        ChoiceRun run{c.isAdmin, c.folderWritable};
        SingleMultiUserChoiceDialog dialog;
        prepare(dialog, run);
        dialog.choiceResult = 7;
        whenShown<SingleMultiUserChoiceDialog>(
            [&c](SingleMultiUserChoiceDialog& io_dialog) { static_cast<QAbstractButton*>(io_dialog.ctrl(c.button))->click(); });
        EXPECT_EQ(dialog.doModal(), c.endCode) << c.button;
        EXPECT_EQ(dialog.choiceResult, c.choice) << c.button;
        EXPECT_EQ(run.folderTests, c.folderTests) << c.button << (c.isAdmin ? " as administrator" : "");
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DataLocationChoice, EnterChoosesTheRecommendedButton)
{
    ChoiceRun run;
    SingleMultiUserChoiceDialog dialog;
    prepare(dialog, run);
    // Starting from 3 shows that the 0 at the end was set by Enter.
    dialog.choiceResult = 3;
    // The box opens during the click below, so its answer has to be waiting beforehand.
    boxes.queueAnswer(6);
    whenShown<SingleMultiUserChoiceDialog>([this](SingleMultiUserChoiceDialog& io_dialog) {
        static_cast<QAbstractButton*>(io_dialog.ctrl(DLC_OTHER_WAYS_CTRLID))->click();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].width, 800);
        EXPECT_EQ(boxes.shown()[0].height, 600);
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // text begins.
        EXPECT_EQ(boxes.shown()[0].text.rfind("Wenn Ihr Wunsch hier nicht dabei ist", 0), 0u);
        EXPECT_NE(boxes.shown()[0].text.find("4. Egal ob schon"), std::string::npos);
        EXPECT_TRUE(io_dialog.isVisible());
        saveRender(io_dialog, "SingleMultiUserChoiceDialog");
        pressKey(io_dialog, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_EQ(dialog.choiceResult, 0);
}
