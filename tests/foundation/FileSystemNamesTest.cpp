#include "foundation/FileSystemNames.h"

#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

// Folder and name are program texts (Windows-1252); the join keeps their bytes.
TEST(FileSystemNames, JoinPathPutsOneSeparatorBetween)
{
    struct Case {
        std::string folder;
        std::string name;
        std::string joined;
    };
    const Case cases[] = {
        {"/home/anna", "cal.qzv", "/home/anna/cal.qzv"},
        {"/home/anna/", "cal.qzv", "/home/anna/cal.qzv"},
        {"", "cal.qzv", "cal.qzv"},
        {std::string("/home/jürgen"_w1252), std::string("Käse.qzv"_w1252), std::string("/home/jürgen/Käse.qzv"_w1252)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}
