/*
 * Covers how the program decides where its data lies: whether its own folder counts as removable
 * media, which folder a text file in the user's hands names, and where the folder chooser starts.
 * Each test works in the folders of a ScopedUserFolders. The chooser is scripted in one test and
 * the real Qt dialog in the other.
 */
#include "system/DataCfgFolderChooser.h"
#include "system/RemovableMedia.h"
#include "system/UserSelDataCfgPathFile.h"

#include "common/ForeignPathNames.h"
#include "common/FileBytes.h"
#include "common/ScopedEnv.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedFileChooser.h"
#include "dialogs/ModalDriver.h"
#include "foundation/FileSystemNames.h"
#include "foundation/Cp1252.h"
#include "qtplatform/QtFileChooser.h"

#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void writeMarker(const ScopedUserFolders& i_user)
{
    writeFileBytes(i_user.programFolder() / "removableMediaInstallation.txt", "x");
}

}  // namespace

TEST(RemovableMedia, TheFirstAnswerStaysUntilARecheck)
{
    const ScopedUserFolders user;
    // With false the kept answer is returned if there is one; only true looks at the marker file
    // again.
    EXPECT_FALSE(isExecDirOnRemovableMedia(false));
    writeMarker(user);
    EXPECT_FALSE(isExecDirOnRemovableMedia(false)) << "the answer kept";
    EXPECT_TRUE(isExecDirOnRemovableMedia(true));
    // The marker is gone, yet the answer stays true until the next recheck.
    fs::remove(user.programFolder() / "removableMediaInstallation.txt");
    EXPECT_TRUE(isExecDirOnRemovableMedia(false)) << "the answer renewed by the recheck";
}

TEST(RemovableMedia, AProgramOnTheSystemDriveIsNeverPortable)
{
    const ScopedUserFolders user;
    writeMarker(user);
    EXPECT_FALSE(isExecDirOnRemovableMediaNotDriveC()) << "program folder and home share a filesystem";

    // With the home folder on another filesystem, the program's folder counts as a stick.
    const ScopedEnv otherHome("HOME", "/proc");
    // On Linux /proc is a filesystem of its own, so the home folder no longer shares one with the
    // program.
    EXPECT_TRUE(isExecDirOnRemovableMediaNotDriveC());
    fs::remove(user.programFolder() / "removableMediaInstallation.txt");
    // Unlike isExecDirOnRemovableMedia, this function keeps no answer, so removing the marker
    // takes effect at once.
    EXPECT_FALSE(isExecDirOnRemovableMediaNotDriveC()) << "looked at every time";
}

TEST(UserSelDataCfgPathFile, TheFolderIsTheTrimmedFirstLineThatIsNotBlank)
{
    const ScopedUserFolders user;
    const fs::path file = user.home() / "userSelDataCfgPath.txt";
    struct Case {
        const char* content;
        const char* folder;
    };
    // Blanks inside the path are kept, however many. Just one slash is taken off the end, so
    // "/daten//" becomes "/daten/", and the root folder "/" keeps its only one.
    const Case cases[] = {
        {"/daten/kalender", "/daten/kalender"},
        {"  /daten/mein   Kalender/  \r\n", "/daten/mein   Kalender"},
        {"/a b c d e f g h\n", "/a b c d e f g h"},
        {"\t/daten/\nzweite Zeile\n", "/daten"},
        {"/daten//", "/daten/"},
        {"/", "/"},
        {"   \r\n/daten\r\n", "/daten"},
        {"\n\n  /daten/mein Kalender \n", "/daten/mein Kalender"},
        {" \t\r\n\n", ""},
        {"", ""},
        // UTF-8 from this desktop, Windows-1252 from the Windows version: the same folder.
        {"/daten/M\xc3\xa4rz\n", "/daten/M\xe4rz"},
        {"/daten/M\xe4rz\r\n", "/daten/M\xe4rz"},
    };
    for (const Case& c : cases) {
        writeFileBytes(file, c.content);
        // The result is Windows-1252 text: the UTF-8 bytes C3 A4 come back as the single byte E4.
        EXPECT_EQ(readUserSelDataCfgPathFile(file.string()), c.folder) << c.content;
    }
    for (const std::string_view name : foreignPathNames) {
        const fs::path folder = user.home() / name / "daten";
        writeFileBytes(file, " " + folder.string() + "/\n");
        // Such names have no plain Windows-1252 form, so the result is turned back into a path
        // before it is compared.
        EXPECT_EQ(toFsPath(readUserSelDataCfgPathFile(file.string())), folder);
    }
    // A missing file gives the same empty answer as a blank one.
    EXPECT_EQ(readUserSelDataCfgPathFile((user.home() / "fehlt.txt").string()), "");
}

TEST(DataCfgFolderChooser, StartsAtTheProgramsFolder)
{
    const ScopedUserFolders user;
    ScriptedFileChooser chooser;
    chooser.queueAnswer(user.home() / "daten");
    // No folder stands for a cancelled dialog.
    chooser.queueAnswer(std::nullopt);

    EXPECT_EQ(askUserForDataCfgFolder(), (user.home() / "daten").string());
    ASSERT_EQ(chooser.folderRequests.size(), 1u);
    EXPECT_EQ(chooser.folderRequests[0].title, std::string("Verzeichnis für Daten und Konfiguration auswählen"_w1252));
    EXPECT_EQ(chooser.folderRequests[0].startFolder, user.programFolder());

    // Filled beforehand to show that cancelling empties the string and does not leave the old
    // value.
    std::string folder = "vorher";
    EXPECT_FALSE(browseForDataCfgFolder("/daten", folder)) << "cancelled";
    EXPECT_EQ(folder, "");
    EXPECT_EQ(chooser.folderRequests[1].startFolder, "/daten");
}

// The real chooser as the user meets it: it shows the program's folder, where a portable copy
// keeps its data, and Enter with nothing typed takes that folder.
TEST(DataCfgFolderChooser, EnterWithNothingTypedTakesTheProgramsFolder)
{
    const ScopedUserFolders user;
    platform::QtFileChooser qtChooser;
    const platform::ScopedFileChooser installed(qtChooser);
    // Set up before the call below, which does not return until the dialog has been closed.
    whenShown<QDialog>([&user](QDialog& io_shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&io_shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), user.programFolder().string());
        // Qt's own file dialog gives its name field this object name; a native dialog would have
        // no such child.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->text().isEmpty());
        pressKey(*field, Qt::Key_Return);
    });
    EXPECT_EQ(askUserForDataCfgFolder(), user.programFolder().string());
}
