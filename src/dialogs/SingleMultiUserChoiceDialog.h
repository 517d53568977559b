#pragma once

#include "dialogs/QorDialogBase.h"

#include <cstdint>
#include <functional>
#include <string>

class QVBoxLayout;

// Control numbers of SingleMultiUserChoiceDialog.
enum DataLocationCtrlId {
    DLC_INTRO_CTRLID = 1035,
    DLC_PER_USER_CTRLID = 1107,  // choice 0
    DLC_ALL_USERS_CTRLID = 1108,  // choice 1
    DLC_USER_CHOSEN_CTRLID = 1109,  // choice 2
    DLC_PORTABLE_CTRLID = 1110,  // choice 3
    DLC_OTHER_WAYS_CTRLID = 1161,
    DLC_BACK_CTRLID = 1162,
    DLC_NOTE_CTRLID = 1256,
    DLC_HEADER1_CTRLID = 1257,
    DLC_HEADER3_CTRLID = 1309,
    DLC_HEADER2_CTRLID = 1310,
    DLC_HEADER4_CTRLID = 1311,
};

// The choice at the first start of where the calendar data and the settings are kept: per user,
// in a folder the user chooses, shared by all users, or beside the program (portable). The owner
// reads the end code and choiceResult: OK with 0..3 is a choice, Cancel with 4 goes back to the
// previous dialog, any other Cancel gives up (and the program ends).
class SingleMultiUserChoiceDialog : public QorDialogBase {
public:
    SingleMultiUserChoiceDialog();

    // 0 per user (1107), 2 a folder the user chooses (1109), 1 all users (1108), 3 portable (1110),
    // 4 back (1162).
    int choiceResult = 0;
    // An administrator may write into the program's folder and skips its write test.
    bool isUserAdmin;
    // Tests the program's folder for the portable choice; empty when the user gives up.
    // testDirWritableWithDialog unless replaced.
    std::function<std::string(const std::string&)> testDirWritable;
    // The portable choice's folder: the program's, or the one the user picked in its place when
    // it could not be written; empty when the user gave up. Tested once, here.
    std::string portableFolder;

protected:
    void onInitDialog() override;
    ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind) override;

private:
    void buildTemplate();
    void buildColumns(QVBoxLayout* io_page);
    void choose(int i_choice, int i_endCode);
    void onAllUsers();
    void onPortable();

    std::uint32_t lookDlgColour;
    std::uint32_t lookTextColour;
};
