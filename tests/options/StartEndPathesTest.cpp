/*
 * Drives the start page of the options sheet through its controls and checks what ends up in
 * CfgVars, in the recorded message boxes and on disk. The fixture puts one calendar file into the
 * user's home and gives the settings known values; a test then acts on the page from a callback
 * while the sheet is open. Most tests go through the fixture's helpers, whereas the autostart test
 * installs the dialog runner and opens the sheet through showOptionsDialog. Settings are compared
 * after the sheet has closed, because OK is what stores them.
 */
#include "OptionsFixture.h"

#include "common/ForeignPathNames.h"
#include "common/ScopedEnv.h"
#include "common/ScriptedFileChooser.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "options/OptStartEndPathes.h"
#include "system/AutoStartEntry.h"

#include <QLineEdit>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Page = OptStartEndPathes;

// The process's working folder, for the relative path's sake, put back afterwards.
class ScopedCurrentDir {
public:
    // The folder to return to is already saved here, since member initializers run before the
    // constructor body.
    explicit ScopedCurrentDir(const fs::path& i_dir) { fs::current_path(i_dir); }
    ~ScopedCurrentDir() { fs::current_path(saved); }
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    const fs::path saved = fs::current_path();
};

class StartEndPathesTest : public OptionsFixture {
protected:
    // The stored path differs from the file created here, so a test can tell an untouched setting
    // from a newly stored one. Mode 0 leaves the path field disabled at first.
    StartEndPathesTest()
    {
        fs::create_directories(calendarFolder);
        std::ofstream(calendarFolder / "Kalender.qzv") << "{}";
        CfgVars::evDataFileSearchMode = 0;
        CfgVars::evDataFileFixFullPath = "/alt/Kalender.qzv";
        CfgVars::doAutoStart = false;
    }

    // Runs the sheet on the start page; i_act acts on it, then OK is clicked. Whether the sheet
    // stayed open after OK.
    bool okStaysOpenAfter(const std::function<void(Page&)>& i_act)
    {
        return okStaysOpenOn<Page>(i_act);
    }

    // The temporary stream is closed at the end of its statement, so the marker file is complete
    // before the call that follows.
    void markPortable() const
    {
        std::ofstream(user.programFolder() / "removableMediaInstallation.txt") << "x";
        isExecDirOnRemovableMedia(true);
    }

    // Initialized after the base fixture and before this class's constructor body, which already
    // creates the folder.
    const fs::path calendarFolder = user.home() / "kalender";
};

// Mode 3 names an existing calendar file: otherwise a message says so and the path is not
// stored; the sheet closes with the page's other settings.
TEST_F(StartEndPathesTest, FixedPathModeIsCheckedOnOk)
{
    const std::string file = (calendarFolder / "Kalender.qzv").string();
    // The relative case below resolves against this folder, and its expected result is the
    // absolute path without the "..".
    const ScopedCurrentDir inHome(user.home());
    struct Case {
        int mode;
        std::string typed;
        bool refused;
        std::string stored;
        const char* reason;
    };
    // A folder and /dev/null exist but are refused like a missing file, so existence alone is not
    // enough. In mode 2 the typed text is neither checked nor stored: "irgendwas" brings no
    // message and the old path stays.
    for (const Case& c : {Case{3, "", true, "", "keine Datei daf\xfcr ausgew\xe4hlt!"},
                          Case{3, (calendarFolder / "fehlt.qzv").string(), true, "", "existiert nicht!"},
                          Case{3, calendarFolder.string(), true, "", "existiert nicht!"},
                          Case{3, "/dev/null", true, "", "existiert nicht!"},
                          Case{3, file, false, file, nullptr},
                          Case{3, "kalender/../kalender/Kalender.qzv", false, file, nullptr},
                          Case{2, "irgendwas", false, "/alt/Kalender.qzv", nullptr}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " \"" + c.typed + "\"");
        // Earlier rounds change these settings, so each round sets them again; the tray box must
        // start unticked for its click to turn it on.
        CfgVars::evDataFileSearchMode = 0;
        CfgVars::evDataFileFixFullPath = "/alt/Kalender.qzv";
        CfgVars::doRedirectCloseButtonToSysTray = false;
        // The recorded boxes pile up over the rounds, so only the difference counts.
        const std::size_t shownBefore = boxes.shown().size();
        const bool stayed = okStaysOpenAfter([&](Page& io_page) {
            click(io_page, Page::firstSearchModeId + c.mode);
            click(io_page, Page::closeToTrayId);
            typeInto(io_page, Page::fixedPathId, c.typed);
        });
        EXPECT_FALSE(stayed) << "a refused path closes the sheet as well";
        // The mode is stored even when the path is refused, which leaves mode 3 together with the
        // old path.
        EXPECT_EQ(CfgVars::evDataFileSearchMode, c.mode);
        EXPECT_TRUE(CfgVars::doRedirectCloseButtonToSysTray);
        if (c.refused) {
            ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
            const platform::MsgBoxDesc& box = boxes.shown().back();
            EXPECT_EQ(box.title, "Eingabefehler");
            EXPECT_NE(box.text.find(c.reason), std::string::npos) << box.text;
            // The literal is split after \xf6 because the letters "ff" would otherwise be read as
            // more hex digits of the escape.
            EXPECT_TRUE(box.text.ends_with(
                "\n\nBitte \xf6"
                "ffnen Sie den Optionen-Dialog erneut und w\xe4hlten Sie im Tab \"Starten, Beenden und Pfade\" unter "
                "\"immer folgende verwenden\" entweder eine existierende Kalenderdatei aus oder legen Sie eine andere "
                "Start-Option fest."))
                << box.text;
            EXPECT_EQ(CfgVars::evDataFileFixFullPath, "/alt/Kalender.qzv") << "the path is not stored";
            continue;
        }
        EXPECT_EQ(boxes.shown().size(), shownBefore);
        EXPECT_EQ(CfgVars::evDataFileFixFullPath, c.stored);
    }
}

TEST_F(StartEndPathesTest, PathFieldIsOnlyForTheFourthModeAndKeepsItsTextAcrossPages)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        Page& page = pageOf<Page>(io_sheet);
        EXPECT_FALSE(page.ctrl(Page::fixedPathId)->isEnabled());
        // The radio buttons have consecutive ids, so the first id plus the mode gives the button;
        // modes 0 to 2 disable the field and 3 enables it.
        for (int mode = 0; mode < 4; ++mode) {
            click(page, Page::firstSearchModeId + mode);
            EXPECT_EQ(page.ctrl(Page::fixedPathId)->isEnabled(), mode == 3) << mode;
        }
        typeInto(page, Page::fixedPathId, "/getippt.qzv");
        ASSERT_TRUE(io_sheet.showPageOfIndex(5));
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        EXPECT_EQ(page.getCtrlText(Page::fixedPathId), "/getippt.qzv");
        // Cancel keeps the typed path, which names no existing file, from being checked as it
        // would be on OK.
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

TEST_F(StartEndPathesTest, BrowseTakesAnExistingFileIntoTheField)
{
    ScriptedFileChooser chooser;
    const std::string file = (calendarFolder / "Kalender.qzv").string();
    CfgVars::lastOpenNewEvDataFilePath = (calendarFolder / "alt.qzv").string();
    // Each click on the browse button takes the next answer in this order: cancelled, a missing
    // file, an existing one.
    chooser.queueAnswer(std::nullopt);
    chooser.queueAnswer(calendarFolder / "fehlt.qzv");
    chooser.queueAnswer(fs::path(file));
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        Page& page = pageOf<Page>(io_sheet);
        click(page, Page::fixedPathModeId);
        typeInto(page, Page::fixedPathId, "/vorher.qzv");
        click(page, Page::browseId);
        click(page, Page::browseId);
        EXPECT_EQ(page.getCtrlText(Page::fixedPathId), "/vorher.qzv") << "cancelled or missing: unchanged";
        click(page, Page::browseId);
        EXPECT_EQ(page.getCtrlText(Page::fixedPathId), file);
        click(io_sheet, ui::IDOK_DLGRESULT);
    });
    ASSERT_EQ(chooser.fileRequests.size(), 3U);
    // Browsing starts in the folder of the last opened file, not in that of the field's text.
    // Appending "" gives the expected path a trailing separator, which counts when paths are
    // compared.
    EXPECT_EQ(chooser.fileRequests[0].initialPath, calendarFolder / "");
    EXPECT_EQ(CfgVars::evDataFileFixFullPath, file);
    EXPECT_EQ(CfgVars::evDataFileSearchMode, 3);
}

// A chosen file whose name has characters Windows-1252 lacks is kept: the field shows its name as
// it is, and OK stores the text that names the very file.
TEST_F(StartEndPathesTest, BrowseKeepsAFileNamedWithCharactersWindows1252Lacks)
{
    ScriptedFileChooser chooser;
    for (const std::string_view name : foreignPathNames) {
        const fs::path folder = calendarFolder / name;
        fs::create_directories(folder);
        // Folder and file both carry the name, so the characters have to survive in either part of
        // the path.
        const fs::path file = folder / (std::string(name) + ".qzv");
        std::ofstream(file) << "{}";
        chooser.queueAnswer(file);
        const bool stayed = okStaysOpenAfter([&](Page& io_page) {
            click(io_page, Page::fixedPathModeId);
            click(io_page, Page::browseId);
            EXPECT_EQ(static_cast<QLineEdit*>(io_page.ctrl(Page::fixedPathId))->text().toStdString(), file.string());
        });
        EXPECT_FALSE(stayed);
        // The setting is turned back into a path before comparing, as its text need not be spelled
        // like the file name.
        EXPECT_EQ(toFsPath(CfgVars::evDataFileFixFullPath), file);
        EXPECT_EQ(CfgVars::evDataFileSearchMode, 3);
    }
    // A refused path closes the sheet too, so only the absence of messages shows that every file
    // was accepted.
    EXPECT_TRUE(boxes.shown().empty());
}

// Ticking the autostart box and OK gives the desktop its entry with "-auto"; unticking removes it.
TEST_F(StartEndPathesTest, AutoStartBoxWritesTheEntryAfterOk)
{
    installOptionsDialog();
    const fs::path entry = user.home() / ".config" / "autostart" / "zandrel.desktop";
    // The second round builds on the first: the box starts unticked, one click turns it on, and
    // the next sheet opens with it ticked for the click that removes the entry.
    for (const bool on : {true, false}) {
        whenShown<OptionsDialog>([&](OptionsDialog& io_sheet) {
            Page& page = pageOf<Page>(io_sheet);
            EXPECT_EQ(page.isCtrlChecked(Page::autoStartId), !on);
            click(page, Page::autoStartId);
            EXPECT_TRUE(optionsTouched);
            click(io_sheet, ui::IDOK_DLGRESULT);
        });
        showOptionsDialog(Page::pageIndex);
        EXPECT_EQ(CfgVars::doAutoStart, on);
        EXPECT_EQ(fs::exists(entry), on);
        if (on) {
            std::ifstream file(entry);
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            // The newline in the search text requires the option to stand at the end of its line.
            EXPECT_NE(text.find(" -auto\n"), std::string::npos) << text;
        }
    }
    setOptionsDialogRunner({});
}

// Started from a removable medium the box says why it is off and OK leaves doAutoStart alone.
TEST_F(StartEndPathesTest, RemovableMediumKeepsTheAutoStartSetting)
{
    markPortable();
    // Until the test ends HOME names a place where no files can be created.
    const ScopedEnv otherHome("HOME", "/proc");
    // The setting is on while the box shows unticked, so an OK that copied the box would turn it
    // off and fail the last check.
    CfgVars::doAutoStart = true;
    okStaysOpenAfter([&](Page& io_page) {
        EXPECT_NE(io_page.getCtrlText(Page::autoStartId).find("\n(nicht verf\xfc" "gbar bei Start von Wechsel-Medium aus)"),
                  std::string::npos);
        EXPECT_FALSE(io_page.ctrl(Page::autoStartId)->isEnabled());
        EXPECT_FALSE(io_page.isCtrlChecked(Page::autoStartId)) << "not loaded";
    });
    EXPECT_TRUE(CfgVars::doAutoStart);
}

}  // namespace
