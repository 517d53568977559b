/*
 * Checks how time zone errors found in an import are reported: shortened entries in a message box,
 * full entries in a log file, and an answer that decides whether the import goes on. The tests
 * build the entries themselves and mostly answer the boxes through a scripted presenter, whose
 * answers must be queued before the dialog is called. Logs land in the folder "Protokolle" beside
 * the settings file, which the fixture places in a temporary folder. One test uses the real dialog
 * instead and saves a picture of it.
 */
#include "dialogs/DialogCtrlIds.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/MsgBoxDialogPresenter.h"
#include "dialogs/MsgWithYesNoAndCheckBoxDialog.h"
#include "dialogs/ScreenSnapshot.h"
#include "fileformats/IcalZoneErrors.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"
#include "IcalTestSupport.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Entries numbered from 1, so a test can tell which of them a box or a log contains. Each has a
// heading, then the details mark, then the details that belong in the log only.
std::vector<std::string> zoneErrorEntries(int i_count)
{
    std::vector<std::string> entries;
    for (int i = 1; i <= i_count; ++i) {
        entries.push_back("Zeitzone \"Mars/Olympus\" in Event: Mo, 15.07.24 10:00: Termin " + std::to_string(i) +
                          " am See" + std::string(icalZoneDetailsMark) +
                          "\nDTSTART;TZID=Mars/Olympus:20240715T100000   UNBEKANNTE ZEITZONE \"Mars/Olympus\": Zeit "
                          "wurde NICHT in die lokale Zeitzone umgewandelt!\n");
    }
    return entries;
}

// A missing folder counts as empty. Without the check directory_iterator would throw, and a
// missing folder is just what a cancelled import leaves behind.
std::vector<fs::path> filesIn(const fs::path& i_folder)
{
    std::vector<fs::path> files;
    if (fs::exists(i_folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(i_folder))
            files.push_back(entry.path());
    return files;
}

// Read in binary mode so that line ends arrive as they were written; the check for a missing
// carriage return depends on it.
std::string bytesOf(const fs::path& i_path)
{
    std::ifstream in(i_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class IcalZoneErrors : public ::testing::Test {
protected:
    // `dir` is a member and exists before this body runs.
    IcalZoneErrors() { settingsFilePathStr = (dir / "Zandrel.ini").string(); }

    IcalTestState state;
    ScopedTempDir dir;
};

TEST_F(IcalZoneErrors, ShortEntriesEndAtTheDetailsOrAt120Characters)
{
    const std::string details(icalZoneDetailsMark);
    const struct {
        std::string entry;
        std::string shown;
    } cases[] = {
        {std::string(200, 'a'), std::string(118, 'a') + ".."},
        {std::string(120, 'a'), std::string(120, 'a')},
        {"Kurz" + details + "DTSTART", "Ku.."},
        {"ab" + details, "ab"},
        {std::string(119, 'a') + details, std::string(117, 'a') + ".."},
        {std::string(130, 'a') + details, std::string(118, 'a') + ".."},
        // A stand-in ("\x81C582\x81" is "ł") is never cut in half.
        {std::string(117, 'a') + "\x81" "C582\x81" + std::string(10, 'b'), std::string(117, 'a') + ".."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortenZoneErrorEntry(c.entry), c.shown) << c.entry;
}

TEST_F(IcalZoneErrors, OneAndNineEntriesCancelAndContinue)
{
    ScriptedMsgBoxPresenter presenter;
    // Yes is the button that cancels the import and gives false; No goes on and gives true.
    presenter.queueAnswer(IDYES_MBRESULT);
    EXPECT_FALSE(showIcalZoneErrorDialog("Titel", "Einleitung\n", zoneErrorEntries(1), ""));
    ASSERT_EQ(presenter.shown().size(), 1U);
    const platform::MsgBoxDesc& one = presenter.shown()[0];
    // The heading ends in "am See", and the dots take the place of its last two letters.
    EXPECT_NE(one.text.find(": Termin 1 am S..\n"), std::string::npos) << one.text;
    EXPECT_NE(one.text.find("Die Start-Uhrzeit und/oder Ende-Uhrzeit mit Zeitzonen-Fehler wurde"), std::string::npos);
    EXPECT_EQ(one.text.find("UNBEKANNTE ZEITZONE"), std::string::npos) << "the details go to the log only";
    EXPECT_EQ(one.buttons.at(0).text, "  Import abbrechen (EMPFOHLEN)  ");
    EXPECT_TRUE(filesIn(dir / "Protokolle").empty()) << "a cancel writes no log";

    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_TRUE(showIcalZoneErrorDialog("Titel", "Einleitung f\xfcr M\xfcnchen in /home/z\x81" "C582\x81\n",
                                        zoneErrorEntries(9), "/home/z\x81" "C582\x81"));
    const std::string& nine = presenter.shown().at(1).text;
    // Of nine entries the box lists eight and announces the ninth as one more to follow. The log
    // further down must hold the ninth too.
    EXPECT_NE(nine.find("Termin 8"), std::string::npos);
    EXPECT_EQ(nine.find("Termin 9"), std::string::npos);
    EXPECT_NE(nine.find("1 weiteres Events mit Zeitzonen-Fehler folgt"), std::string::npos);
    EXPECT_NE(nine.find("Die Start-Uhrzeiten und/oder Ende-Uhrzeiten mit Zeitzonen-Fehlern wurden"),
              std::string::npos);

    const std::vector<fs::path> logs = filesIn(dir / "Protokolle");
    // Two reports were shown but only one log exists, since the first was cancelled.
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_TRUE(logs[0].filename().string().ends_with("-Fehler-bei-ICAL-Import.txt"));
    EXPECT_NE(nine.find(logs[0].string()), std::string::npos) << "the box names the log";
    const std::string log = bytesOf(logs[0]);
    // UTF-8 with line feeds, for an editor on Linux.
    EXPECT_TRUE(log.starts_with("Einleitung für München in /home/zł\n")) << log.substr(0, 60);
    EXPECT_TRUE(isWellFormedUtf8(log));
    EXPECT_NE(log.find("Termin 9"), std::string::npos);
    EXPECT_NE(log.find("UNBEKANNTE ZEITZONE"), std::string::npos);
    EXPECT_EQ(log.find('\r'), std::string::npos);
    EXPECT_EQ(log.find("Wir empfehlen"), std::string::npos);
}

// The log gives the events' subjects as the screen shows them and the imported file's path with
// its own bytes: a subject typed with a stand-in's form in it ("\x81FF\x81", or the path's own
// text) is no path name.
TEST_F(IcalZoneErrors, TheLogWritesSubjectsAsTypedAndThePathWithItsOwnBytes)
{
    const std::string importPath = fromFsPath("/home/\xff-\xc2\x81/termine.ics");
    const struct {
        std::string subject;
        std::string logged;
    } cases[] = {
        {"\x81" "FF\x81", "\xc2\x81" "FF\xc2\x81"},
        {"\x81" "C281\x81", "\xc2\x81" "C281\xc2\x81"},
        {"z\x81" "C582\x81 M\xe4rz", "z\xc5\x82 M\xc3\xa4rz"},
        {importPath, "/home/\xc2\x81" "FF\xc2\x81-\xc2\x81" "C281\xc2\x81/termine.ics"},
    };
    std::vector<std::string> entries;
    for (const auto& c : cases)
        entries.push_back("Zeitzone \"Mars/Olympus\" in Event: Mo, 15.07.24 10:00: " + c.subject +
                          std::string(icalZoneDetailsMark) + "\n");
    ScriptedMsgBoxPresenter presenter;
    presenter.queueAnswer(IDNO_MBRESULT);
    // The same path text occurs in the introduction and in a subject, but only the introduction
    // may get the raw bytes back.
    EXPECT_TRUE(showIcalZoneErrorDialog("Titel", "Fehler beim Import der ICAL-Datei \"" + importPath + "\"!\n", entries,
                                        importPath));
    const std::vector<fs::path> logs = filesIn(dir / "Protokolle");
    ASSERT_EQ(logs.size(), 1U);
    const std::string log = bytesOf(logs[0]);
    EXPECT_TRUE(log.starts_with("Fehler beim Import der ICAL-Datei \"/home/\xff-\xc2\x81/termine.ics\"!\n")) << log;
    // The leading ": " and the trailing mark pin the whole subject, so extra characters at either
    // end would be noticed.
    for (const auto& c : cases)
        EXPECT_NE(log.find(": " + c.logged + std::string(icalZoneDetailsMark)), std::string::npos) << c.logged;
}

TEST_F(IcalZoneErrors, AFailedLogWriteIsSaid)
{
    // A plain file takes the name of the log folder, so the folder cannot be created and the log
    // cannot be written.
    writeBytes(dir / "Protokolle", "eine Datei, wo der Ordner hin soll");
    ScriptedMsgBoxPresenter presenter;
    presenter.queueAnswer(IDNO_MBRESULT);
    // The import still goes on: the user chose to continue, and the failed log only adds a second
    // box.
    EXPECT_TRUE(showIcalZoneErrorDialog("Titel", "Einleitung\n", zoneErrorEntries(2), ""));
    ASSERT_EQ(presenter.shown().size(), 2U);
    EXPECT_NE(presenter.shown()[1].text.find("Fehler-Logdatei"), std::string::npos);
}

// The report of both kinds: the first box is shown even when the user cancels it, and both must
// let the import go on.
TEST_F(IcalZoneErrors, TheFileReportShowsBothKinds)
{
    writeBytes(dir / "a.ics", "");
    const IcalFile file((dir / "a.ics").string(), IN_FDIR, false);
    // The lists are filled by hand instead of by reading, so an empty calendar file is enough
    // here.
    icalUnsupportedZoneEvents = zoneErrorEntries(1);
    icalUndefinedZoneEvents = zoneErrorEntries(3);
    ScriptedMsgBoxPresenter presenter;
    presenter.queueAnswer(IDYES_MBRESULT);
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_FALSE(file.showZoneErrors());
    ASSERT_EQ(presenter.shown().size(), 2U);
    // One entry gives a title in the singular, three give the plural.
    EXPECT_EQ(presenter.shown()[0].title, "Nicht unterstützte Zeitzonen-Angabe in Import-Event"_w1252);
    EXPECT_EQ(presenter.shown()[1].title, "Nicht definierte Zeitzonen-Angaben in Import-Events");
    EXPECT_NE(presenter.shown()[1].text.find("a.ics"), std::string::npos);
}

TEST_F(IcalZoneErrors, RenderOfTheReport)
{
    ScreenSnapshot screen;
    ScreenSnapshot::describe(1920, 1080, 96, false);
    MsgBoxDialogPresenter presenter;
    // Installs the real presenter for this test, so that an actual dialog opens.
    const platform::ScopedMsgBoxPresenter installed(presenter);
    // Must be registered before the call below, which returns only once the dialog is answered.
    // The handler saves the picture and then clicks the first button, the cancelling one, hence
    // the expected false.
    whenShown<MsgWithYesNoAndCheckBoxDialog>([](MsgWithYesNoAndCheckBoxDialog& io_dialog) {
        saveRender(io_dialog, "IcalZoneErrorDialog");
        static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON1_CTRLID))->click();
    });
    EXPECT_FALSE(showIcalZoneErrorDialog("Nicht definierte Zeitzonen-Angaben in Import-Events",
                                         "Fehler beim Import der folgenden ICAL-Datei:\n/home/anna/termine.ics\n\n",
                                         zoneErrorEntries(9), "/home/anna/termine.ics"));
}

}  // namespace
