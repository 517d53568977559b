/*
 * Finds out whether a folder can be written by really writing to it, not by reading its
 * permissions. canWriteIn makes a new file, fills it, syncs, closes and removes it, and gives a
 * plain yes or no. The two public functions put the dialogs around that test: one keeps asking
 * until a folder passes or the user gives up, the other tests once and reports what the user wants
 * next.
 */
#include "dialogs/WritableFolder.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "settings/ProgNameTexts.h"
#include "system/DataCfgFolderChooser.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::string_view writeTestFileName = "tmpWriteTestFile.txt";
// mkstemps needs exactly this shape: six X directly before the suffix, which it replaces to form
// an unused name.
constexpr std::string_view ownWriteTestFileName = "tmpWriteTestFile-XXXXXX.txt";

// What the test file tells whoever finds it left behind.
std::string writeTestText()
{
    return "Dies ist ein Schreibtest von " + applicationNameStr + ".\r\n\r\nSollte diese Datei einmal nicht automatisch durch " +
           applicationNameStr + std::string(" gelöscht worden sein, so können Sie diese Datei jederzeit von Hand löschen."_w1252);
}

// Creates a new test file in the folder; -1 when none can be made. o_path gets its path.
int createTestFile(const std::string& i_folder, std::string& o_path)
{
    o_path = toFsPath(joinPath(i_folder, writeTestFileName)).string();
    // O_EXCL makes the call fail with EEXIST when the name is taken, even by a symbolic link, so
    // an existing file is neither opened nor changed.
    const int fd = ::open(o_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Only a taken name is worth a second try; with other errors, such as missing rights or a
    // missing folder, another name would not help.
    if (fd >= 0 || errno != EEXIST)
        return fd;
    o_path = toFsPath(joinPath(i_folder, ownWriteTestFileName)).string();
    // The 4 is the length of ".txt". The X are replaced inside o_path itself, so the caller gets
    // the real name and can remove the file.
    return ::mkstemps(o_path.data(), 4);
}

bool writeAll(int i_fd, std::string_view i_bytes)
{
    while (!i_bytes.empty()) {
        const ssize_t written = ::write(i_fd, i_bytes.data(), i_bytes.size());
        // A signal can interrupt the call before anything is written; the same bytes are then
        // tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // A write may take fewer bytes than offered, so the loop goes on with the rest: 40 of 100
        // written leaves 60.
        i_bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool canWriteIn(const std::string& i_folder)
{
    // An empty folder would put the test file into the root folder.
    if (i_folder.empty())
        return false;
    std::string path;
    const int fd = createTestFile(i_folder, path);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, writeTestText());
    // Some errors, such as a full disk, may show up only when the data are forced out. The sync is
    // skipped after a failed write, but closing and removing below run in either case, so that a
    // failure leaves neither an open descriptor nor, if it can be removed, a file behind.
    const bool synced = written && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    const bool removed = ::unlink(path.c_str()) == 0;
    return written && synced && closed && removed;
}

// The program folders named are this system's, and a program run as root stands in for one run
// explicitly as administrator on newer Windows versions.
std::string notWritableText(const std::string& i_folder)
{
    return std::string("In das ausgewählte Verzeichnis "_w1252) + inQuotes(i_folder) +
           std::string(" konnte nicht geschrieben werden. Bitte wählen Sie ein anderes Verzeichnis aus!\n\n"
                       "Hinweis: Falls Sie eines der Standard-Programm-Verzeichnisse des Systems ausgewählt haben "
                       "wie \"/usr\", \"/opt\", \"/var\", ... :\n"
                       "In diese Verzeichnisse könnten Sie als Standardbenutzer ohne Administratorreche prinzipiell "
                       "nicht schreiben. Und selbst mit einem Administratorkonto können Sie dort nur schreiben, wenn "
                       "auch das Programm explizit als Administrator (root) ausgeführt wird.\n\n"
                       "Wir empfehlen daher stark, die Benutzerdaten NICHT in einem dieser Programmverzeichnisse "
                       "abzulegen."_w1252);
}

std::string sharedNotWritableText(const std::string& i_folder)
{
    return std::string("In das Verzeichnis für alle Benutzer "_w1252) + inQuotes(i_folder) +
           std::string(" konnte nicht geschrieben werden.\n\n"
                       "Ein Administrator muss dieses Verzeichnis für Sie beschreibbar machen: Er legt es für eine "
                       "Gruppe an und nimmt alle Benutzer, die den Kalender gemeinsam verwenden, in diese Gruppe "
                       "auf.\n\n"
                       "Mit \"Neu auswählen\" wählen Sie einen anderen Speicherort aus."_w1252);
}

}  // namespace

std::string testDirWritableWithDialog(const std::string& i_dir)
{
    std::string folder = i_dir;
    // Each newly picked folder goes through the same test, so a returned folder that is not empty
    // has passed it, though it need not be i_dir.
    while (!canWriteIn(folder)) {
        const int answer = askWithoutCheckBox(applicationNameStr, notWritableText(folder), 640, 480, "Neu auswählen"_w1252,
                                              "Abbrechen", true, true, 2);
        if (answer == IDNO_MBRESULT)
            return {};
        folder = askUserForDataCfgFolder();
        // A cancelled chooser gives no folder to test: the user gave the choice up.
        if (folder.empty())
            return {};
    }
    return folder;
}

SharedFolderAnswer testSharedDirWritableWithDialog(const std::string& i_dir)
{
    if (canWriteIn(i_dir))
        return SharedFolderAnswer::writable;
    const int answer = askWithoutCheckBox(applicationNameStr, sharedNotWritableText(i_dir), 640, 400,
                                          "Neu auswählen"_w1252, "Abbrechen", true, true, 2);
    // Only the "Abbrechen" answer gives up; whatever else the box returns leads back to the
    // choice.
    return answer == IDNO_MBRESULT ? SharedFolderAnswer::giveUp : SharedFolderAnswer::chooseAgain;
}
