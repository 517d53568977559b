#include "app/FirstStartLocation.h"

#include "app/CommandLine.h"
#include "app/ConfigFileSearch.h"
#include "app/DataConfigLocation.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"
#include "common/ScopedEnv.h"
#include "common/ScopedNoPermissionOverride.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ScreenSnapshot.h"
#include "dialogs/SingleMultiUserChoiceDialog.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PrivateFiles.h"
#include "settings/CfgVars.h"
#include "settings/Persistent.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarBackups.h"
#include "store/CalendarLockFile.h"
#include "system/ProgramRegistryValues.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

    // The user, without administrator rights, presses the expert dialog's button i_button; the
    // program's folder is one this user cannot write in. programFolderTests records the folders the
    // dialog tested.
    void chooseAsLimitedUser(int i_button)
    {
        whenShown<SingleMultiUserChoiceDialog>([this, i_button](SingleMultiUserChoiceDialog& io_dialog) {
            io_dialog.isUserAdmin = false;
            io_dialog.testDirWritable = [this](const std::string& i_folder) {
                programFolderTests.push_back(i_folder);
                return std::string();
            };
            static_cast<QAbstractButton*>(io_dialog.ctrl(i_button))->click();
        });
    }

    std::string choose() { return showAndEvalUserChoiceDialog(dataFilePath, iniFilePath); }

    std::optional<std::string> registeredFolder()
    {
        return user.registry().getStrValue(platform::HKEY_CURRENT_USER, "Software\\Zandrel", "configDataPath",
                                           platform::RegAccess::Read);
    }

    // A group the user is in, other than the one files are made with where there is one: the files
    // must take the folder's group, not the process's.
    static gid_t groupOfTheUsersOwn()
    {
        std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
        for (const gid_t each : groups)
            if (each != ::getegid())
                return each;
        // The administrator may give any group.
        return ::geteuid() == 0 ? ::getegid() + 100 : ::getegid();
    }
    static gid_t groupOf(const fs::path& i_path)
    {
        struct stat info {};
        ::stat(i_path.c_str(), &info);
        return info.st_gid;
    }

    ScreenSnapshot screen;
    std::vector<std::string> programFolderTests;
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
    const gid_t group = groupOfTheUsersOwn();
    // The stand-in for /var/local, which belongs to a group and hands it on.
    ASSERT_EQ(::chown(user.sharedDocuments().c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(user.sharedDocuments().c_str(), 02775), 0);
    chooseInExpertDialog(DLC_ALL_USERS_CTRLID);
    const fs::path shared = user.sharedDocuments() / "zandrel";
    const fs::path own = user.dataHome() / "zandrel";

    EXPECT_EQ(choose(), shared.string());
    EXPECT_TRUE(fs::is_directory(shared));
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms::set_gid | fs::perms::owner_all | fs::perms::group_all);
    EXPECT_EQ(groupOf(shared), group);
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

// Every file written into the shared folder is its group's to read and write, whichever road
// writes it; the group is the folder's, also for a file another user's start wrote first.
TEST_F(FirstStartLocation, TheFilesInTheSharedFolderAreTheGroups)
{
    const gid_t group = groupOfTheUsersOwn();
    const fs::path shared = user.sharedDocuments() / "zandrel";
    ASSERT_TRUE(makeFolderForPrivateFiles(shared));
    ASSERT_EQ(::chown(shared.c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 02770), 0);
    const RestoreOnExit<std::string> restoreCalendar{evDataFileFullPathStr};
    evDataFileFullPathStr = (shared / "Termine.qzv").string();
    const fs::path calendar = shared / "Termine.qzv";
    const fs::path settingsFile = shared / "zandrel.ini";
    const mode_t oldUmask = ::umask(022);

    std::error_code error;
    writeFileBytes(calendar, "alt");
    ASSERT_EQ(::chmod(calendar.c_str(), 0600), 0);
    EXPECT_TRUE(writeFileChecked(calendar, "{}", error)) << error.message();
    loadSettingsAtStart(settingsFile.string());
    thePersistent->saveSettings();
    EXPECT_TRUE(writeLockFile());
    const fs::path lock = getLockFilePath();
    const fs::perms groupShared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write;
    for (const fs::path& file : {calendar, settingsFile, lock}) {
        EXPECT_EQ(fs::status(file).permissions(), groupShared) << file;
        EXPECT_EQ(groupOf(file), group) << file;
    }
    EXPECT_TRUE(refreshLockFile());
    EXPECT_EQ(fs::status(lock).permissions(), groupShared) << "after a save";
    deleteLockFile();

    // The backups' folder beside the calendar is the group's as well.
    std::string backup;
    ASSERT_EQ(copyDataFileToBackupFolder(backup, "vorher"), BackupResult::done);
    const fs::path backupFolder = fs::path(backup).parent_path();
    EXPECT_EQ(backupFolder.parent_path(), shared);
    EXPECT_EQ(fs::status(backupFolder).permissions(),
              fs::perms::set_gid | fs::perms::owner_all | fs::perms::group_all);
    EXPECT_EQ(groupOf(backupFolder), group);
    EXPECT_EQ(fs::status(backup).permissions(), groupShared);
    EXPECT_EQ(groupOf(backup), group);
    ::umask(oldUmask);
}

// Outside the shared folder a folder for the files is the user's alone.
TEST_F(FirstStartLocation, AFolderForTheFilesElsewhereIsTheUsersAlone)
{
    const mode_t oldUmask = ::umask(0);
    EXPECT_TRUE(makeFolderForPrivateFiles(user.home() / "Sicherung"));
    ::umask(oldUmask);
    EXPECT_EQ(fs::status(user.home() / "Sicherung").permissions(), fs::perms::owner_all);
}

// Only an administrator can make the shared folder writable: the box names that folder (not the
// program's, which a user without administrator rights cannot write either) and says so, and
// "Neu auswählen" leads back to the expert dialog, not to a folder chooser; "Abbrechen" gives up.
TEST_F(FirstStartLocation, ASharedFolderThatCannotBeWrittenNeedsAnAdministrator)
{
    const ScopedNoPermissionOverride asAnyUser;
    ASSERT_EQ(::chmod(user.sharedDocuments().c_str(), 0555), 0);
    const std::string shared = (user.sharedDocuments() / "zandrel").string();
    for (const bool isChosenAgain : {true, false}) {
        SCOPED_TRACE(isChosenAgain ? "Neu auswählen" : "Abbrechen");
        ScriptedMsgBoxPresenter answers;
        answers.queueAnswer(IDNO_MBRESULT);  // the expert dialog
        chooseAsLimitedUser(DLC_ALL_USERS_CTRLID);
        answers.queueAnswer(isChosenAgain ? IDYES_MBRESULT : IDNO_MBRESULT);
        answers.whileShown = [&answers, isChosenAgain] {
            if (isChosenAgain && answers.shown().back().text.starts_with("In das Verzeichnis f\xFCr alle"))
                whenShown<SingleMultiUserChoiceDialog>([](SingleMultiUserChoiceDialog& io_dialog) {
                    static_cast<QAbstractButton*>(io_dialog.ctrl(DLC_PER_USER_CTRLID))->click();
                });
        };

        EXPECT_EQ(choose(), isChosenAgain ? (user.dataHome() / "zandrel").string() : "");
        ASSERT_EQ(answers.shown().size(), 2u);
        const platform::MsgBoxDesc& box = answers.shown()[1];
        EXPECT_EQ(box.text, "In das Verzeichnis f\xFCr alle Benutzer \"" + shared +
                                "\" konnte nicht geschrieben werden.\n\n"
                                "Ein Administrator muss dieses Verzeichnis f\xFCr Sie beschreibbar machen: Er legt "
                                "es f\xFCr eine Gruppe an und nimmt alle Benutzer, die den Kalender gemeinsam "
                                "verwenden, in diese Gruppe auf.\n\n"
                                "Mit \"Neu ausw\xE4hlen\" w\xE4hlen Sie einen anderen Speicherort aus.");
        ASSERT_EQ(box.buttons.size(), 2u);
        EXPECT_EQ(box.buttons[0].text, "Neu ausw\xE4hlen");
        EXPECT_EQ(box.buttons[1].text, "Abbrechen");
        EXPECT_TRUE(chooser.folderRequests.empty()) << "no folder chooser";
        EXPECT_TRUE(programFolderTests.empty()) << "the program's folder is not the shared one";
        EXPECT_FALSE(fs::exists(shared));
    }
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

// A user without administrator rights who chooses the portable installation on a program folder
// that cannot be written is asked about it once, in the expert dialog; the folder picked there is
// the one used, found by the registry.
TEST_F(FirstStartLocation, APortableChoiceTestsTheProgramFolderOnce)
{
    const ScopedNoPermissionOverride asAnyUser;
    ASSERT_EQ(::chmod(user.programFolder().c_str(), 0555), 0);
    const fs::path stick = user.home() / "Stick";
    fs::create_directories(stick);
    boxes.queueAnswer(IDNO_MBRESULT);  // the expert dialog
    whenShown<SingleMultiUserChoiceDialog>([](SingleMultiUserChoiceDialog& io_dialog) {
        io_dialog.isUserAdmin = false;
        static_cast<QAbstractButton*>(io_dialog.ctrl(DLC_PORTABLE_CTRLID))->click();
    });
    boxes.queueAnswer(IDYES_MBRESULT);  // "Neu auswählen"
    chooser.queueAnswer(stick);

    EXPECT_EQ(choose(), stick.string());
    ::chmod(user.programFolder().c_str(), 0755);
    EXPECT_TRUE(boxesBeginWith(boxes, {"Wie m", "In das ausgew"}));
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(chooser.folderRequests.size(), 1u);
    EXPECT_EQ(registeredFolder(), stick.string());
    EXPECT_FALSE(fs::exists(user.programFolder() / "removableMediaInstallation.txt"));
}

// A cancelled folder chooser leads back to the choice of the kind of location, without a word
// about a folder that was never chosen.
TEST_F(FirstStartLocation, ACancelledFolderChooserLeadsBackToTheChoice)
{
    boxes.queueAnswer(IDNO_MBRESULT);
    int choicesShown = 0;
    // The chooser is cancelled (the script holds no folder), then the per-user folder is chosen.
    whenShown<SingleMultiUserChoiceDialog>([&choicesShown](SingleMultiUserChoiceDialog& io_dialog) {
        ++choicesShown;
        whenShown<SingleMultiUserChoiceDialog>([&choicesShown](SingleMultiUserChoiceDialog& io_again) {
            ++choicesShown;
            static_cast<QAbstractButton*>(io_again.ctrl(DLC_PER_USER_CTRLID))->click();
        });
        static_cast<QAbstractButton*>(io_dialog.ctrl(DLC_USER_CHOSEN_CTRLID))->click();
    });

    EXPECT_EQ(choose(), (user.dataHome() / "zandrel").string());
    EXPECT_EQ(choicesShown, 2);
    EXPECT_EQ(chooser.folderRequests.size(), 1u);
    EXPECT_TRUE(boxesBeginWith(boxes, {"Wie m"})) << "only the first question";
    EXPECT_EQ(registeredFolder(), (user.dataHome() / "zandrel").string());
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

// A portable installation whose program folder lies on the home folder's disk: the next start
// finds its settings and calendar beside the program and asks nothing.
TEST_F(FirstStartLocation, APortableInstallationFindsItsFilesAtTheNextStart)
{
    const RestoreOnExit<std::string, std::string, std::string, std::string> restore{
        cmdLineEvDataFilePath, currentDirAtStart, doPreferMarkerPath, regHKCUInstallDirCache};
    cmdLineEvDataFilePath.clear();
    doPreferMarkerPath = joinPath(exeFolderStr, doPreferMarkerFileName);
    const fs::path settingsFile = user.programFolder() / "zandrel.ini";
    const fs::path calendarFile = user.programFolder() / "Termine.qzv";
    chooseInExpertDialog(DLC_PORTABLE_CTRLID);
    boxes.queueAnswer(IDYES_MBRESULT);  // the report on the chosen folder
    determineDataAndConfigPaths();
    ASSERT_EQ(settingsFilePathStr, settingsFile.string());
    CfgVars::evDataFileSearchMode = 2;
    thePersistent->saveSettings();
    writeFileBytes(calendarFile, "{}");
    const std::size_t shownAtTheFirstStart = boxes.shown().size();

    boxes.queueAnswer(IDYES_MBRESULT);  // the automatic choice, should the first question come again
    determineDataAndConfigPaths();
    EXPECT_EQ(boxes.shown().size(), shownAtTheFirstStart) << "no first-start question";
    EXPECT_TRUE(settingsFileWasRead);
    EXPECT_EQ(CfgVars::evDataFileSearchMode, 2) << "the settings of the first start";
    EXPECT_EQ(settingsFilePathStr, settingsFile.string());
    EXPECT_EQ(evDataFileFullPathStr, calendarFile.string());
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by execDir");
    EXPECT_FALSE(fs::exists(user.dataHome() / "zandrel" / "Termine.qzv")) << "no new calendar elsewhere";
}
