#include "settings/CfgFile.h"

#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <locale>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path freshFixture = std::filesystem::path(ZANDREL_TEST_DATA_DIR) / "settings/fresh-defaults.ini";

// Runs a test part under another C and C++ locale.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* i_name) : previousCpp(std::locale())
    {
        previousC = std::setlocale(LC_ALL, nullptr);
        isSet = std::setlocale(LC_ALL, i_name) != nullptr;
        if (isSet)
            std::locale::global(std::locale(i_name));
    }
    ~ScopedLocale()
    {
        std::setlocale(LC_ALL, previousC.c_str());
        std::locale::global(previousCpp);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool isAvailable() const { return isSet; }

private:
    std::string previousC;
    std::locale previousCpp;
    bool isSet = false;
};

std::string crlfLines(std::initializer_list<std::string_view> i_lines)
{
    std::string text;
    for (std::string_view line : i_lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool contains(const std::string& i_text, std::string_view i_part)
{
    return i_text.find(i_part) != std::string::npos;
}

class CfgFileTest : public ::testing::Test {
protected:
    CfgFileTest()
    {
        // The defaults that start-up computes, as they are on 15.03.2024.
        CfgVars::softwareVersion = "1.5.0";
        CfgVars::lastCfgSaveDateTime = "15.03.2024 10:20:30";
        CfgVars::relStartDate = "15.03.2024";
        CfgVars::limListStartDateAbsScreen = "08.03.2024";
        CfgVars::limListEndDateAbsScreen = "05.04.2024";
        CfgVars::limListStartDateAbsPrint = "12.03.2024";
        CfgVars::limListEndDateAbsPrint = "26.04.2024";
        CfgVars::rowDiffWideness = 3;
        CfgVars::fontPointSize = -15;
        CfgVars::calCtrlDistToBorder = 10;
    }

    // Reads i_text as the settings file and applies it.
    bool readAndApply(const std::string& i_text)
    {
        writeFileBytes(settingsPath, i_text);
        const bool isRead = cfgFile.readFile();
        cfgFile.applyToVars();
        return isRead;
    }

    std::string collectAndWrite()
    {
        cfgFile.collectFromVars();
        EXPECT_TRUE(cfgFile.writeFile());
        return readFileBytes(settingsPath);
    }

    const CfgVarsSnapshot snapshot;
    const FakeClock fakeClock{2024, 3, 15, 10, 20, 30};
    const platform::ScopedClock scopedClock{fakeClock};
    const ScopedTempDir dir;
    const std::filesystem::path settingsPath = dir / "zandrel.ini";
    CfgFile cfgFile{settingsPath, NUM_CFG_VARS};
};

}  // namespace

// Every key but the six read-only ones, in table order, "doAdaptAppLookToViewLook" twice, floats
// with six decimals and a point also where the user's language writes a decimal comma.
TEST_F(CfgFileTest, FreshFileMatchesFixtureInEveryLocale)
{
    const std::string expected = readFileBytes(freshFixture);
    ASSERT_FALSE(expected.empty());
    for (const char* localeName : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(localeName);
        const CfgVarsSnapshot valuesOfThisRound;
        const ScopedLocale locale(localeName);
        ASSERT_TRUE(locale.isAvailable());
        EXPECT_EQ(collectAndWrite(), expected);

        CfgVars::printMarginLeft = 0.0f;
        CfgVars::latitude = 0.0f;
        CfgVars::longitude = 0.0f;
        ASSERT_TRUE(cfgFile.readFile());
        EXPECT_EQ(cfgFile.getNumLines(), NUM_CFG_VARS - 6);
        EXPECT_EQ(cfgFile.getNumUnknownLines(), 0);
        cfgFile.applyToVars();
        EXPECT_EQ(CfgVars::printMarginLeft, 0.5f);
        EXPECT_EQ(CfgVars::latitude, 50.1f);
        EXPECT_EQ(CfgVars::longitude, 8.66f);
        ASSERT_TRUE(readAndApply(crlfLines({"[Common]", "printMarginLeft=0.75", "latitude=1,5"})));
        EXPECT_EQ(CfgVars::printMarginLeft, 0.75f);
        EXPECT_EQ(CfgVars::latitude, 1.0f);
    }
}

TEST_F(CfgFileTest, ReadingAndApplyingRules)
{
    ASSERT_TRUE(readAndApply(crlfLines({
        "[Common]",
        "lastProgStartDateTime=first",
        "softwareVersion=1=2",
        "lastProgStartDateTime=own position",  // line 2 is the entry's own place
        "actView = 3",
        "actViewCateg=5",
        "actViewCateg=6",
        "filterTerm=/home/anna/[Privat]/kalender.qzv",
        "[Other]",
        "futureKey=a[b]=c",
        "enablePureLetterShortcuts=1",
        "enablePureLetterShortcuts =1",
        "doAppendEndTimeText =0",
        "doShowUpdateChkHint =0",
        "doReduceSpacesBetEvts=1",
        "lastCfgSaveDateTime=01.01.2000 00:00:00",
        "actNoteHint=3",
        "rowTodayListView= -12abc",
        "relativeTodayPosInPercent=",
        "doShowBirth=true",
        "doShowSunTimes=2",
        "doShowWholeYear=-1",
        "geoCoordCityName=",
        "lockFileSuffixStr= #",
        "latitude=-7.25",
        "longitude=",
        "quickInfoColor=99999999999",
    })));

    EXPECT_EQ(CfgVars::lastProgStartDateTime, "own position");
    EXPECT_EQ(CfgVars::softwareVersion, "1=2");
    EXPECT_EQ(CfgVars::actView, 2);
    EXPECT_EQ(CfgVars::actViewCateg, 5);
    EXPECT_EQ(CfgVars::filterTerm, "/home/anna/[Privat]/kalender.qzv");
    EXPECT_TRUE(CfgVars::enablePureLetterShortcuts);
    EXPECT_FALSE(CfgVars::doAppendEndTimeText);
    EXPECT_FALSE(CfgVars::doShowUpdateChkHint);
    EXPECT_TRUE(CfgVars::doReduceSpacesBetEvtsStd);
    EXPECT_EQ(CfgVars::lastCfgSaveDateTime, "15.03.2024 10:20:30");
    EXPECT_EQ(CfgVars::actNoteHint, 3);
    EXPECT_EQ(CfgVars::rowTodayListView, -12);
    EXPECT_EQ(CfgVars::relativeTodayPosInPercent, 0);
    EXPECT_FALSE(CfgVars::doShowBirth);
    EXPECT_TRUE(CfgVars::doShowSunTimes);
    EXPECT_TRUE(CfgVars::doShowWholeYear);
    EXPECT_EQ(CfgVars::geoCoordCityName, "");
    EXPECT_EQ(CfgVars::lockFileSuffixStr, " #");
    EXPECT_EQ(CfgVars::latitude, -7.25f);
    EXPECT_EQ(CfgVars::longitude, 0.0f);
    EXPECT_EQ(CfgVars::quickInfoColor, 2147483647);

    ASSERT_EQ(cfgFile.getNumUnknownLines(), 3);
    EXPECT_EQ(cfgFile.lineAt(3).key, "actView ");
    EXPECT_EQ(cfgFile.lineAt(3).value, " 3");

    // Unknown lines come back unchanged after one empty line, in the order they were read; the
    // old key of a renamed setting and the read-only keys are gone, the save time is the new one.
    const std::string written = collectAndWrite();
    EXPECT_TRUE(written.ends_with("evDataFilePathBeforeBackup=\r\n\r\nactView = 3\r\nfutureKey=a[b]=c\r\n"
                                  "enablePureLetterShortcuts=1\r\n"));
    EXPECT_TRUE(contains(written, "\r\nfilterTerm=/home/anna/[Privat]/kalender.qzv\r\n"));
    EXPECT_TRUE(contains(written, "\r\nsoftwareVersion=1=2\r\n"));
    EXPECT_TRUE(contains(written, "\r\nlastCfgSaveDateTime=15.03.2024 10:20:30\r\n"));
    EXPECT_TRUE(contains(written, "\r\ndoReduceSpacesBetEvtsStd=1\r\n"));
    EXPECT_FALSE(contains(written, "\r\ndoReduceSpacesBetEvts="));
    EXPECT_FALSE(contains(written, "actNoteHint"));
    EXPECT_TRUE(contains(written, "\r\nenablePureLetterShortcuts =1\r\n"));
}

TEST_F(CfgFileTest, NewKeyOfSharedVariableWinsOverOldOne)
{
    ASSERT_TRUE(readAndApply(crlfLines({"doReduceSpacesBetEvtsStd=0", "doReduceSpacesBetEvts=1"})));
    EXPECT_FALSE(CfgVars::doReduceSpacesBetEvtsStd);
}

TEST_F(CfgFileTest, LineBreaksInTextsCannotAddLines)
{
    CfgVars::filterTerm = "a\r\nlatitude=99\nb";
    CfgVars::findTerm = "x\ry";
    const std::string written = collectAndWrite();
    EXPECT_TRUE(contains(written, "\r\nfilterTerm=alatitude=99b\r\n"));
    EXPECT_TRUE(contains(written, "\r\nfindTerm=xy\r\n"));

    ASSERT_TRUE(cfgFile.readFile());
    EXPECT_EQ(cfgFile.getNumLines(), NUM_CFG_VARS - 6);
    cfgFile.applyToVars();
    EXPECT_EQ(CfgVars::latitude, 50.1f);
    EXPECT_EQ(CfgVars::filterTerm, "alatitude=99b");
}

TEST_F(CfgFileTest, FailedWriteIsReportedAndKeepsOldFile)
{
    const std::string oldBytes = collectAndWrite();
    CfgVars::actView = 4;
    cfgFile.collectFromVars();
    {
        const ScopedFileSizeLimit diskFull(100);
        EXPECT_FALSE(cfgFile.writeFile());
    }
    EXPECT_EQ(readFileBytes(settingsPath), oldBytes);
    EXPECT_EQ(countFolderEntries(dir.get()), 1) << "a temporary file was left behind";

    EXPECT_FALSE(cfgFile.writeFile(settingsPath / "child.ini"));
    EXPECT_EQ(readFileBytes(settingsPath), oldBytes);
}

// A settings file kept through a link (into a synchronised folder, say) stays a link; a link that
// leads to no file is not replaced by a file of its own.
TEST_F(CfgFileTest, ASettingsFileKeptThroughALinkStaysALink)
{
    namespace fs = std::filesystem;
    fs::create_directory(dir / "sync");
    const fs::path target = dir / "sync" / "zandrel.ini";
    writeFileBytes(target, "[Common]\r\n");
    fs::permissions(target, fs::perms::owner_read);
    fs::create_symlink("sync/zandrel.ini", settingsPath);

    const std::string written = collectAndWrite();
    EXPECT_TRUE(fs::is_symlink(settingsPath));
    EXPECT_EQ(readFileBytes(target), written);
    EXPECT_TRUE(contains(written, "\r\nactView="));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read);
    EXPECT_EQ(countFolderEntries(dir / "sync"), 1) << "a temporary file was left behind";

    fs::remove(target);
    EXPECT_FALSE(cfgFile.writeFile());
    EXPECT_TRUE(fs::is_symlink(settingsPath));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(CfgFileTest, DamagedLinesCostOnlyThemselves)
{
    using namespace std::string_literals;
    ASSERT_TRUE(readAndApply("[Common]\r\n"
                             "actView=4\r\n"
                             "\tactViewCateg=7\r\n"
                             "\x01\x02\xFF=\0junk\r\n"s
                             "\xC4nderung=1\r\n"
                             "no equals sign\r\n"
                             "\0\0\0=\r\n"s
                             "doShowBirth=0\n"
                             "quickInfoResponseTimeMs=300"));
    EXPECT_EQ(CfgVars::actView, 4);
    EXPECT_EQ(CfgVars::actViewCateg, 1);
    EXPECT_FALSE(CfgVars::doShowBirth);
    EXPECT_EQ(CfgVars::quickInfoResponseTimeMs, 300);
    EXPECT_EQ(cfgFile.getNumLines(), 3);
    EXPECT_EQ(cfgFile.getNumUnknownLines(), 0);
    EXPECT_EQ(countFolderEntries(dir.get()), 1);
}

// Files written on any system read alike: CR LF, LF and CR alone each end a line, also mixed.
// A key never keeps a line break, so no line can turn into another key when it is written back.
TEST_F(CfgFileTest, EveryKindOfLineEnd)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", "[Common]\r\nactView=4\r\nfindTerm=Urlaub\r\n"},
        {"LF", "[Common]\nactView=4\nfindTerm=Urlaub\n"},
        {"CR", "[Common]\ractView=4\rfindTerm=Urlaub\r"},
        {"CR without the last", "[Common]\ractView=4\rfindTerm=Urlaub"},
        {"mixed", "[Common]\ractView=4\n\r\nfindTerm=Urlaub\r\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CfgVarsSnapshot restore;
        ASSERT_TRUE(readAndApply(c.text));
        EXPECT_EQ(cfgFile.getNumLines(), 2);
        EXPECT_EQ(CfgVars::actView, 4);
        EXPECT_EQ(CfgVars::findTerm, "Urlaub");
    }

    // A CR inside a key ends the line: "actNote" is no setting line, "Hint=5" a line of its own.
    ASSERT_TRUE(readAndApply("[Common]\r\nactNote\rHint=5\r\nactView=4\r\n"));
    EXPECT_EQ(CfgVars::actNoteHint, 0);
    ASSERT_EQ(cfgFile.getNumUnknownLines(), 1);
    const std::string written = collectAndWrite();
    EXPECT_TRUE(written.ends_with("\r\n\r\nHint=5\r\n"));
    EXPECT_FALSE(contains(written, "actNote"));
    ASSERT_TRUE(cfgFile.readFile());
    cfgFile.applyToVars();
    EXPECT_EQ(CfgVars::actNoteHint, 0);
}

TEST_F(CfgFileTest, OverlongFileKeepsItsFirstLines)
{
    std::string text = "actView=7\r\n";
    for (int i = 1; i < 6000; ++i)
        text += "unknownKey" + std::to_string(i) + "=v\r\n";
    text += "actViewCateg=9\r\n";
    ASSERT_TRUE(readAndApply(text));
    EXPECT_EQ(CfgVars::actView, 7);
    EXPECT_EQ(CfgVars::actViewCateg, 1);
    EXPECT_EQ(cfgFile.getNumLines(), CfgFile::maxNumLines);
    EXPECT_EQ(cfgFile.getNumUnknownLines(), CfgFile::maxNumLines - 1);
}

// A file that yields no setting makes the caller write the defaults; what it held is moved aside
// first. Files that hold nothing worth keeping stay where they are.
TEST_F(CfgFileTest, FileWithoutSettingsIsMovedAsideBeforeDefaultsReplaceIt)
{
    using namespace std::string_literals;
    EXPECT_FALSE(cfgFile.readFile());
    EXPECT_EQ(countFolderEntries(dir.get()), 0);
    for (const std::string& nothing : {""s, "[Common]\r\n\r\n"s}) {
        EXPECT_FALSE(readAndApply(nothing));
        EXPECT_EQ(readFileBytes(settingsPath), nothing);
        EXPECT_EQ(countFolderEntries(dir.get()), 1);
    }

    const std::string junk = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\x90"s;
    EXPECT_FALSE(readAndApply(junk));
    EXPECT_FALSE(std::filesystem::exists(settingsPath));
    EXPECT_EQ(readFileBytes(dir / "zandrel.ini.unreadable-20240315-102030"), junk);
    const std::string defaults = collectAndWrite();
    EXPECT_TRUE(defaults.starts_with("[Common]\r\nsoftwareVersion=1.5.0\r\n"));

    // Lines that start with "[" but are no section header count as lines that are no setting, so
    // that a file in another form, such as UTF-16 or JSON, is moved aside.
    const std::string moreJunk[] = {
        "no settings here\r\n",
        "[\0C\0o\0m\0m\0o\0n\0]\0\r\0\n\0a\0c\0t\0V\0i\0e\0w\0=\0\x34\0\r\0\n\0"s,
        "[\n  {\"actView\": 4}\n]\n",
    };
    for (int copyNo = 2; const std::string& text : moreJunk) {
        EXPECT_FALSE(readAndApply(text));
        EXPECT_EQ(readFileBytes(dir / ("zandrel.ini.unreadable-20240315-102030-" + std::to_string(copyNo++))), text);
    }
    EXPECT_EQ(readFileBytes(dir / "zandrel.ini.unreadable-20240315-102030"), junk);

    // A folder in the file's place is neither read nor moved.
    const std::filesystem::path folder = dir / "folder.ini";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(cfgFile.readFile(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}
