/*
 * Checks which calendar texts the header scan accepts, judged by the form of the program version,
 * the declared event count against the event lines found, and the lines that close the blocks. The
 * tests build a text with qzvText, change one part of it where needed and hand it to
 * scanQzvFileBytes through scan; the last test goes through a file on disk. Besides its verdict
 * and the two counts, the scan leaves the version in the global fileProgVersionNum, which the
 * fixture restores.
 */
#include "store/QzvHeaderScan.h"

#include "QzvTestText.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "foundation/FileSystemNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScanOutcome {
    bool passed = false;
    unsigned declared = 0;
    unsigned counted = 0;
};

// Hands the counts back with a refusal too, so that a test can look at both numbers of a text
// whose counts differ.
ScanOutcome scan(const std::string& i_text)
{
    ScanOutcome outcome;
    outcome.passed = scanQzvFileBytes(i_text, outcome.declared, outcome.counted);
    return outcome;
}

class QzvHeaderScan : public ::testing::Test {
protected:
    RestoreOnExit<int> version{fileProgVersionNum};
};

}  // namespace

TEST_F(QzvHeaderScan, ProgramVersionForms)
{
    struct Case {
        const char* version;
        bool passes;
        int versionNum;  // fileProgVersionNum afterwards; -1 where the scan refuses it
    };
    const Case cases[] = {
        {"1.7.6.5", true, 1765},     {"1.7.5.1", true, 1751},  {"1.7.5.2", true, 1752},
        {"12.34.56.78", true, 12345678}, {"1.7", false, -1},   {"1.2.3.4.5.6.7.8.9", false, -1},
        {"1.7.x.5", false, -1},      {"", false, -1},          {"1.7.6.5 ", false, -1},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so that the number of a version accepted earlier cannot pass for
        // this one's result.
        fileProgVersionNum = -1;
        EXPECT_EQ(scan(qzvText(c.version, "2", 2)).passed, c.passes) << c.version;
        EXPECT_EQ(fileProgVersionNum, c.versionNum) << c.version;
    }

    // Without the date key the version runs to the line's end.
    for (const auto& [lineEnd, passes] : {std::pair{"", true}, std::pair{"\"}", false}}) {
        std::string text = qzvText("1.7.6.5", "2", 2);
        const std::size_t value = text.find("1.7.6.5");
        // Cuts off everything after the version up to the CR LF, the date key included. In the
        // second round the quotation mark and brace then count as part of the version and spoil
        // it.
        text.replace(value, text.find("\r\n", value) - value, "1.7.6.5" + std::string(lineEnd));
        EXPECT_EQ(scan(text).passed, passes) << "version line ending in '" << lineEnd << "'";
    }
}

TEST_F(QzvHeaderScan, LineEndsOfCrAloneOrLfAloneScanTheSame)
{
    for (const char* const lineEnd : {"\r", "\n"}) {
        std::string text;
        // Drops each CR and replaces each LF, so that a CR LF becomes one line end and not two.
        for (const char ch : qzvText("1.7.6.5", "3", 3)) {
            if (ch == '\n')
                text += lineEnd;
            else if (ch != '\r')
                text += ch;
        }
        const auto result = scan(text);
        EXPECT_TRUE(result.passed) << (lineEnd[0] == '\r' ? "CR" : "LF");
        EXPECT_EQ(result.counted, 3u);
    }
}

TEST_F(QzvHeaderScan, DeclaredCountForms)
{
    struct Case {
        const char* declared;
        int events;
        bool passes;
    };
    // The last two numbers of the second row exceed 32 bits, the first of them by one. A leading
    // zero does no harm: 02 is read as 2. The declared 0 fails although it agrees with the events,
    // for the reason the next test gives.
    const Case cases[] = {
        {"2", 2, true},   {"3", 2, false},  {"0", 0, false},          {"", 0, false},
        {"2x", 2, false}, {"-2", 2, false}, {"4294967296", 2, false}, {"99999999999", 2, false},
        {"02", 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scan(qzvText("1.7.6.5", c.declared, c.events)).passed, c.passes) << '"' << c.declared << '"';

    std::string unclosedValue = qzvText("1.7.6.5", "2", 2);
    // The declared 2 still matches the two events, so only the added comma can cause the refusal.
    unclosedValue.replace(unclosedValue.find("\"2\"}"), 4, "\"2\",}");
    EXPECT_FALSE(scan(unclosedValue).passed) << "the count must end with a quotation mark and a brace";

    const ScanOutcome counted = scan(qzvText("1.7.6.5", "7", 5));
    EXPECT_EQ(counted.declared, 7u);
    EXPECT_EQ(counted.counted, 5u);
}

TEST_F(QzvHeaderScan, BlocksMustBeClosedExactlyOnce)
{
    // The closing lines count only after the first event line.
    EXPECT_FALSE(scan(qzvText("1.7.6.5", "0", 0)).passed) << "an empty calendar, its blocks closed";
    EXPECT_FALSE(scan(qzvText("1.7.6.5", "0", 0, false)).passed) << "an empty calendar cut short";
    EXPECT_TRUE(scan(qzvText("1.7.6.5", "1", 1)).passed) << "one event, its blocks closed";
    EXPECT_FALSE(scan(qzvText("1.7.6.5", "3", 3, false)).passed) << "a calendar cut short";
    EXPECT_FALSE(scan(qzvText("1.7.6.5", "3", 3) + "}\r\n").passed) << "a third closing line";

    std::string lineFeedsOnly = qzvText("1.7.6.5", "3", 3);
    std::erase(lineFeedsOnly, '\r');
    EXPECT_TRUE(scan(lineFeedsOnly).passed);
}

TEST_F(QzvHeaderScan, StopsAfterAMillionLines)
{
    // The test text without events and closing lines has 9 lines, the last one empty; the event
    // lines follow without separating lines, then the two closing lines.
    const auto bigFile = [](int i_events) {
        // Declares i_events but has qzvText write none, then adds them as short lines. The counts
        // agree, so only the line limit can decide.
        std::string text = qzvText("1.7.6.5", std::to_string(i_events), 0, false);
        for (int i = 0; i < i_events; ++i)
            text += "{\"DTSTART\":\"x\"}\r\n";
        return text + "  ]\r\n}\r\n";
    };
    // With this many events the last closing line is exactly line number maxScannedLines and is
    // still read; one event more moves it one line beyond.
    const int fitting = maxScannedLines - 9 - 2;
    EXPECT_TRUE(scan(bigFile(fitting)).passed);
    EXPECT_FALSE(scan(bigFile(fitting + 1)).passed) << "the last closing line lies beyond the limit";
}

TEST_F(QzvHeaderScan, ReadsTheFile)
{
    const ScopedTempDir dir;
    writeFileBytes(dir / "Termine.qzv", qzvText("1.7.6.5", "1", 1));
    unsigned declared = 0;
    // A stray start value: a scan that added to it would give 10 instead of 1.
    unsigned counted = 9;
    EXPECT_TRUE(scanQzvFileHeader(fromFsPath(dir / "Termine.qzv"), declared, counted));
    EXPECT_EQ(counted, 1u);
    EXPECT_FALSE(scanQzvFileHeader(fromFsPath(dir / "fehlt.qzv"), declared, counted));
    EXPECT_EQ(counted, 0u) << "the counted lines start at 0";
}
