#include "common/FileBytes.h"
#include "common/ScopedReadOnlyMount.h"
#include "common/ScopedTempDir.h"
#include "foundation/FileSystemNames.h"
#include "foundation/WriteAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t nobodyId = 65534;

// Runs as the account "nobody" while it lives, where the tests run as root, who may write wherever the
// rights forbid it. The saved user id stays root's, so the end takes root's rights back. No child
// process: a fork while another thread of the test program holds the allocator's lock hangs the child.
class AsNobodyWhereRoot {
public:
    AsNobodyWhereRoot()
        : isRoot(::geteuid() == 0)
    {
        if (isRoot)
            isNobody = ::setresgid(nobodyId, nobodyId, 0) == 0 && ::setresuid(nobodyId, nobodyId, 0) == 0;
    }
    ~AsNobodyWhereRoot()
    {
        if (isRoot)
            (void)!(::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0);
    }
    AsNobodyWhereRoot(const AsNobodyWhereRoot&) = delete;
    AsNobodyWhereRoot& operator=(const AsNobodyWhereRoot&) = delete;

    bool isReady() const { return !isRoot || isNobody; }

private:
    bool isRoot;
    bool isNobody = false;
};

// findWriteRefusal for i_path as the account "nobody" where the tests run as root; else as the
// test's own account.
std::string refusalWithoutRootRights(const std::string& i_path)
{
    const AsNobodyWhereRoot asNobody;
    return asNobody.isReady() ? findWriteRefusal(i_path) : "no account";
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
