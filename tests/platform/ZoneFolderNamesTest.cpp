#include "platform/ZoneFolderNames.h"

#include "common/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& i_path, const std::string& i_bytes)
{
    fs::create_directories(i_path.parent_path());
    std::ofstream(i_path, std::ios::binary) << i_bytes;
}

}  // namespace

// The zones of the system's folder are Python's zoneinfo's: zones, links and old names, but no
// other file, no folder that repeats the zones and no posixrules.
TEST(ZoneFolderNames, TheSystemsFolderListsItsZonesAsZoneinfoDoes)
{
    const std::set<std::string, std::less<>> names = platform::zoneNamesInFolder("/usr/share/zoneinfo");
    for (const char* listed : {"Europe/Berlin", "Asia/Calcutta", "America/Argentina/Buenos_Aires", "CET", "EST5EDT",
                               "Zulu", "Etc/GMT+5", "UTC", "GB"})
        EXPECT_TRUE(names.contains(listed)) << listed;
    for (const char* notListed : {"PST", "CST", "Foo", "GMT1", "zone.tab", "tzdata.zi", "posixrules", "posix/CET",
                                  "right/CET", "Europe", ""})
        EXPECT_FALSE(names.contains(notListed)) << notListed;
}

// A folder that is not there, or that holds no zone files, lists nothing: its short names (CET) are
// left to the program's tables, which Qt would take as POSIX rules at UTC+0.
TEST(ZoneFolderNames, OnlyZoneFilesThatAreThereAreListed)
{
    EXPECT_TRUE(platform::zoneNamesInFolder("/nonexistent/zoneinfo").empty());
    const ScopedTempDir dir;
    EXPECT_TRUE(platform::zoneNamesInFolder(dir.get()).empty());

    writeFile(dir / "CET", "TZif2 and the rest");
    writeFile(dir / "Europe/Berlin", "TZif3");
    writeFile(dir / "zone.tab", "DE\t+5230+01322\tEurope/Berlin\n");
    writeFile(dir / "EET", "TZi");
    writeFile(dir / "posix/CET", "TZif2");
    writeFile(dir / "right/CET", "TZif2");
    writeFile(dir / "posixrules", "TZif2");
    fs::create_symlink("CET", dir / "MET");
    fs::create_symlink("nowhere", dir / "WET");
    EXPECT_EQ(platform::zoneNamesInFolder(dir.get()),
              (std::set<std::string, std::less<>>{"CET", "Europe/Berlin", "MET"}));
}
