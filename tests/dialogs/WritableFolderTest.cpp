/*
 * Exercises testDirWritableWithDialog, which returns a folder once a file could be written into
 * it, or an empty string when the user gives up. Each case queues the answers for the message
 * boxes and the folder chooser before the call, then checks the result against the boxes and
 * chooser requests that were recorded. The cases go from a writable folder, which needs no box,
 * through refusal and a repeated choice to a cancelled chooser.
 */
#include "dialogs/WritableFolder.h"

#include "app/StartChoiceTest.h"
#include "common/FileBytes.h"
#include "common/WindowsWording.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class WritableFolder : public StartChoiceTest {};

}  // namespace

TEST_F(WritableFolder, WritesAndRemovesItsOwnFileOnly)
{
    const fs::path folder = user.home() / "daten";
    fs::create_directories(folder);
    EXPECT_EQ(testDirWritableWithDialog(folder.string()), folder.string());
    EXPECT_EQ(countFolderEntries(folder), 0) << "the test file is gone";

    const fs::path userFile = folder / "tmpWriteTestFile.txt";
    writeFileBytes(userFile, "Notizen");
    EXPECT_EQ(testDirWritableWithDialog(folder.string()), folder.string());
    EXPECT_TRUE(boxes.shown().empty());
    // Still one entry: the user's file was not removed, and no test file stayed beside it.
    EXPECT_EQ(countFolderEntries(folder), 1);
    EXPECT_EQ(readFileBytes(userFile), "Notizen") << "a file of the user's name is left alone";
}

TEST_F(WritableFolder, AFolderThatCannotBeWrittenIsNamedAndTheUserMayGiveUp)
{
    // The folder is never created, so writing fails whatever rights the account running the tests
    // has.
    const std::string missing = (user.home() / "fehlt").string();
    boxes.queueAnswer(IDNO_MBRESULT);

    EXPECT_EQ(testDirWritableWithDialog(missing), "");
    // An assertion that stops the test, because the next line indexes the first box.
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& box = boxes.shown()[0];
    // The program folders of Linux, and root for the administrator's explicit start.
    EXPECT_EQ(box.text, std::string("In das ausgewählte Verzeichnis \""_w1252) + missing +
                            std::string("\" konnte nicht geschrieben werden. Bitte wählen Sie ein anderes Verzeichnis "
                                        "aus!\n\n"
                                        "Hinweis: Falls Sie eines der Standard-Programm-Verzeichnisse des Systems "
                                        "ausgewählt haben wie \"/usr\", \"/opt\", \"/var\", ... :\n"
                                        "In diese Verzeichnisse könnten Sie als Standardbenutzer ohne "
                                        "Administratorreche prinzipiell nicht schreiben. Und selbst mit einem "
                                        "Administratorkonto können Sie dort nur schreiben, wenn auch das Programm "
                                        "explizit als Administrator (root) ausgeführt wird.\n\n"
                                        "Wir empfehlen daher stark, die Benutzerdaten NICHT in einem dieser "
                                        "Programmverzeichnisse abzulegen."_w1252));
    EXPECT_EQ(windows_wording::windowsWordsIn(box.text), std::vector<std::string>{});
    ASSERT_EQ(box.buttons.size(), 2u);
    // The umlaut needs the Windows-1252 conversion to match the box's bytes; "Abbrechen" is plain
    // ASCII and compares as it is.
    EXPECT_EQ(box.buttons[0].text, "Neu auswählen"_w1252);
    EXPECT_EQ(box.buttons[1].text, "Abbrechen");
    // Giving up at the box must not open the chooser.
    EXPECT_TRUE(chooser.folderRequests.empty());
}

TEST_F(WritableFolder, AnotherFolderIsTestedTheSameWay)
{
    const fs::path other = user.home() / "anderer";
    fs::create_directories(other);
    // "Neu auswählen": a folder that cannot be written either, then a writable one.
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(user.home() / "fehlt auch");
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(other);

    // "fehlt" fails and raises box 1, the chooser gives "fehlt auch", which fails and raises box
    // 2, and the chooser then gives "anderer", which is returned.
    EXPECT_EQ(testDirWritableWithDialog((user.home() / "fehlt").string()), other.string());
    ASSERT_EQ(boxes.shown().size(), 2u);
    // The closing quote after the path keeps a box that names only "fehlt" from matching.
    EXPECT_NE(boxes.shown()[1].text.find("Verzeichnis \"" + (user.home() / "fehlt auch").string() + "\" konnte nicht"),
              std::string::npos)
        << "the box names the folder chosen last";
    EXPECT_EQ(chooser.folderRequests.size(), 2u);
    EXPECT_EQ(countFolderEntries(other), 0) << "the test file is gone";
}

// "Neu auswählen" and a cancelled chooser give the choice up without naming a folder never chosen.
TEST_F(WritableFolder, ACancelledChooserGivesUpWithoutAWord)
{
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(std::nullopt);

    EXPECT_EQ(testDirWritableWithDialog((user.home() / "fehlt").string()), "");
    // Cancelling neither repeats the question nor adds a second box.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(chooser.folderRequests.size(), 1u);
}
