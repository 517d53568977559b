#include "foundation/FileBehindLink.h"

#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(FileBehindLinkTest, AWriteReachesTheFileALinkLeadsToAndNoneForALinkToNoFile)
{
    const ScopedTempDir dir;
    fs::create_directory(dir / "sync");
    writeFileBytes(dir / "sync" / "Termine.qzv", "x");
    fs::create_symlink("sync/Termine.qzv", dir / "relative.qzv");
    fs::create_symlink(dir / "sync" / "Termine.qzv", dir / "absolute.qzv");
    fs::create_symlink("relative.qzv", dir / "chain.qzv");
    fs::create_symlink("sync/gone.qzv", dir / "dangling.qzv");
    fs::create_symlink("sync", dir / "folder.qzv");
    writeFileBytes(dir / "plain.qzv", "x");
    const fs::path target = fs::canonical(dir / "sync" / "Termine.qzv");

    const struct {
        const char* name;
        std::optional<fs::path> expected;
    } cases[] = {
        {"plain.qzv", dir / "plain.qzv"},
        {"missing.qzv", dir / "missing.qzv"},
        {"relative.qzv", target},
        {"absolute.qzv", target},
        {"chain.qzv", target},
        {"dangling.qzv", std::nullopt},
        {"folder.qzv", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        EXPECT_EQ(fileBehindLink(dir / c.name, error), c.expected);
        EXPECT_EQ(static_cast<bool>(error), !c.expected.has_value());
    }
}

}  // namespace
