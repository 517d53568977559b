#include "app/FirstStartLocation.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"
#include "common/ScopedEnv.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ScreenSnapshot.h"
#include "dialogs/SingleMultiUserChoiceDialog.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class FirstStartLocation : public StartChoiceTest {
protected:
    FirstStartLocation() { ScreenSnapshot::describe(1920, 1080, 96, false); }

    // The user asks for the expert dialog and presses its button i_button.
    void chooseInExpertDialog(int i_button)
    {
        boxes.queueAnswer(IDNO_MBRESULT);
        whenShown<SingleMultiUserChoiceDialog>([i_button](SingleMultiUserChoiceDialog& io_dialog) {
            static_cast<QAbstractButton*>(io_dialog.ctrl(i_button))->click();
        });
    }

    std::string choose() { return showAndEvalUserChoiceDialog(dataFilePath, iniFilePath); }

    std::optional<std::string> registeredFolder()
    {
        return user.registry().getStrValue(platform::HKEY_CURRENT_USER, "Software\\Zandrel", "configDataPath",
                                           platform::RegAccess::Read);
    }

    ScreenSnapshot screen;
    std::string dataFilePath;
    std::string iniFilePath;
};

}  // namespace

TEST_F(FirstStartLocation, AutomaticIsTheUsersOwnDataFolder)
{
    CfgVars::evDataFileSearchMode = 2;
    boxes.queueAnswer(IDYES_MBRESULT);

    const std::string folder = (user.dataHome() / "zandrel").string();
    EXPECT_EQ(choose(), folder);
    EXPECT_EQ(registeredFolder(), folder);
    EXPECT_EQ(CfgVars::evDataFileSearchMode, 0);
    const std::string decision = "by standard dialog choice separate appDataPath for each user";
    EXPECT_EQ(detectedPathTypes[QZV_FILE], decision);
    EXPECT_EQ(detectedPathTypes[QZV_FILE_FIRST], decision);
    EXPECT_EQ(CfgVars::detectedFirstEvDataPathType, decision);
    EXPECT_EQ(dataFilePath, "") << "the caller names the files";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Zandrel -  Wahl zwischen automatischer und manueller Installation");
    EXPECT_FALSE(boxes.shown()[0].canClose);
}

TEST_F(FirstStartLocation, BackAsksAgainAndCancelEndsTheProgram)
{
    chooseInExpertDialog(DLC_BACK_CTRLID);
    boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_EQ(choose(), (user.dataHome() / "zandrel").string());
    EXPECT_EQ(boxes.shown().size(), 2u) << "the first question again";

    chooseInExpertDialog(CANCEL_CTRLID);
    EXPECT_EQ(exitCodeOf([this] { choose(); }), 1);
    EXPECT_EQ(registeredFolder(), (user.dataHome() / "zandrel").string()) << "nothing more written";
}

TEST_F(FirstStartLocation, PerUserFolderIsMadeForTheUserAlone)
{
    chooseInExpertDialog(DLC_PER_USER_CTRLID);
    const fs::path folder = user.dataHome() / "zandrel";

    EXPECT_EQ(choose(), folder.string());
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(registeredFolder(), folder.string());
    EXPECT_EQ(dataFilePath, (folder / "Termine.qzv").string());
    EXPECT_EQ(iniFilePath, (folder / "zandrel.ini").string());
    EXPECT_EQ(detectedPathTypes[INI_FILE],
              "SEP_FILES_USERDIR, detected by getRegAppDataPathStr in showAndEvalUserChoiceDialog()");
    EXPECT_EQ(detectedPathTypes[QZV_FILE_FIRST], "by MultiChoiceDlg choice seperate appDataPath for each user");
    EXPECT_EQ(countFolderEntries(folder), 0) << "the write test leaves nothing behind";
}

// The shared folder holds settings and calendar; the user's own folder, where the dialog for a new
// calendar file starts, is made as well.
TEST_F(FirstStartLocation, AllUsersMakesTheSharedFolderAndTheUsersOwn)
{
    chooseInExpertDialog(DLC_ALL_USERS_CTRLID);
    const fs::path shared = user.sharedDocuments() / "zandrel";
    const fs::path own = user.dataHome() / "zandrel";

    EXPECT_EQ(choose(), shared.string());
    EXPECT_TRUE(fs::is_directory(shared));
    EXPECT_TRUE(fs::is_directory(own));
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(countFolderEntries(own), 0);
    EXPECT_EQ(registeredFolder(), shared.string());
    EXPECT_EQ(dataFilePath, (shared / "Termine.qzv").string());
    EXPECT_EQ(iniFilePath, (shared / "zandrel.ini").string());
    EXPECT_EQ(detectedPathTypes[INI_FILE],
              "COMMON_FILES_ALL_USERS, detected by getPublicDocumentsPathStr() in showAndEvalUserChoiceDialog()");
    EXPECT_EQ(detectedPathTypes[QZV_FILE_FIRST], "by MultiChoiceDlg choice all users dir for all users");
    EXPECT_EQ(boxes.shown().size(), 1u) << "both folders can be written: nothing more asked";
}

TEST_F(FirstStartLocation, AFolderThatCannotBeMadeMayBeGivenUp)
{
    // The data folder would lie below a file: it cannot be made, whoever runs the test.
    writeFileBytes(user.home() / "datei", "x");
    const ScopedEnv dataHome("XDG_DATA_HOME", (user.home() / "datei" / "share").c_str());
    chooseInExpertDialog(DLC_PER_USER_CTRLID);
    boxes.queueAnswer(IDNO_MBRESULT);

    EXPECT_EQ(choose(), "");
    EXPECT_TRUE(boxesBeginWith(boxes, {"Wie m", "In das ausgew"}));
    EXPECT_EQ(registeredFolder(), std::nullopt);
}

TEST_F(FirstStartLocation, PortableMarksTheProgramFolderAndLeavesTheRegistryAlone)
{
    chooseInExpertDialog(DLC_PORTABLE_CTRLID);

    EXPECT_EQ(choose(), user.programFolder().string());
    EXPECT_TRUE(fs::exists(user.programFolder() / "removableMediaInstallation.txt"));
    EXPECT_EQ(registeredFolder(), std::nullopt);
    EXPECT_EQ(detectedPathTypes[INI_FILE],
              "USB_STICK_DIR, detected by getExecutablePurePathStr() in showAndEvalUserChoiceDialog()");
    EXPECT_EQ(iniFilePath, (user.programFolder() / "zandrel.ini").string());
}

TEST_F(FirstStartLocation, AChosenFolderThatCannotBeWrittenMayBeGivenUp)
{
    chooseInExpertDialog(DLC_USER_CHOSEN_CTRLID);
    chooser.queueAnswer(user.home() / "schreibgeschuetzt");
    boxes.queueAnswer(IDNO_MBRESULT);

    EXPECT_EQ(choose(), "") << "the caller asks the first question again";
    EXPECT_EQ(chooser.folderRequests.size(), 1u);
    EXPECT_EQ(detectedPathTypes[QZV_FILE], "by MultiChoiceDlg choice user selected file");
}
