/*
 * Checks reading and writing of whole text files, comparing the functions' results with the raw
 * bytes on disk. The readers differ in what they do with line ends and empty lines and in their
 * limits, but share one rule: a missing file or a folder at the path reads as empty. Writers
 * report failure by their result and must leave an existing file as it was. Real files in a
 * temporary folder serve as input.
 */
#include "foundation/TextFiles.h"

#include "common/FileBytes.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and with
// the count at 0.
class TextFiles : public ::testing::Test {
protected:
    // The path of a file in the test's folder holding i_bytes.
    std::string fileWith(const std::string& i_bytes)
    {
        // The counter gives each call its own name, so a test can make several files without
        // overwriting one.
        const std::filesystem::path path = dir / ("file" + std::to_string(fileCount++) + ".txt");
        writeFileBytes(path, i_bytes);
        return path.string();
    }

    std::string missing() const { return (dir / "missing.txt").string(); }

    ScopedTempDir dir;
    int fileCount = 0;
};

}  // namespace

// Text mode keeps the CR LF line ends of the program's files: written for each line feed, read
// back as one, and a byte 0x1A ends the content.
TEST_F(TextFiles, TextModeWritesAndReadsCrLf)
{
    const std::string path = (dir / "out.txt").string();
    // The last argument turns the text mode off: with true the line feed is written as it is.
    ASSERT_TRUE(writeStrToFile(path, "a\nb", false));
    EXPECT_EQ(readFileBytes(path), "a\r\nb");
    ASSERT_TRUE(writeStrToFile(path, "a\nb", true));
    EXPECT_EQ(readFileBytes(path), "a\nb");

    const std::string text = std::string("Zeile 1\nÄnderung\n\nEnde"_w1252);
    ASSERT_TRUE(writeStrToFile(path, text, false));
    EXPECT_EQ(readFileToStr(path), text);

    // A lone CR is no line end to readFileToStr and stays, but readFileToStrNoLineBreaks drops it
    // too. The literal is split after \x1A because the "a" of "after" would be read as another hex
    // digit.
    const std::string mixed = fileWith(std::string("l1\r\nl2\rx\n\r\n\x1A" "after\r\n"));
    EXPECT_EQ(readFileToStr(mixed), "l1\nl2\rx\n\n");
    EXPECT_EQ(readFileToStrNoLineBreaks(mixed), "l1l2x");
    EXPECT_EQ(readFileToStr(missing()), "");
}

TEST_F(TextFiles, ReadOnlyFileIsRead)
{
    // Mode 0444 takes away the right to write, so a reader that opened the file for writing as
    // well would be refused for an ordinary user.
    const std::string path = fileWith("nur lesen\r\n");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(readFileToStr(path), "nur lesen\n");
    EXPECT_EQ(readFileToStrNoLineBreaks(path), "nur lesen");
    EXPECT_EQ(readTextFileCrlf(path), "nur lesen\r\n");
}

// A write that fails says so and leaves the old file as it was.
TEST_F(TextFiles, FailedWriteIsReportedAndKeepsTheOldFile)
{
    const std::string path = fileWith("old\r\n");
    {
        // The new text needs more than 4 bytes, so the write breaks off partway. The limit ends
        // with this block, before the old content is checked.
        const ScopedFileSizeLimit limit(4);
        EXPECT_FALSE(writeStrToFile(path, "new content\n", false));
    }
    EXPECT_EQ(readFileBytes(path), "old\r\n");
    // Here the target's folder does not exist, so there is no place to write.
    EXPECT_FALSE(writeStrToFile((dir / "missing" / "new.txt").string(), "x", true));
    EXPECT_FALSE(writeStrToFile(dir.get().string(), "x", true)) << "a folder at the path";
}

// A folder where a file is looked for reads as an empty file, as a missing one does: the checksum
// of a calendar file is read before every save.
TEST_F(TextFiles, AFolderAtThePathReadsAsEmpty)
{
    const std::string folder = (dir / "Termine.qzv.checksum").string();
    std::filesystem::create_directory(folder);
    EXPECT_EQ(readFileToStr(folder), "");
    EXPECT_EQ(readFileToStrNoLineBreaks(folder), "");
    EXPECT_EQ(readTextFileCrlf(folder), "");
    EXPECT_EQ(readTextFileJoined(folder), "");
    EXPECT_TRUE(readFileLines(folder, 100, 100).empty());
}

TEST_F(TextFiles, ReadTextFileCrlfKeepsNonEmptyLines)
{
    // Empty lines vanish and the remaining ends become CR LF. A last line without an end gets
    // none, and a text of line ends alone gives an empty result.
    const std::pair<std::string, std::string> cases[] = {
        {"a\n\nb\n", "a\r\nb\r\n"},
        {"a\n\nb", "a\r\nb"},
        {"a\r\n\r\nb\r\n", "a\r\nb\r\n"},
        {"\n\n\n", ""},
        {"", ""},
        {std::string("a\nb\x1A\nc\n"), "a\r\nb"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(readTextFileCrlf(fileWith(bytes)), expected) << bytes;
    EXPECT_EQ(readTextFileCrlf(missing()), "");
}

TEST_F(TextFiles, ReadTextFileJoinedWithinItsBounds)
{
    EXPECT_EQ(readTextFileJoined(fileWith("ab\r\ncd\n\nef")), "abcdef");
    EXPECT_EQ(readTextFileJoined(fileWith("ab\ncd\n")), "abcd");

    // Past its bounds the function returns nothing rather than a cut text: 16383 characters come
    // back whole, but a line of 16384 gives an empty string.
    std::string manyLines;
    for (int i = 0; i < 20000; ++i)
        manyLines += "x\n";
    EXPECT_EQ(readTextFileJoined(fileWith(manyLines)), "");
    EXPECT_EQ(readTextFileJoined(fileWith(std::string(16383, 'y'))), std::string(16383, 'y'));
    EXPECT_EQ(readTextFileJoined(fileWith(std::string(16384, 'y') + "\nz")), "");
    EXPECT_EQ(readTextFileJoined(missing()), "");
}

TEST_F(TextFiles, ReadFileLinesStopsAtEitherLimit)
{
    const std::string path = fileWith("ab\r\ncd\n\nef\n");
    EXPECT_EQ(readFileLines(path, 100, 100), (std::vector<std::string>{"ab", "cd", "", "ef"}));
    EXPECT_EQ(readFileLines(path, 2, 100), (std::vector<std::string>{"ab", "cd"}));
    // The line that passes the character limit is still returned whole: "ab" and "cd" are 4
    // characters with a limit of 3.
    EXPECT_EQ(readFileLines(path, 100, 3), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_TRUE(readFileLines(missing(), 100, 100).empty());
}

TEST_F(TextFiles, FileToHexDigitsFile)
{
    const std::string destination = (dir / "hex.txt").string();
    // The length 7 is given because the first byte is zero and would end the literal. CR and LF
    // appear as 0D0A, so the source is read byte for byte, without text mode.
    ASSERT_TRUE(fileToHexDigitsFile(fileWith(std::string("\0\x0F\x10\xFF" "A\r\n", 7)), destination));
    EXPECT_EQ(readFileBytes(destination), "000F10FF410D0A");
    EXPECT_FALSE(fileToHexDigitsFile(missing(), destination));
    // A missing source must not empty the destination, which still holds the earlier result.
    EXPECT_EQ(readFileBytes(destination), "000F10FF410D0A");
}

TEST(ReadNextWordChar, SkipsAllButWordCharacters)
{
    // Bytes above 127 come back as positive numbers, 0x81 as 129, so they cannot be taken for the
    // -1 that marks the end. The semicolon counts as a word character here, while the comma, the
    // hyphen and byte 0xFC are skipped.
    std::istringstream file(std::string(" a,;\x81-\x99\xFC\r\n\xE1Z9"));
    std::vector<int> found;
    for (int c = readNextWordChar(file); c != -1; c = readNextWordChar(file))
        found.push_back(c);
    EXPECT_EQ(found, (std::vector<int>{'a', ';', 129, 153, 225, 'Z', '9'}));
    EXPECT_EQ(readNextWordChar(file), -1);
}
