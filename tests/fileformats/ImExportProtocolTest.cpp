/*
 * Checks the protocol file written after an export and the message box that goes with it. A helper
 * places a list of notices in the global store and calls the report, which writes the file, shows
 * the box and empties the list again. File names are built from the clock, so a fixed time makes
 * them predictable, and a second report meets the name of the first unless the folder is removed.
 * The header builder is also tested alone, for import as well as export.
 */
#include "fileformats/ImExportProtocol.h"

#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "fileformats/EventFile.h"
#include "fileformats/ExportReports.h"
#include "fileformats/ImportNotices.h"
#include "foundation/FileSystemNames.h"
#include "foundation/TextFiles.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The settings file lies in a temporary folder, the protocols beside it; the clock stands still.
class ProtocolFiles : public ::testing::Test {
protected:
    ProtocolFiles()
    {
        // `paths` was initialised before this body, while both globals still had their earlier
        // values.
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
        evDataFileFullPathStr = "/daten/Termine.qzv";
    }

    std::filesystem::path protocolDir() const { return dir / "ImportExportProtocols"; }

    // Reports i_count notices, listed as the export collects them, for the export to i_path.
    void report(int i_count, const std::string& i_path)
    {
        ImportNoticeList list;
        // The protocol text takes every notice, the dialog text only those up to the limit. With a
        // limit of 3 and 5 notices, the file gets 5 and the box 3.
        for (int i = 1; i <= i_count; ++i) {
            const std::string line = "Event " + std::to_string(i) + "\n\n";
            list.protocolText += line;
            if (i <= importNoticeListLimit)
                list.dialogText += line;
        }
        // The full number, not the number listed in the dialog text.
        list.count = i_count;
        // Replaces whatever the global list held, so notices from an earlier report cannot mix in.
        getImportNotices(ImportNoticeKind::exportNotice) = list;
        reportReminderUnitChanges(i_path);
    }

    ScopedTempDir dir;
    // Gives the file name prefix 2026-03-05-09-07-03. The clock is declared before the object that
    // installs it, and so outlives it.
    FakeClock clock{2026, 3, 5, 9, 7, 3};
    platform::ScopedClock installedClock{clock};
    RestoreOnExit<std::string, std::string, int> paths{settingsFilePathStr, evDataFileFullPathStr,
                                                      importNoticeListLimit};
    ScriptedMsgBoxPresenter boxes;
};

TEST_F(ProtocolFiles, TheHeaderNamesBothFilesAndTheMomentAboveADashRow)
{
    std::string text;
    // The row has 61 dashes, as many as the second line has characters; the first line has only
    // 51.
    buildImExportProtocolText(text, "/export/Kalender.ics", true);
    EXPECT_EQ(text, "Protokoll zum Export der Datei \"/daten/Termine.qzv\"\n"
                    "in die Datei \"/export/Kalender.ics\" am 05.03.2026 um 09:07:03\n" +
                        std::string(61, '-') + "\n\n");
    // The same string is passed again with the first header still in it. The new text must start
    // at position 0, so the builder replaces the content and does not append.
    buildImExportProtocolText(text, "/import/Ferien.ics", false);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Protokoll zum Import der Datei \"/import/Ferien.ics\"");
    EXPECT_NE(text.find("in die Datei \"/daten/Termine.qzv\" am 05.03.2026 um 09:07:03\n"), std::string::npos);
}

TEST_F(ProtocolFiles, TheProtocolHoldsTheFullListAndTheBoxNamesIt)
{
    // Two notices give a height of 535 and three give 590, so one more notice adds 55. Five stay
    // at 590 because the limit is 3.
    struct Case {
        int count;
        int boxHeight;
    };
    importNoticeListLimit = 3;
    // Above the limit the box is no higher than for exactly the limit.
    for (const Case c : {Case{2, 535}, Case{3, 590}, Case{5, 590}}) {
        SCOPED_TRACE(c.count);
        // The clock stands still, so a file left from the previous round would push this one to a
        // name ending in "-2".
        std::filesystem::remove_all(protocolDir());
        report(c.count, "/export/Kalender.ics");
        const std::string name = "2026-03-05-09-07-03-exportProtocol.txt";
        const std::string protocol = readFileToStr(fromFsPath(protocolDir() / name));
        EXPECT_NE(protocol.find("Event " + std::to_string(c.count) + "\n"), std::string::npos);
        // The hints about a shortened list belong to the box; the protocol is complete and must
        // not carry them.
        EXPECT_EQ(protocol.find("Die Liste oben"), std::string::npos);
        EXPECT_EQ(protocol.find("Es folgen weitere"), std::string::npos);
        EXPECT_EQ(protocol.rfind("Protokoll zum Export der Datei", 0), 0u);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_NE(box.text.find("\"" + name + "\""), std::string::npos);
        // The box lists the notices up to the limit.
        EXPECT_EQ(box.text.find("Event " + std::to_string(c.count) + "\n") != std::string::npos, c.count <= 3);
        EXPECT_EQ(box.height, c.boxHeight);
        // Reporting empties the list, so the same notices are not reported twice.
        EXPECT_EQ(getImportNotices(ImportNoticeKind::exportNotice).count, 0);
    }
}

// The protocol is a text file for the user: UTF-8 with line feeds.
TEST_F(ProtocolFiles, TheProtocolIsUtf8WithLineFeeds)
{
    evDataFileFullPathStr = "/daten/M\xe4rz.qzv";
    // The literal is split because a hex escape takes every hex digit after it: "\xdcb" would read
    // the "b" of "bung" as part of the number.
    report(1, "/export/\xdc" "bung.ics");
    const std::string bytes = readFileBytes(protocolDir() / "2026-03-05-09-07-03-exportProtocol.txt");
    EXPECT_EQ(bytes.rfind("Protokoll zum Export der Datei \"/daten/M\xc3\xa4rz.qzv\"\nin die Datei \"/export/\xc3\x9c" "bung.ics\"",
                          0),
              0U)
        << bytes;
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.find("Event 1\n\n"), std::string::npos);

    // A path with characters Windows-1252 lacks is named with them.
    std::filesystem::remove_all(protocolDir());
    // "ł" and the emoji have no place in Windows-1252, so the path is passed in the converted form
    // and must come out as its original UTF-8 bytes.
    report(1, fromFsPath("/export/z\xc5\x82-home/\xf0\x9f\x98\x80.ics"));
    EXPECT_NE(readFileBytes(protocolDir() / "2026-03-05-09-07-03-exportProtocol.txt")
                  .find("in die Datei \"/export/z\xc5\x82-home/\xf0\x9f\x98\x80.ics\""),
              std::string::npos);
}

// The protocol gives the events' texts as the screen shows them and the paths of its header with
// their own bytes: a subject typed with a stand-in's form in it ("\x81FF\x81", or a path's own
// text) is no path name.
TEST_F(ProtocolFiles, SubjectsAreWrittenAsTypedAndPathsWithTheirOwnBytes)
{
    evDataFileFullPathStr = fromFsPath("/daten/\xff-\xc2\x81.qzv");
    const std::string exportPath = fromFsPath("/export/z\xc5\x82-\xff.ics");
    // The last subject is the calendar path itself. In the header that text must give the raw
    // bytes, in the list the typed characters, so the two cannot be converted by one replacement
    // over the whole file.
    const struct {
        std::string subject;
        std::string written;
    } cases[] = {
        {"\x81" "FF\x81", "\xc2\x81" "FF\xc2\x81"},
        {"\x81" "C281\x81", "\xc2\x81" "C281\xc2\x81"},
        {"z\x81" "C582\x81 M\xe4rz", "z\xc5\x82 M\xc3\xa4rz"},
        {evDataFileFullPathStr, "/daten/\xc2\x81" "FF\xc2\x81-\xc2\x81" "C281\xc2\x81.qzv"},
    };
    // Built by hand rather than with report(), which can only produce numbered texts.
    ImportNoticeList list;
    for (const auto& c : cases)
        list.protocolText += "Termin: " + c.subject + "\n\n";
    list.dialogText = list.protocolText;
    list.count = static_cast<int>(std::size(cases));
    getImportNotices(ImportNoticeKind::exportNotice) = list;
    reportReminderUnitChanges(exportPath);
    const std::string bytes = readFileBytes(protocolDir() / "2026-03-05-09-07-03-exportProtocol.txt");
    // Compares from position 0 and stops before the date, since only the two paths matter here.
    EXPECT_EQ(bytes.rfind("Protokoll zum Export der Datei \"/daten/\xff-\xc2\x81.qzv\"\n"
                          "in die Datei \"/export/z\xc5\x82-\xff.ics\" am ",
                          0),
              0U)
        << bytes;
    for (const auto& c : cases)
        EXPECT_NE(bytes.find("Termin: " + c.written + "\n"), std::string::npos) << c.written;
}

TEST_F(ProtocolFiles, TwoReportsInOneSecondKeepTwoFiles)
{
    // Both reports fall in the same second and so want the same name; the later one gets "-2" and
    // the earlier file keeps its content.
    report(1, "/export/a.ics");
    report(1, "/export/b.ics");
    EXPECT_NE(readFileToStr(fromFsPath(protocolDir() / "2026-03-05-09-07-03-exportProtocol.txt")).find("a.ics"),
              std::string::npos);
    EXPECT_NE(readFileToStr(fromFsPath(protocolDir() / "2026-03-05-09-07-03-exportProtocol-2.txt")).find("b.ics"),
              std::string::npos);
    // The box must name the file that was really written, not the name first tried.
    EXPECT_NE(boxes.shown().back().text.find("exportProtocol-2.txt"), std::string::npos);
}

TEST_F(ProtocolFiles, AProtocolThatCannotBeWrittenIsSaidSo)
{
    // A file stands where the folder belongs.
    std::ofstream(protocolDir()) << "x";
    report(1, "/export/a.ics");
    // With no file to point to, the box may show neither a file name nor the placeholder that
    // would otherwise be replaced by one.
    const std::string& text = boxes.shown().back().text;
    EXPECT_NE(text.find("konnte nicht in eine Protokolldatei"), std::string::npos);
    EXPECT_EQ(text.find("exportProtocol"), std::string::npos);
    EXPECT_EQ(text.find(protocolFilePlaceHolderStr), std::string::npos);
}

TEST_F(ProtocolFiles, NothingToReportShowsNothing)
{
    // With a count of 0 not even the folder is created.
    report(0, "/export/a.ics");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(protocolDir()));
}

}  // namespace
