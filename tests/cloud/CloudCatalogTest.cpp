/*
 * Follows cloud catalogue text from single lines up to complete downloads. Table-driven cases feed
 * lines to the line parser and whole texts to the splitter, and further tests compare check values
 * and hashed local names with what a Python script computes. The fixture at the end fills a fake
 * transport with files and counts its reads, which shows whether a catalogue came from the cloud
 * or from a cache. Parser and downloads take part of their input from globals such as
 * cloudStatusSlots, cloudListLevel and cloudCurrentFolder, so these have to be set before the call
 * under test.
 */
#include "CloudTestSetup.h"

#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogParser.h"
#include "cloud/CloudCheckValue.h"
#include "cloud/CloudLocalCopy.h"
#include "cloud/CloudResultCodes.h"
#include "common/FakeClock.h"
#include "common/FakeCloudTransport.h"
#include "common/PythonScript.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int faulty = cloudCatalogFaultCode;

// One catalogue line, the line version it is read under, and the whole expected result. The
// defaults describe a clean version 2 line: no code, no note, and both colours left at -1.
struct LineCase {
    const char* line;
    int lineVersion;
    int kind;
    std::string name;
    std::string extension = {};
    int code = 0;
    std::string note = {};
    int textColour = -1;
    int backColour = -1;
};

TEST(CloudCatalogLine, GrammarTable)
{
    // A colour counts only when a comma closes it: 'Ferien',FF at the end of the line leaves -1,
    // while FF followed by a comma gives 0xFF. A closed field that is empty, not hexadecimal (GG)
    // or too long (123456789) gives 0. In version 3 a line without a complete quoted note gets 0
    // on 0xFFFFFF, also when the closing quote is absent. A faulty line keeps the name that could
    // be read, although its kind becomes unrecognised.
    const std::vector<LineCase> cases{
        {"KALENDER,20260310T1200,0123456789abcdef,Feiertage.ics", 2, CLOUD_CALENDAR_KIND, "Feiertage", "ics"},
        {"DATEI,20260310T1200,0123456789abcdef,Ferien.ICS", 2, CLOUD_FILE_KIND, "Ferien", "ICS"},
        {"ORDNER,20260310T1200,Sport", 2, CLOUD_FOLDER_KIND, "Sport"},
        {"ORDNER,,..", 2, CLOUD_FOLDER_KIND, ".."},
        {"TEXT,,,Neu im Angebot", 3, CLOUD_TEXT_KIND, "Neu im Angebot", "", 0, "", 0, 0xFFFFFF},
        {"TEXT,,Neu im Angebot", 2, CLOUD_TEXT_KIND, ""},
        {"kalender,20260310T1200,0123456789abcdef,a.ics", 2, CLOUD_UNRECOGNISED_KIND, "a", "ics", faulty},
        {"PAKET,20260310T1200,0123456789abcdef,a.ics", 2, CLOUD_UNRECOGNISED_KIND, "a", "ics", faulty},
        {"KALENDER", 2, CLOUD_UNRECOGNISED_KIND, "", "", faulty, "", 0, 0xFFFFFF},
        {"KALENDER,20260310T1200", 2, CLOUD_UNRECOGNISED_KIND, "", "", faulty, "", 0, 0xFFFFFF},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.b.ics", 2, CLOUD_CALENDAR_KIND, "a.b", "ics"},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.ics", 3, CLOUD_CALENDAR_KIND, "a", "ics", 0, "", 0, 0xFFFFFF},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.ics,'Ferien in NRW',0000FF,E0FFFF,", 3, CLOUD_CALENDAR_KIND, "a",
         "ics", 0, "Ferien in NRW", 0xFF, 0xE0FFFF},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.ics,'Ferien',FF", 3, CLOUD_CALENDAR_KIND, "a", "ics", 0, "Ferien",
         -1, -1},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.ics,'Ferien',GG,123456789,", 3, CLOUD_CALENDAR_KIND, "a", "ics", 0,
         "Ferien", 0, 0},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.ics,'Ferien',,FF,", 3, CLOUD_CALENDAR_KIND, "a", "ics", 0, "Ferien", 0,
         0xFF},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.ics,'Ferien',00FF00,FF", 3, CLOUD_CALENDAR_KIND, "a", "ics", 0,
         "Ferien", 0xFF00, -1},
        {"KALENDER,20260310T1200,c0ffee0123456789,a.ics,'Ferien", 3, CLOUD_CALENDAR_KIND, "a", "ics", 0, "", 0, 0xFFFFFF},
        {"ORDNER,20260310T1200,Sport,'Ligen',0,FFFFFF,", 3, CLOUD_FOLDER_KIND, "Sport", "", 0, "Ligen", 0, 0xFFFFFF},
        {"KALENDER,20260310T1200,c0ffee0123456789,../a.ics", 2, CLOUD_UNRECOGNISED_KIND, "../a", "ics", faulty},
        {"KALENDER,20260310T1200,c0ffee0123456789,a/b.ics", 2, CLOUD_UNRECOGNISED_KIND, "a/b", "ics", faulty},
        {"KALENDER,20260310T1200,c0ffee0123456789,a\\b.ics", 2, CLOUD_UNRECOGNISED_KIND, "a\\b", "ics", faulty},
        // Any extension is kept; only a name that is no single file of the list's folder is refused.
        {"KALENDER,20260310T1200,c0ffee0123456789,a.txt", 2, CLOUD_CALENDAR_KIND, "a", "txt"},
        {"DATEI,20260310T1200,c0ffee0123456789,Ferien.2026.qzv", 2, CLOUD_FILE_KIND, "Ferien.2026", "qzv"},
        {"DATEI,20260310T1200,c0ffee0123456789,Ferien", 2, CLOUD_FILE_KIND, "Ferien", ""},
        {"KALENDER,20260310T1200,c0ffee0123456789,.ics", 2, CLOUD_CALENDAR_KIND, "", "ics"},
        {"KALENDER,20260310T1200,c0ffee0123456789,", 2, CLOUD_UNRECOGNISED_KIND, "", "", faulty},
        {"KALENDER,20260310T1200,c0ffee0123456789,..", 2, CLOUD_UNRECOGNISED_KIND, ".", "", faulty},
        {"ORDNER,20260310T1200,a/b", 2, CLOUD_UNRECOGNISED_KIND, "a/b", "", faulty},
        {"ORDNER,20260310T1200,.", 2, CLOUD_UNRECOGNISED_KIND, ".", "", faulty},
        {"ORDNER,20260310T1200,", 2, CLOUD_UNRECOGNISED_KIND, "", "", faulty},
    };
    // The loop overwrites a global slot; without the restore, later tests would parse under the
    // version of the last row.
    const RestoreOnExit<std::array<int, 8>> savedSlots(cloudStatusSlots);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The parser has no version parameter and reads this slot, so it must be set before the
        // call. The same calendar line without a note leaves its colours at -1 in version 2 and
        // gives 0 and 0xFFFFFF in version 3.
        cloudStatusSlots[catalogLineVersion] = c.lineVersion;
        // Fresh for each row, so the code of a faulty row cannot be mistaken for the result of the
        // next one.
        int code = 0;
        const CloudCatalogEntry entry = parseCloudCatalogLine(c.line, code);
        EXPECT_EQ(entry.kind, c.kind);
        // The last dot separates name and extension: a.b.ics gives "a.b" and "ics", and the file
        // name \"..\" gives "." with an empty extension. Folder names are not split, which is why
        // \"..\" stays whole there.
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.extension, c.extension);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(entry.note, c.note);
        // The flag describes the line parsed last and must also fall back to false: the row with
        // the unclosed quote has no note, but follows a row that has one.
        EXPECT_EQ(cloudCatalogNoteFlag, !c.note.empty());
        EXPECT_EQ(entry.noteTextColour, c.textColour);
        EXPECT_EQ(entry.noteBackColour, c.backColour);
    }
}

TEST(CloudCatalogLine, OnlyThirteenCharactersGiveADate)
{
    int code = 0;
    // The accepted form is eight digits, a T and four digits, thirteen characters in all.
    const CloudCatalogEntry dated = parseCloudCatalogLine("ORDNER,20260310T1245,Sport", code);
    EXPECT_EQ(dated.dateTime.getDate(), CDate(10, 3, 2026));
    EXPECT_EQ(dated.dateTime.getMinutes(), 12 * 60 + 45);
    // The first value has fifteen characters because of its seconds. The second has the right
    // length but a letter O in place of a zero, so length alone is not enough.
    for (const char* dateTime : {"20260310T124530", "2026031OT1245", ""}) {
        SCOPED_TRACE(dateTime);
        const CloudCatalogEntry entry = parseCloudCatalogLine(std::string("ORDNER,") + dateTime + ",Sport", code);
        EXPECT_TRUE(entry.dateTime.getDate().isNullDate());
        EXPECT_EQ(entry.kind, CLOUD_FOLDER_KIND);
    }
    // The same variable went through all four parses: an unreadable date leaves the entry without
    // a date but is no fault of the line.
    EXPECT_EQ(code, 0);
}

TEST(CloudCatalogText, SplitTable)
{
    struct Case {
        const char* name;
        std::string text;
        bool faulty;
        unsigned version;
        std::vector<std::string> lines;
    };
    // The count is an upper limit, not a promise: 5 with three lines gives three, and 2 with three
    // lines drops the third. It must fit into 32 bits, so 4294967295 passes and 4294967296 is
    // faulty. The version is taken from behind the colon, or from the whole line if there is none.
    const std::vector<Case> cases{
        {"count 5 with 3 lines", "Katalogversion:3\nAnzahl:5\na\nb\nc", false, 3, {"a", "b", "c"}},
        {"version without colon, CR LF", "3\r\nAnzahl:2\r\na\r\nb\r\nc\r\n", false, 3, {"a", "b"}},
        {"the largest count", "V:1\nN:4294967295\na\nb", false, 1, {"a", "b"}},
        {"empty numbers read as 0", "V:\r\nN:\na", false, 0, {}},
        {"count x", "V:1\nN:x\na", true, 0, {}},
        {"count of 11 digits", "V:1\nN:12345678901\na", true, 0, {}},
        {"count above 32 bits", "V:1\nN:4294967296\na", true, 0, {}},
        {"version 1a", "V:1a\nN:1\na", true, 0, {}},
        {"no count line", "V:1", true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CloudCatalogSplit split = splitCloudCatalogText(c.text);
        EXPECT_EQ(split.faulty, c.faulty);
        // A faulty text gives version 0 and no lines, even where the version line itself was
        // readable, as in "count x".
        EXPECT_EQ(split.version, c.version);
        EXPECT_EQ(split.lines, c.lines);
        // A count of 4294967295 must not decide how much memory is reserved; no row has more than
        // three lines.
        EXPECT_LE(split.lines.capacity(), 3U) << "room only for the lines present";
    }
}

TEST(CloudCheckValue, AgreesWithPythonsSha3)
{
    const std::string suffix = theStringMgr().getStr(865);
    // The explicit length 4 keeps the NUL and the byte behind it; built from the bare literal, the
    // string would end after "a".
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", 16},
        {"BEGIN:VCALENDAR\nEND:VCALENDAR\n", 64},
        {std::string("a\0b\xE4", 4), 40},
        {"", 32},
    };
    for (const auto& [text, length] : cases) {
        SCOPED_TRACE(text);
        std::string hex;
        // The text travels as hex digits because a NUL cannot be part of a command argument. The
        // unsigned type keeps the index in range: 0xE4 gives 14 and 4, hence "e4", where a signed
        // char could give a negative index.
        for (const unsigned char c : text)
            hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
        const auto expected = runPythonScript("cloud/check_value.py", {hex.empty() ? "" : hex, suffix,
                                                                        std::to_string(length)}, "python3");
        ASSERT_EQ(expected.size(), 1U);
        EXPECT_EQ(computeCloudCheckValue(text, length), expected[0]);
    }
    // Line ends do not influence the value, so a file keeps its check value when CR LF becomes LF.
    EXPECT_EQ(computeCloudCheckValue("a\r\nb", 32), computeCloudCheckValue("a\nb", 32));
    // The shortest and longest lengths that gave a value above are 16 and 64; one step outside,
    // the result is an empty string.
    EXPECT_EQ(computeCloudCheckValue("x", 15), "");
    EXPECT_EQ(computeCloudCheckValue("x", 65), "");
}

TEST(CloudCheckValue, VerifiesOnlyAMatchingNonEmptyValue)
{
    CloudCatalogEntry entry;
    // An entry without a check value must be refused, even for an empty text.
    EXPECT_FALSE(verifyCloudFileCheckValue("", entry));
    // Computed from LF text with 20 characters, then checked against CR LF text: verification has
    // to follow the length of the stored value.
    entry.checkValue = computeCloudCheckValue("BEGIN:VCALENDAR\n", 20);
    EXPECT_TRUE(verifyCloudFileCheckValue("BEGIN:VCALENDAR\r\n", entry));
    EXPECT_FALSE(verifyCloudFileCheckValue("BEGIN:VCALENDAR\r\nX", entry));
    entry.checkValue = "0123456789abcde";  // 15 digits: nothing can match
    EXPECT_FALSE(verifyCloudFileCheckValue("", entry));
}

TEST(CloudLocalName, IsTheSha3OfTheNameAndTheSuffix)
{
    const std::string suffix = theStringMgr().getStr(881);
    std::string hex;
    for (const unsigned char c : std::string("Feiertage.ics") + suffix)
        hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
    // The suffix is already part of the hex digits, so the script's own suffix argument stays
    // empty. The local name is 32 characters long, and the extension goes into the hash.
    const auto expected = runPythonScript("cloud/check_value.py", {hex, "", "32"}, "python3");
    ASSERT_EQ(expected.size(), 1U);
    EXPECT_EQ(getHashedLocalFileNameStr("Feiertage.ics"), expected[0]);
}

// Starts each test at 10:00 with a root catalogue of two entries. The clock is declared before its
// installation and so outlives it.
class CloudCatalogDownloadTest : public ::testing::Test {
protected:
    CloudCatalogDownloadTest()
    {
        setup.writeAccessSettings("Password=geheim\n");
        fake.files["status.txt"] = "min:0,new:0,max:3,offered:3,lines:3,a:1,b:1,c:1,";
        fake.files["katalog03.txt"] = "Katalogversion:3\nAnzahl:2\nORDNER,,Sport\nKALENDER,,c0ffee0123456789,a.ics\n";
    }

    // Clears the code before each download, so a code seen afterwards belongs to that call; the
    // flag for a shown message is not examined here.
    std::vector<CloudCatalogEntry> download(int& o_code)
    {
        o_code = 0;
        bool shown = false;
        return downloadCloudCatalog(o_code, shown);
    }
    // Reads accumulate over a test, so a number that does not grow after another download means
    // that a cache answered.
    int readsOf(const std::string& i_path) const
    {
        return static_cast<int>(std::count(fake.reads.begin(), fake.reads.end(), i_path));
    }
    // Puts the globals where opening a folder would leave them. The only entry is named after the
    // folder, so a result shows which folder's catalogue it came from.
    void openFolder(const std::string& i_folder)
    {
        cloudListLevel = 2;
        cloudCurrentFolder = i_folder;
        fake.files[i_folder + "/ordnerkatalog03.txt"] = "V:3\nN:1\nKALENDER,,c0ffee0123456789," + i_folder + ".ics\n";
    }

    FakeClock clock{2026, 3, 10, 10, 0};
    platform::ScopedClock clockInstalled{clock};
    CloudTestSetup setup;
    FakeCloudTransport fake;
};

TEST_F(CloudCatalogDownloadTest, TheRootCatalogueIsCachedForHalfAnHourOfTheSameDay)
{
    int code = 0;
    EXPECT_EQ(download(code).size(), 2U);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(cloudCatalogVersion, 3);
    // Exactly thirty minutes after the fetch still counts as fresh; 11:01, sixty-one minutes after
    // it, does not.
    clock.setLocal(2026, 3, 10, 10, 30);
    download(code);
    EXPECT_EQ(readsOf("katalog03.txt"), 1);
    clock.setLocal(2026, 3, 10, 11, 1);
    download(code);
    EXPECT_EQ(readsOf("katalog03.txt"), 2);
    // The same time of day as the last fetch, one day later: comparing only the minutes would give
    // an age of 0 and wrongly keep the old catalogue.
    clock.setLocal(2026, 3, 11, 11, 1);
    download(code);
    EXPECT_EQ(readsOf("katalog03.txt"), 3);
}

TEST_F(CloudCatalogDownloadTest, ThirtyTwoFoldersAreCachedAndTheThirtyThirdFetchedAtEveryVisit)
{
    int code = 0;
    for (int i = 1; i <= 33; ++i) {
        openFolder("Ordner" + std::to_string(i));
        ASSERT_EQ(download(code).size(), 1U);
    }
    EXPECT_EQ(cloudFolderCatalogCache.size(), 32U);
    openFolder("Ordner33");
    download(code);
    openFolder("Ordner5");
    const std::vector<CloudCatalogEntry> entries = download(code);
    // Two reads show that a full cache takes in no further folder; had the 33rd replaced an older
    // one, its second visit would have needed no read.
    EXPECT_EQ(readsOf("Ordner33/ordnerkatalog03.txt"), 2);
    EXPECT_EQ(readsOf("Ordner5/ordnerkatalog03.txt"), 1);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].name, "Ordner5");
    EXPECT_EQ(code, 0);
}

TEST_F(CloudCatalogDownloadTest, UnavailableCataloguesGiveTheirCodes)
{
    struct Case {
        const char* name;
        int level;
        std::string folder;
        int code;
    };
    fake.files["katalog03.txt"] = "";
    fake.files["Leer/ordnerkatalog03.txt"] = "";
    // An unusable folder name gives 51 and not the 50 of a catalogue that is empty or cannot be
    // found, so the name is judged before the result of any fetch. A level other than 1 or 2 gives
    // 48.
    const std::vector<Case> cases{
        {"empty root", 1, "", 49},   {"empty folder", 2, "Leer", 50}, {"missing folder catalogue", 2, "Fehlt", 50},
        {"level 3", 3, "", 48},      {"no folder", 2, "", 51},        {"the way back as a folder", 2, "..", 51},
        {"a path as a folder", 2, "a/b", 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloudListLevel = c.level;
        cloudCurrentFolder = c.folder;
        int code = 0;
        EXPECT_TRUE(download(code).empty());
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(CloudCatalogDownloadTest, AFaultyCountGivesNoEntries)
{
    fake.files["katalog03.txt"] = "V:3\nN:x\nORDNER,,Sport\n";
    int code = 0;
    // One unreadable count discards the whole catalogue, including the folder line that is correct
    // in itself.
    EXPECT_TRUE(download(code).empty());
    EXPECT_EQ(code, faulty);
}

TEST_F(CloudCatalogDownloadTest, AFaultyLineStillGivesItsEntryAndCode120)
{
    fake.files["katalog03.txt"] = "V:3\nN:2\nORDNER,,Sport\nKALENDER,,c0ffee0123456789,../../etc/passwd.ics\n";
    int code = 0;
    const std::vector<CloudCatalogEntry> entries = download(code);
    // Unlike a faulty count, a faulty line costs only itself: both entries arrive, and the code
    // reports the fault for the catalogue as a whole.
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[1].kind, CLOUD_UNRECOGNISED_KIND);
    EXPECT_EQ(code, faulty);
}

TEST_F(CloudCatalogDownloadTest, FilesAreDownloadedFromTheirFolderAndRefusedWhenTheyLeaveIt)
{
    fake.files["Sport/Bundesliga.ics"] = "BEGIN:VCALENDAR\r\n";
    cloudListLevel = 2;
    cloudCurrentFolder = "Sport";
    int code = 0;
    bool shown = false;
    EXPECT_EQ(downloadCloudFileStr("Bundesliga.ics", code, shown), "BEGIN:VCALENDAR\r\n");
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(std::filesystem::exists(cloudLocalCopyPath("Sport/Bundesliga.ics")));
    // The fake does hold status.txt, so the empty result for the first name comes from refusing
    // the path and not from a file that cannot be found.
    for (const char* name : {"../status.txt", "x/../../a.ics", ".."}) {
        SCOPED_TRACE(name);
        code = 0;
        EXPECT_EQ(downloadCloudFileStr(name, code, shown), "");
        EXPECT_EQ(code, faulty);
        EXPECT_FALSE(shown);
    }
    // Folder and file still exist; the level alone leads to 48.
    cloudListLevel = 7;
    code = 0;
    EXPECT_EQ(downloadCloudFileStr("Bundesliga.ics", code, shown), "");
    EXPECT_EQ(code, 48);
}

}  // namespace
