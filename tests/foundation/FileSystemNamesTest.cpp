#include "foundation/FileSystemNames.h"

#include "common/ForeignPathNames.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A path crosses into a program text and back byte for byte: a character that Windows-1252 lacks,
// a byte that is no UTF-8 and the stand-in's own mark travel in the text as stand-ins; a path of
// Windows-1252 characters alone is the text it always was.
TEST(FileSystemNames, APathComesBackByteForByte)
{
    struct Case {
        std::string path;  // the file system's bytes
        std::string text;  // the program's text
    };
    const Case cases[] = {
        {"/home/j\xc3\xbcrgen/K\xc3\xa4se \xe2\x82\xac.qzv", "/home/j\xfcrgen/K\xe4se \x80.qzv"},
        {"/home/z\xc5\x82-home/.local", "/home/z\x81" "C582\x81-home/.local"},
        {"/\xd0\x94\xd0\xbe/a.qzv", "/\x81" "D094\x81\x81" "D0BE\x81/a.qzv"},
        {"/Termine \xf0\x9f\x98\x80.qzv", "/Termine \x81" "F09F9880\x81.qzv"},
        {"/Datei-\xff.qzv", "/Datei-\x81" "FF\x81.qzv"},
        {"/mark-\xc2\x81.qzv", "/mark-\x81" "C281\x81.qzv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fromFsPath(c.path), c.text);
        EXPECT_EQ(toFsPath(c.text).native(), c.path);
    }
    for (const std::string_view name : foreignPathNames) {
        const std::filesystem::path path = std::filesystem::path("/home") / name / name / "Kalender.qzv";
        EXPECT_EQ(toFsPath(fromFsPath(path)), path);
        EXPECT_EQ(toFsPath(joinPath(fromFsPath(path.parent_path()), "Kalender.qzv")), path) << "joined as texts";
    }
}

// A text that merely holds the mark byte, without a whole stand-in as the program writes it after
// it (upper-case digits of a character Windows-1252 lacks, of a byte that is no UTF-8 or of the
// mark's own character), keeps it as the character it is; the shown form of a path text is the
// path's own UTF-8.
TEST(FileSystemNames, OnlyAWholeStandInIsTurnedBack)
{
    for (const std::string text : {"a\x81", "a\x81" "C5", "a\x81" "C\x81", "a\x81" "XY\x81", "a\x81\x81", "a\x81" "c582\x81",
                                   "a\x81" "ff\x81", "a\x81" "41\x81", "a\x81" "C3A4\x81"}) {
        std::string expected = "a";
        for (std::size_t i = 1; i < text.size(); ++i)
            expected += text[i] == '\x81' ? std::string("\xc2\x81") : std::string(1, text[i]);
        EXPECT_EQ(pathTextToUtf8(text), expected) << text.size();
    }
    EXPECT_EQ(pathTextToUtf8("Kalender in \"/z\x81" "C582\x81\" (M\xe4rz)"), "Kalender in \"/z\xc5\x82\" (M\xc3\xa4rz)");
}

// A text that names paths reads as a text but for the paths, each where it first stands after
// the one before; the same characters elsewhere stay the text's.
TEST(FileSystemNames, ATextNamingPathsWritesOnlyThePathsAsNames)
{
    const std::string raw = "/a/\x81" "FF\x81";
    const std::string rawAsText = "/a/\xc2\x81" "FF\xc2\x81";
    struct Case {
        std::string text;
        std::vector<std::string_view> paths;
        std::string utf8;
    };
    const Case cases[] = {
        {"von " + raw + " nach " + raw + ": " + raw, {raw, raw}, "von /a/\xff nach /a/\xff: " + rawAsText},
        {"Betreff " + raw, {}, "Betreff " + rawAsText},
        {"Betreff " + raw, {"", "/fehlt"}, "Betreff " + rawAsText},
        {"M\xe4rz in " + raw, {raw}, "M\xc3\xa4rz in /a/\xff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textNamingPathsToUtf8(c.text, c.paths), c.utf8);
    }
}
