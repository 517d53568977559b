#include "common/FileBytes.h"
#include "common/ScopedReadOnlyMount.h"
#include "common/ScopedTempDir.h"
#include "foundation/FileSystemNames.h"
#include "foundation/WriteAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t nobodyId = 65534;

// findWriteRefusal for i_path as the account "nobody" where the tests run as root, who may write
// wherever the rights forbid it; else as the test's own account.
std::string refusalWithoutRootRights(const std::string& i_path)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0 && (::setgid(nobodyId) != 0 || ::setuid(nobodyId) != 0))
            ::_exit(1);
        const std::string refusal = findWriteRefusal(i_path);
        (void)!::write(pipeEnds[1], refusal.data(), refusal.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string refusal;
    char buffer[512];
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        refusal.append(buffer, static_cast<std::size_t>(count));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? refusal : "no account";
}

}  // namespace

// The calendar file, or the folder a save writes its temporary and companion files into, that the
// user may not write is named with its reason; a file still to be made in a folder the user may
// write is no refusal.
TEST(WriteAccess, NamesWhatTheUserMayNotWrite)
{
    const ScopedTempDir dir;
    fs::permissions(dir.get(), fs::perms::all);
    fs::create_directories(dir.get() / "fremd");
    writeFileBytes(dir.get() / "fremd" / "Termine.qzv", "x");
    const fs::perms readAndSearch = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir.get() / "fremd", readAndSearch);
    writeFileBytes(dir.get() / "Gesperrt.qzv", "x");
    fs::permissions(dir.get() / "Gesperrt.qzv", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    writeFileBytes(dir.get() / "Offen.qzv", "x");
    fs::permissions(dir.get() / "Offen.qzv", fs::perms::all);

    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"fremd/Termine.qzv", "Sie haben keine Schreibrechte f\xFCr ihren Ordner \"" +
                                  fromFsPath(dir.get() / "fremd") +
                                  "\", in dem beim Speichern auch die Pr\xFC""fsummendatei und die Kopie des letzten "
                                  "Stands angelegt werden."},
        {"Gesperrt.qzv", "Sie haben keine Schreibrechte f\xFCr die Datei selbst."},
        {"Offen.qzv", ""},
        {"Neu.qzv", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusalWithoutRootRights(fromFsPath(dir.get() / c.name)), c.expected) << c.name;
    fs::permissions(dir.get() / "fremd", fs::perms::owner_all);
}

TEST(WriteAccess, NamesAReadOnlyMountEvenForRoot)
{
    const ScopedTempDir dir;
    writeFileBytes(dir.get() / "Termine.qzv", "x");
    EXPECT_EQ(findWriteRefusal(fromFsPath(dir.get() / "Termine.qzv")), "");
    const ScopedReadOnlyMount readOnly(dir.get());
    if (!readOnly.isAvailable())
        GTEST_SKIP() << "no mount namespace for a read-only mount";
    for (const char* name : {"Termine.qzv", "Neu.qzv"})
        EXPECT_EQ(findWriteRefusal(fromFsPath(dir.get() / name)),
                  "Das Laufwerk (Dateisystem), auf dem sie liegt, ist nur lesbar eingebunden.")
            << name;
}
