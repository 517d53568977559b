#include "fileformats/EmptyCalendarFile.h"

#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "fileformats/FileFormatsTestSupport.h"
#include "foundation/FileSystemNames.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The empty calendar is written, but its checksum file cannot follow (a folder stands in its place,
// as a drive that filled up between the two would leave it): the file at the path is put back as
// it was, or taken away where there was none, and the box says that no calendar was made there.
TEST(EmptyCalendarFile, ACalendarWhoseChecksumCannotFollowLeavesTheFileAsItWas)
{
    const JsonFileGlobalsGuard globals;
    const ScopedTempDir dir;
    const struct {
        const char* name;
        std::optional<std::string> before;  // nothing: no file there
    } cases[] = {{"no file there", std::nullopt}, {"a calendar there", "ein Kalender, wie er war\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "Termine.qzv";
        fs::remove(file);
        fs::create_directories(dir / "Termine.qzv.checksum");
        if (c.before)
            writeFileBytes(file, *c.before);
        ScriptedMsgBoxPresenter boxes;

        EXPECT_EQ(putEmptyCalendarFile(fromFsPath(file), ReplacedCalendar::alreadyKept),
                  EmptyCalendarResult::notWritten);
        EXPECT_EQ(fs::exists(file), c.before.has_value());
        if (c.before) {
            EXPECT_EQ(readFileBytes(file), *c.before);
        }
        EXPECT_TRUE(fs::is_directory(dir / "Termine.qzv.checksum"));
        EXPECT_FALSE(fs::exists(dir / "Termine.qzv.lastState"));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text,
                  std::string(theStringMgr().getStr(268)) + "\n\n\"" + fromFsPath(file) + "\"");
    }
}

}  // namespace
