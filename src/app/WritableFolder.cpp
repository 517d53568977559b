/*
 * Finds out whether a folder takes files by really writing one, which covers missing rights, a
 * read-only drive and a full one alike. A failed probe ends in a message box and an empty result.
 */
#include "app/WritableFolder.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"

#include <cstdlib>
#include <unistd.h>

namespace {

// Writes a file under a name no other file has, so that nothing of the user's is touched, and
// removes it again.
bool canWriteIn(const std::string& i_dir)
{
    // mkstemp replaces the six X in place, so the same string later names the file to unlink.
    std::string pattern = cp1252ToUtf8Plain(i_dir) + "/tmpWriteTestFile-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    constexpr char probe[] = "Schreibtest";
    // Without the terminating null, 11 bytes; a short write counts as failure, yet close and
    // unlink still run.
    const bool written = ::write(fd, probe, sizeof probe - 1) == static_cast<ssize_t>(sizeof probe - 1);
    const bool closed = ::close(fd) == 0;
    const bool removed = ::unlink(pattern.c_str()) == 0;
    return written && closed && removed;
}

}  // namespace

std::string testDirWritableWithDialog(const std::string& i_dir)
{
    if (canWriteIn(i_dir))
        return i_dir;
    showAppMsgBox(
        "In den Ordner\n\n" + i_dir +
            std::string("\n\nkönnen keine Dateien geschrieben werden: Ihr Benutzerkonto hat dort keine "
                        "Schreibrechte, oder das Laufwerk ist schreibgeschützt oder voll.\n\n"
                        "Kalenderdaten und Einstellungen können dort daher nicht gespeichert werden. Bitte wählen Sie "
                        "einen anderen Speicherort."_w1252),
        640, 427);
    return {};
}
