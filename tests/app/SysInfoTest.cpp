/*
 * Checks the system information report at three stages: gathering a snapshot from settings, paths
 * and desktop entries, drawing it onto a surface, and writing it to a file. The tests of text and
 * layout feed a fixed snapshot, so nothing of the computer enters; the tests of gathering run
 * inside temporary user folders. Line height and line count are globals, hence the restoring
 * guards ahead of the drawing.
 */
#include "common/FileBytes.h"
#include "common/RecordingSurface.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedEnv.h"
#include "common/ScopedNoPermissionOverride.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "app/CommandLine.h"
#include "fileformats/JsonFile.h"
#include "foundation/MessageBoxes.h"
#include "render/QtSurface.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsStoreState.h"
#include "store/CalendarFilePaths.h"
#include "system/AutoStartEntry.h"
#include "system/FileTypeRegistration.h"
#include "app/SysInfo.h"
#include "views/PaintPassState.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fixed facts, as a snapshot holds them.
SysInfoSnapshot fixedFacts()
{
    SysInfoSnapshot facts;
    facts.programName = "Zandrel";
    facts.programVersion = "1.7.6.5";
    facts.numNormEvents = 120;
    facts.numSeriesEvents = 7;
    facts.progStartCount = 42;
    facts.pathLines = {{"PATH VARIABLES:", "", false}, {"iniFilePathStr", "/home/u/.config/zandrel/zandrel.ini"}};
    facts.registryLines = {{"REGISTRY-ENTRIES:", "", false}, {"qzvFileCheckDiagStr", "isQzvFileLinked=true"}};
    // Label and value are kept apart here and joined when drawn: the second entry becomes
    // "Kernel-Version = 6.1.0", which the drawing test searches for.
    facts.systemLines = {{"SYSTEMS-INFOS:", "", false}, {"Kernel-Version", "6.1.0"}, {"Prozessor-Architektur: x64 (64 Bit)", "", false}};
    // Finished strings: the "< 1 ms" and the dot in 1.7 are made by takeSysInfoSnapshot, not by
    // the drawing.
    facts.timingLines = {"loadCfgTimeMs  = 12 ms", "saveCfgTimeMs  < 1 ms"};
    facts.jsonLines = {"jsonProgName = Zandrel", "jsonDataFmtVersDataFile = 1.7"};
    facts.localZoneLines = {"timeZoneLocalStr:  BEGIN:VTIMEZONE", "timeZoneLocalStr:  END:VTIMEZONE"};
    facts.homeZoneLines = {"timeZoneHomeStr: BEGIN:VTIMEZONE", "timeZoneHomeStr: END:VTIMEZONE"};
    facts.areBothZonesSame = true;
    return facts;
}

TEST(SysInfo, FileTextMatchesTheGoldenFile)
{
    const RestoreOnExit<int, int> state{sysInfoLineHeight, reportLineCount};
    sysInfoLineHeight = 20;
    // The creation time is passed in as text instead of being read from a clock, so a rerun gives
    // the same bytes.
    const std::string text = SysInfo(fixedFacts()).buildReportFileText("15.12.2026, 10:30", 24);
    const std::string golden = readFileBytes(fs::path(ZANDREL_TEST_DATA_DIR) / "system" / "sysinfo-report.txt");
    EXPECT_EQ(text, golden);
}

TEST(SysInfo, DrawnReportStartsWithTheYellowBlock)
{
    const RestoreOnExit<int, int> state{sysInfoLineHeight, reportLineCount};
    // Differs from the 24 passed to the report, so the positions tell which height a line uses:
    // the heading steps by 20, the lines after the event counts by 24.
    sysInfoLineHeight = 20;
    RecordingSurface surface;
    SysInfo(fixedFacts()).writeCompleteSysInfoReport(&surface, 0, "", 24);
    ASSERT_GE(surface.texts.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        // Colours carry red in the lowest byte: 0x00FFFF is red 255 and green 255, hence yellow.
        // The image test reads the same block as QColor(255, 255, 0).
        EXPECT_EQ(surface.texts[i].backColour, 0x00FFFFu);
        EXPECT_EQ(surface.texts[i].textColour, gfx::blackColour);
        EXPECT_EQ(surface.texts[i].y, 20 * (i + 1));
    }
    EXPECT_EQ(surface.texts[0].text, "*****************");
    // The note 1.25 lines below the second asterisk line, then one empty line.
    EXPECT_EQ(surface.texts[3].y, 60 + 25);
    // With a height of 20 the note sits at 85 and the next text at 125, two heights further,
    // because the empty line between them records no text.
    EXPECT_EQ(surface.texts[4].y, 60 + 25 + 40);
    for (const auto& line : surface.texts) {
        EXPECT_EQ(line.x, 15);
        EXPECT_EQ(line.text.find("Bericht erstellt am"), std::string::npos);
    }
    EXPECT_EQ(surface.texts.back().text, "areBothZonesSame: true");
    // The view's line height steps the lines after the event counts.
    const auto kernel = std::ranges::find_if(surface.texts, [](const auto& t) { return t.text == "Kernel-Version = 6.1.0"; });
    ASSERT_NE(kernel, surface.texts.end());
    EXPECT_EQ(std::next(kernel)->y - kernel->y, 24);
    const auto count = std::ranges::find_if(surface.texts, [](const auto& t) { return t.text.starts_with("Anzahl der Berichtszeilen"); });
    ASSERT_NE(count, surface.texts.end());
    // The count line's position plus three lines, in whole lines of 24: a count line at y = 1200
    // would give (1200 + 72) / 24 = 53.
    EXPECT_EQ(reportLineCount, (count->y + 3 * 24) / 24);
}

TEST(SysInfo, SnapshotValuesFollowTheRules)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    const RestoreOnExit<std::string, int> globals{cmdLineEvDataFilePath, jsonDataFmtVersDataFile};
    struct Case {
        std::int64_t loadMs;
        std::int64_t saveMs;
        int formatVersion;
        const char* loadLine;
        const char* saveLine;
        const char* formatLine;
    };
    const std::int64_t oldLoad = loadCfgTimeMs;
    const std::int64_t oldSave = saveCfgTimeMs;
    // Each time is seen once at zero and once above it, since 0 ms has to read "< 1 ms". The
    // format version is split into tens and units: 17 gives 1.7, and 9 gives 0.9 with its leading
    // zero.
    for (const Case& c : {Case{12, 0, 17, "loadCfgTimeMs  = 12 ms", "saveCfgTimeMs  < 1 ms", "jsonDataFmtVersDataFile = 1.7"},
                          Case{0, 3, 9, "loadCfgTimeMs  < 1 ms", "saveCfgTimeMs  = 3 ms", "jsonDataFmtVersDataFile = 0.9"}}) {
        loadCfgTimeMs = c.loadMs;
        saveCfgTimeMs = c.saveMs;
        jsonDataFmtVersDataFile = c.formatVersion;
        cmdLineEvDataFilePath.clear();
        const SysInfoSnapshot facts = takeSysInfoSnapshot();
        EXPECT_NE(std::ranges::find(facts.timingLines, c.loadLine), facts.timingLines.end()) << c.loadLine;
        EXPECT_NE(std::ranges::find(facts.timingLines, c.saveLine), facts.timingLines.end()) << c.saveLine;
        EXPECT_NE(std::ranges::find(facts.jsonLines, c.formatLine), facts.jsonLines.end()) << c.formatLine;
        const auto passed = std::ranges::find_if(facts.pathLines, [](const SysInfoLine& l) { return l.label == "passedFullDataFilePath"; });
        ASSERT_NE(passed, facts.pathLines.end());
        EXPECT_EQ(passed->value, " (empty, when called without argument)");
        // The computer's own zone decides which half applies: zones that differ must come with
        // lines for the local one, equal zones may leave them empty.
        EXPECT_TRUE(facts.areBothZonesSame || !facts.localZoneLines.empty());
    }
    loadCfgTimeMs = oldLoad;
    saveCfgTimeMs = oldSave;
}

// A computer whose shared folders are empty folders of the test's own: no default application
// of the machine is read.
struct ComputerOfItsOwn {
    // Declared first because the variables below are built from its path; members are destroyed in
    // reverse order, so the folder outlives them.
    ScopedTempDir folder;
    const ScopedEnv configDirs{"XDG_CONFIG_DIRS", (folder.get() / "etc").c_str()};
    const ScopedEnv dataDirs{"XDG_DATA_DIRS", (folder.get() / "share").c_str()};
    // Under the freedesktop rules a named desktop brings its own variant of mimeapps.list,
    // consulted ahead of the plain one.
    const ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
};

// Reduces lines to their labels, so a section's order can be compared while values that depend on
// the computer stay out.
std::vector<std::string> labelsOf(const std::vector<SysInfoLine>& i_lines)
{
    std::vector<std::string> labels;
    for (const SysInfoLine& line : i_lines)
        labels.push_back(line.label);
    return labels;
}

// Returns the first line with this label, or one valued "(missing)", so an absent label fails the
// comparison with a readable value. The result refers into i_lines, which must outlive it; the
// fallback is static for the same reason.
const SysInfoLine& lineOf(const std::vector<SysInfoLine>& i_lines, const std::string& i_label)
{
    static const SysInfoLine missing{"", "(missing)"};
    const auto line = std::ranges::find(i_lines, i_label, &SysInfoLine::label);
    return line == i_lines.end() ? missing : *line;
}

TEST(SysInfo, SectionsNameTheirValuesInOrder)
{
    ScopedUserFolders user;
    ComputerOfItsOwn computer;
    CfgVarsSnapshot settings;
    CfgVars::detectedFirstEvDataPathType.clear();
    const SysInfoSnapshot facts = takeSysInfoSnapshot();

    // Whole lists are compared: a line added, renamed or moved in this section fails here until
    // the list follows.
    EXPECT_EQ(labelsOf(facts.pathLines),
              (std::vector<std::string>{
                  "PATH VARIABLES:", "getDetectedPathTypeStr(QZV_FILE)", "getDetectedPathTypeStr(INI_FILE)",
                  "currentDirectory", "iniFilePathStr", "passedFullDataFilePath", "passedPureDataFilePath",
                  "evDataFileFullPathStr", "cmdLineImportFileStr", "applicationNameStr", "getExecutableFullPathStr",
                  "qzvFileOpenProgStr", "regHKCUInstallDirStr", "readRegStdFilesDir", "readRegStdFilesPath",
                  "isExecDirOnRemovableMedia()", "higherPrioMagicFileExists()", "getFirstFoundStdProgInstallPath()",
                  "getAutoStartRegistrySettingStr()", "theApp.wasAutoStartCall()", "autoStartType",
                  "getRegAppDataPathStr()", "getRegCommonAppDataPathStr()", "getAllUsersProfileDirectory()",
                  "getPublicDocumentsPathStr()", "wasProgStartFromCurrDir()", "getCurrUserRegCfgDataPath()"}));
    const std::string sharedData = (computer.folder.get() / "share").string();
    EXPECT_EQ(lineOf(facts.pathLines, "getRegAppDataPathStr()").value, user.dataHome().string());
    EXPECT_EQ(lineOf(facts.pathLines, "getRegCommonAppDataPathStr()").value, sharedData);
    EXPECT_EQ(lineOf(facts.pathLines, "getAllUsersProfileDirectory()").value, sharedData);

    // The link labels contain a path. With no default application in these folders the report
    // names the program's own desktop entry; the next test shows the other case.
    const std::string ownQzvEntry = fileTypeDesktopEntryFile("qzv").string();
    const std::string ownIcsEntry = fileTypeDesktopEntryFile("ics").string();
    EXPECT_EQ(labelsOf(facts.registryLines),
              (std::vector<std::string>{"REGISTRY-ENTRIES:",
                                        "Autostart entry in \"" + autoStartEntryPathStr() + "\"",
                                        "screenDpi (logical, USED VALUE)",
                                        "screenDpi of the desktop (not used)",
                                        "fontPointSizeAbs",
                                        "isFileTypeLinkedAtAllInRegistry(qzv)",
                                        "isFileTypeLinkedWithApplicationInRegistry(qzv)",
                                        "qzvFileCheckDiagStr",
                                        "program linked with *.qzv in \"" + ownQzvEntry + "\"",
                                        "isFileTypeLinkedAtAllInRegistry(ics)",
                                        "isFileTypeLinkedWithApplicationInRegistry(ics)",
                                        "icsFileCheckDiagStr",
                                        "program linked with *.ics in \"" + ownIcsEntry + "\"",
                                        "getDefaultBrowserPathStr",
                                        "getAppPathStr(\"x-www-browser\")",
                                        "getAppPathStr(\"firefox\")",
                                        "getAppPathStr(\"google-chrome\")"}));

    const std::vector<std::string> systemLabels = labelsOf(facts.systemLines);
    const std::vector<std::string> namedSystemLabels{"SYSTEMS-INFOS:", "Screen resolution", "userType",
                                                     "getProgramArchitecture32or64Bit()", "isWow64", "Betriebssystem",
                                                     "Kernel-Version", "Qt-Version"};
    // Only the first eight labels are fixed, and further lines may follow. Without this check
    // begin() plus eight could run past the end.
    ASSERT_GE(systemLabels.size(), namedSystemLabels.size());
    EXPECT_EQ(std::vector<std::string>(systemLabels.begin(), systemLabels.begin() + namedSystemLabels.size()),
              namedSystemLabels);
}

TEST(SysInfo, ATypeOpenedByAnotherProgramNamesThatProgramsEntry)
{
    ScopedUserFolders user;
    ComputerOfItsOwn computer;
    // Two files make the link: this desktop entry in the shared applications folder, and the
    // user's mimeapps.list, which names it as the default for text/calendar, the type of *.ics
    // files.
    const fs::path entry = computer.folder.get() / "share" / "applications" / "thunderbird.desktop";
    fs::create_directories(entry.parent_path());
    writeFileBytes(entry, "[Desktop Entry]\nType=Application\nName=Fremd\nExec=thunderbird %u\nMimeType=text/calendar;\n");
    fs::create_directories(user.home() / ".config");
    writeFileBytes(user.home() / ".config" / "mimeapps.list", "[Default Applications]\ntext/calendar=thunderbird.desktop;\n");

    const SysInfoSnapshot facts = takeSysInfoSnapshot();
    // The label carries the path of the entry found, so lineOf yields "(missing)" if the report
    // names another. The value is neither the entry's Name, "Fremd", nor its Exec line with the
    // %u.
    EXPECT_EQ(lineOf(facts.registryLines, "program linked with *.ics in \"" + entry.string() + "\"").value,
              "thunderbird");
    EXPECT_EQ(lineOf(facts.registryLines, "isFileTypeLinkedWithApplicationInRegistry(ics)").value, "0");
}

// Every paint gathers the report anew: a value changed between two paints shows in the second.
TEST(SysInfo, EachPaintGathersTheReportAnew)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    const RestoreOnExit<int, int> state{sysInfoLineHeight, reportLineCount};
    installSysInfoReport();
    const auto autostartLine = [](const RecordingSurface& i_surface) {
        const auto found = std::ranges::find_if(
            i_surface.texts, [](const auto& t) { return t.text.starts_with("getAutoStartRegistrySettingStr() = "); });
        return found == i_surface.texts.end() ? std::string() : found->text;
    };
    CfgVars::doAutoStart = true;
    // Carries the flag into the autostart entry, so flag and entry agree before the report is
    // painted.
    updateAutoStartRegistryEntry();
    RecordingSurface before;
    writeCompleteSysInfoReport(0, before);
    CfgVars::doAutoStart = false;
    updateAutoStartRegistryEntry();
    RecordingSurface after;
    writeCompleteSysInfoReport(0, after);
    EXPECT_NE(autostartLine(before).find(" -auto"), std::string::npos) << autostartLine(before);
    EXPECT_EQ(autostartLine(after).find(" -auto"), std::string::npos) << autostartLine(after);
    EXPECT_EQ(sysInfoLineCount, reportLineCount);
    // The hook outlives the test, so it is emptied for the tests that run after this one.
    writeCompleteSysInfoReport.install(nullptr);
}

TEST(SysInfo, ReportFileIsWrittenOrTheFailureTold)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    const RestoreOnExit<std::string> settingsPath{settingsFilePathStr};
    const fs::path folder = user.home() / "einstellungen";
    fs::create_directories(folder);
    // The report lands beside the settings file, so moving this path moves the report into the
    // test's folder.
    settingsFilePathStr = (folder / "zandrel.ini").string();
    const fs::path report = folder / "Zandrel-Systeminformationen.txt";

    ScriptedMsgBoxPresenter presenter;
    // Yes goes to the first box, OK to the second, which tells the result. Both are queued
    // beforehand because the command returns only after the two boxes.
    presenter.queueAnswer(IDYES_MBRESULT);
    presenter.queueAnswer(IDOK_MBRESULT);
    SysInfo::onCmdWriteSysInfoFile();
    ASSERT_EQ(presenter.shown().size(), 2u);
    EXPECT_NE(presenter.shown()[1].text.find(report.string()), std::string::npos);
    const std::string written = readFileBytes(report);
    EXPECT_TRUE(written.starts_with("ZANDREL - SYSTEMINFORMATIONEN\r\n\r\nProgramm: "));
    // The whole permission set is compared, so a right for group or others fails just as a missing
    // one for the owner does.
    EXPECT_EQ(fs::status(report).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // Read and enter, but not write: no file can be created or replaced in the folder. The old
    // report keeps its own 0600, so the failure expected below comes from the folder alone.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Root can write despite the mode bits, so the override is laid down for this call and is
        // back before the folder's rights are restored.
        const ScopedNoPermissionOverride noOverride;
        presenter.queueAnswer(IDYES_MBRESULT);
        presenter.queueAnswer(IDOK_MBRESULT);
        SysInfo::onCmdWriteSysInfoFile();
    }
    fs::permissions(folder, fs::perms::owner_all);
    // shown() counts on over both runs: boxes 0 and 1 belong to the first, 2 and 3 to the second.
    ASSERT_EQ(presenter.shown().size(), 4u);
    EXPECT_NE(presenter.shown()[3].text.find("konnte nicht geschrieben werden"), std::string::npos);
    // A failed write must leave the earlier report byte for byte, neither emptied nor half
    // written.
    EXPECT_EQ(readFileBytes(report), written);
}

TEST(SysInfo, RendersIntoAnImage)
{
    const RestoreOnExit<int, int> state{sysInfoLineHeight, reportLineCount};
    QImage image(900, 1200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; on a white ground the yellow read at the end must come
    // from the report.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved. The surface is declared after the
        // painter it uses and so goes first.
        QPainter painter(&image);
        gfx::QtSurface surface(painter);
        SysInfo(fixedFacts()).writeCompleteSysInfoReport(&surface, 0, "", 20);
    }
    fs::create_directories(ZANDREL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(image.save(QString::fromStdString((fs::path(ZANDREL_TEST_OUTPUT_DIR) / "sysinfo-report.png").string())));
    // The yellow block of the heading, right of its stars.
    EXPECT_EQ(image.pixelColor(140, 30), QColor(255, 255, 0));
}

}  // namespace
