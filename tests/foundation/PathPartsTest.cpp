/*
 * Checks how paths are split into directory, file name and extension, and how a text is cut at a
 * search string. The splitting is plain text work: none of the paths needs to exist, and "\" and
 * "/" may be mixed in one path.
 */
#include "foundation/PathParts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
    const char* path;
    const char* expected;
};

}  // namespace

// Paths of files written on Windows use "\", the system's own use "/"; both separate.
TEST(PathParts, FileNameAndDirPartsOnBothSeparators)
{
    const PathCase fileNames[] = {
        {"D:\\data\\cal.qzv", "cal.qzv"}, {"cal.qzv", "cal.qzv"},          {"D:\\data\\", ""},
        {"/home/anna/cal.qzv", "cal.qzv"}, {"/home/anna\\old\\cal.qzv", "cal.qzv"}, {"/home/anna/", ""},
    };
    for (const PathCase& c : fileNames)
        EXPECT_EQ(getFileNamePart(c.path), c.expected) << c.path;

    // The last separator of either kind decides, and those before it stay as written. A file
    // directly under "/" gives the same empty result as one without a directory.
    const PathCase dirParts[] = {
        {"D:\\data\\cal.qzv", "D:\\data"}, {"cal.qzv", ""},           {"/home/anna/cal.qzv", "/home/anna"},
        {"data\\sub/cal.qzv", "data\\sub"}, {"data/sub\\cal.qzv", "data/sub"}, {"/cal.qzv", ""},
    };
    for (const PathCase& c : dirParts)
        EXPECT_EQ(getDirPart(c.path), c.expected) << c.path;

    const PathCase dirPartsCStr[] = {
        {"D:\\data\\cal.qzv", "D:\\data"}, {"/home/anna/cal.qzv", "/home/anna"}, {"D:\\data\\", ""},
        {"/home/anna/", ""},               {"cal.qzv", ""},                      {"", ""},
    };
    for (const PathCase& c : dirPartsCStr) {
        // The old content would show up if the function returned without writing.
        char buffer[32] = "previous content";
        getDirPartCStr(c.path, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.expected) << c.path;
    }
    // "/home/anna" needs 11 bytes and is dropped whole rather than cut; "/home/a" fills the 8
    // bytes exactly with its zero.
    char small[8] = "xxxxxxx";
    getDirPartCStr("/home/anna/cal.qzv", small, sizeof small);
    EXPECT_STREQ(small, "") << "a part that does not fit";
    getDirPartCStr("/home/a/cal.qzv", small, sizeof small);
    EXPECT_STREQ(small, "/home/a");
}

TEST(PathParts, ExtensionsTakeTheLastDotAnywhere)
{
    // The dot of a directory counts too, so the path with "my.dir" is cut inside the directory
    // name.
    const PathCase stripped[] = {
        {"D:\\my.dir\\readme", "D:\\my"}, {"archive.tar.gz", "archive.tar"}, {"README", "README"}, {"name.", "name"},
    };
    for (const PathCase& c : stripped)
        EXPECT_EQ(stripFileExtension(c.path), c.expected) << c.path;

    // Without a dot the whole text comes back, so "README" looks like its own extension.
    const PathCase extensions[] = {
        {"cal.QZV", "QZV"}, {"README", "README"}, {"name.", ""}, {"/home/anna/archive.tar.gz", "gz"},
    };
    for (const PathCase& c : extensions)
        EXPECT_EQ(getFileExtension(c.path), c.expected) << c.path;
}

TEST(PathParts, SubstrFromFirst)
{
    EXPECT_EQ(substrFromFirst("lock-PC1-user.txt", "-"), "-PC1-user.txt");
    EXPECT_EQ(substrFromFirst("lock.txt", "-"), "lock.txt");
    EXPECT_EQ(substrFromFirst("", "-"), "");
    EXPECT_EQ(substrFromFirst("lock.txt", ""), "");
}
