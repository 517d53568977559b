#include "CloudTestSetup.h"

#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogView.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudLocalCopy.h"
#include "common/RestoreOnExit.h"
#include "foundation/FileSystemNames.h"
#include "settings/DisplayFont.h"
#include "store/EventStoreState.h"
#include "system/ShellFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class CloudListHitTest : public ::testing::Test {
protected:
    CloudListHitTest()
    {
        CfgVars::rowDiffRest = 4;
        displayFontHeight = 15;
        // Three lines 30 apart; the middle one is a long name.
        resetCloudListHitRects(3);
        recordCloudListLine(0, "Sport", 10, 100, 20);
        recordCloudListLine(1, "Feiertage", 10, 250, 50);
        recordCloudListLine(2, "Ferien", 10, 120, 80);
    }
    ~CloudListHitTest() override { cloudListHitRects.clear(); }

    RestoreOnExit<int> keepReach{CfgVars::rowDiffRest};
    RestoreOnExit<int> keepFontHeight{displayFontHeight};
};

TEST_F(CloudListHitTest, ClicksFindTheirLine)
{
    struct Case {
        int x;
        int y;
        int entry;
    };
    const Case cases[] = {
        {10, 20, 0},        // the top left corner
        {100, 16, 0},       // rowDiffRest above the top, at the right end
        {101, 20, -1},      // right of the text
        {9, 20, -1},        // left of the text
        {200, 50, 1},       // only the long line reaches so far
        {50, 80 + 4 + 15, 2},  // the lower edge of the last line
        {50, 80 + 4 + 16, -1}, // just below it
        {-1, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findCloudListEntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST_F(CloudListHitTest, ALineHiddenByALaterDrawingIsNeverHit)
{
    // The next drawing hides the middle line (a filter change): its old place is empty now.
    resetCloudListHitRects(3);
    recordCloudListLine(0, "Sport", 10, 100, 20);
    recordCloudListLine(2, "Ferien", 10, 120, 50);
    EXPECT_EQ(findCloudListEntryAt(200, 50), -1);
    EXPECT_EQ(findCloudListEntryAt(50, 50), 2);
    // A record never drawn keeps -1 everywhere and is not hit at its corner either.
    EXPECT_EQ(findCloudListEntryAt(-1, -1), -1);
    EXPECT_EQ(cloudListHitRects[1].leftX, -1);
}

TEST_F(CloudListHitTest, NoRecordsHitNothing)
{
    cloudListHitRects.clear();
    EXPECT_EQ(findCloudListEntryAt(10, 20), -1);
}

TEST(CloudListMode, ShowingAndLeavingKeepBothFlagsInStep)
{
    const RestoreOnExit<bool, bool> kept(isCloudFileListShown, isCloudFileListMode);
    showCloudListMode();
    EXPECT_TRUE(isCloudFileListShown);
    EXPECT_TRUE(isCloudFileListMode);
    leaveCloudListMode();
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(isCloudFileListMode);
}

TEST(CloudLeftoverCopies, OpeningTheListRemovesOnlyHashedRegularFiles)
{
    CloudTestSetup setup;
    const std::filesystem::path folder = toFsPath(getEnvVarDirStr());
    std::filesystem::create_directories(folder);
    const std::string hashed = getHashedLocalFileNameStr("Feiertage.ics");
    const std::string kept[] = {"0123456789abcdef0123456789ABCDEF", "0123456789abcdef0123456789abcde",
                                "Urlaub.ics", "0123456789abcdef0123456789abcdef0"};
    for (const std::string& name : kept)
        std::ofstream(folder / name) << "x";
    std::ofstream(folder / hashed) << "BEGIN:VCALENDAR";
    std::filesystem::create_directory(folder / "00000000000000000000000000000000");
    std::filesystem::create_symlink(folder / "Urlaub.ics", folder / "ffffffffffffffffffffffffffffffff");

    showCloudCatalogInView(nullptr, nullptr, true, false);

    EXPECT_FALSE(std::filesystem::exists(folder / hashed));
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "00000000000000000000000000000000"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "ffffffffffffffffffffffffffffffff"));
}

}  // namespace
