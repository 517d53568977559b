/*
 * Checks where the program finds its settings and calendar at the start. Each test lays out
 * folders, registry values, marker files and a command line path, then calls findConfigFileByOrder
 * for the plain search, handleFirstInstall for the choice with its questions, or
 * determineDataAndConfigPaths for the whole start. Results come back as folders and paths, while
 * detectedPathTypes records which step of the search supplied them. Much of this passes through
 * globals, so the fixture clears them before each test, and queued answers stand in for the user.
 */
#include "app/CommandLine.h"
#include "app/ConfigFileSearch.h"
#include "app/DataConfigLocation.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"
#include "common/FixedScreenInfo.h"
#include "common/ScopedTempDir.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/Persistent.h"
#include "settings/SettingsStoreState.h"
#include "store/CalendarFilePaths.h"
#include "system/ProgramRegistryValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A program folder on another filesystem than the home folder, as on a stick: a folder in
// /dev/shm. Empty when the system has none.
std::unique_ptr<ScopedTempDir> makeStickFolder()
{
    if (!fs::is_directory("/dev/shm"))
        return nullptr;
    // The folder is created in the return expression, while TMPDIR still points to /dev/shm; tmp
    // goes out of scope after that.
    const ScopedEnv tmp("TMPDIR", "/dev/shm");
    return std::make_unique<ScopedTempDir>();
}

// Starts each test without a command line calendar, start directory or cached installation folder,
// and with the marker path matching the program folder. The helpers change one circumstance each,
// so a test reads as a list of what is on the machine.
class DataConfigLocation : public StartChoiceTest {
protected:
    DataConfigLocation()
    {
        regHKCUInstallDirCache.clear();
        cmdLineEvDataFilePath.clear();
        currentDirAtStart.clear();
        // Derived from exeFolderStr, so it has to be set again whenever that changes, as
        // runFromStick does.
        doPreferMarkerPath = joinPath(exeFolderStr, doPreferMarkerFileName);
    }

    std::string folder(const fs::path& i_path) const
    {
        fs::create_directories(i_path);
        return i_path.string();
    }
    void putSettingsIn(const std::string& i_folder) const
    {
        fs::create_directories(i_folder);
        // An empty file is enough, because the search goes by its presence.
        writeFileBytes(fs::path(i_folder) / "zandrel.ini", "");
    }
    void setRegValue(const char* i_name, const std::string& i_value)
    {
        user.registry().createKey(platform::HKEY_CURRENT_USER, "Software\\Zandrel");
        user.registry().setStrValue(platform::HKEY_CURRENT_USER, "Software\\Zandrel", i_name, i_value);
        // A lookup made earlier in the test may have filled the cache, which would hide the value
        // just written.
        regHKCUInstallDirCache.clear();
    }
    // Moves the program to a stick folder; false when there is none.
    bool runFromStick()
    {
        stick = makeStickFolder();
        // Without a second filesystem the program folder stays as it was, and the caller skips the
        // rest of its test.
        if (!stick)
            return false;
        exeFolderStr = stick->get().string();
        doPreferMarkerPath = joinPath(exeFolderStr, doPreferMarkerFileName);
        return true;
    }

    std::string appDataFolder() const { return (user.dataHome() / "zandrel").string(); }

    std::unique_ptr<ScopedTempDir> stick;
    // Members are initialised before the constructor body runs, so this takes hold of the four
    // globals before the body clears them.
    RestoreOnExit<std::string, std::string, std::string, std::string> restoreLocation{
        cmdLineEvDataFilePath, currentDirAtStart, doPreferMarkerPath, regHKCUInstallDirCache};
};

}  // namespace

TEST_F(DataConfigLocation, FindsTheSettingsInTheFirstFolderOfTheOrder)
{
    // All three folders get a settings file at first. Removing the one just found lets the next in
    // the order come up: the registered data path, the application data folder, then the
    // installation.
    const std::string registered = folder(user.home() / "registriert");
    const std::string installed = folder(user.home() / "installiert");
    putSettingsIn(registered);
    putSettingsIn(appDataFolder());
    putSettingsIn(installed);
    setRegValue("configDataPath", registered);
    setRegValue("InstallPath", installed);

    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), registered);
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by getCurrUserRegCfgDataPath");
    fs::remove(fs::path(registered) / "zandrel.ini");
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), appDataFolder());
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by registry appDataPath");
    fs::remove(fs::path(appDataFolder()) / "zandrel.ini");
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), installed);
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by regInstallPathStr i.e. by registry HKCU installPath");

    // A calendar file on the command line brings its own folder first.
    const std::string argFolder = folder(user.home() / "argument");
    putSettingsIn(argFolder);
    // Termine.qzv itself is not created; the folder part of the path is enough for the search. The
    // installation folder still has its settings file here and loses to this one.
    cmdLineEvDataFilePath = argFolder + "/Termine.qzv";
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), argFolder);
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by argument path");
}

// The first start's report names the files of the folder just chosen: the settings file made new,
// the calendar file made new or found.
TEST_F(DataConfigLocation, TheFirstStartReportNamesTheFilesOfTheChosenFolder)
{
    const StringMgr& texts = theStringMgr();
    // Text 605 marks a file as made new and 604 as found. 607 ends the settings line, so searching
    // for it together with the calendar line below also checks that the calendar comes right after
    // such an end.
    const std::string settingsMadeNew =
        texts.getStr(606) + std::string("zandrel.ini") + texts.getStr(605) + texts.getStr(607);
    // The fresh round has to come first, since the calendar file written in the second stays in
    // the folder.
    for (const bool calendarThere : {false, true}) {
        SCOPED_TRACE(calendarThere ? "calendar there" : "fresh");
        // Paths left by the round before would keep the second from being a first start.
        settingsFilePathStr.clear();
        evDataFileFullPathStr.clear();
        if (calendarThere)
            writeFileBytes(fs::path(folder(appDataFolder())) / "Termine.qzv", "");
        boxes.queueAnswer(IDYES_MBRESULT);  // the automatic choice
        boxes.queueAnswer(IDYES_MBRESULT);  // the report

        EXPECT_EQ(handleFirstInstall().folder, appDataFolder());

        const std::string& report = boxes.shown().back().text;
        EXPECT_NE(report.find(settingsMadeNew), std::string::npos) << report;
        const std::string calendarLine = "Termine.qzv" + std::string(texts.getStr(calendarThere ? 604 : 605)) + "\n";
        EXPECT_NE(report.find(texts.getStr(607) + calendarLine), std::string::npos) << report;
    }
}

TEST_F(DataConfigLocation, TheSettingsBesideTheProgramCountOnlyOnAStickOfItsOwn)
{
    putSettingsIn(exeFolderStr);
    // A marker value: a search that finds nothing in this layout must leave it untouched.
    detectedPathTypes[INI_FILE] = "vorher";
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), "") << "a program on the system drive";
    EXPECT_EQ(detectedPathTypes[INI_FILE], "vorher");
    // The file name is the same as above; the kind of file alone lets the program folder count.
    EXPECT_EQ(findConfigFileByOrder(QZV_FILE, "zandrel.ini"), exeFolderStr) << "other files: always";
    EXPECT_EQ(detectedPathTypes[QZV_FILE], "by execDir");

    if (!runFromStick())
        GTEST_SKIP() << "no second filesystem";
    // The program folder is now another one, so the settings file written above no longer lies
    // beside the program.
    putSettingsIn(exeFolderStr);
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), exeFolderStr);
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by execDir");

    writeFileBytes(fs::path(doPreferMarkerPath), "x");
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), "") << "the marker prefers other settings";
    fs::remove(doPreferMarkerPath);
    // The same folder is found again, but the recorded step is now the registry's installation
    // path instead of the program folder.
    setRegValue("InstallPath", exeFolderStr);
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), exeFolderStr) << "found as the installation";
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by regInstallPathStr i.e. by registry HKCU installPath");
}

TEST_F(DataConfigLocation, AFolderNamedInTheUsersFileIsTriedLast)
{
    const fs::path listFile = user.dataHome() / "zandrel" / "userSelDataCfgPath.txt";
    const std::string chosen = folder(user.home() / "gewaehlt");
    fs::create_directories(listFile.parent_path());
    // Names a folder that does not exist, so the search ends empty.
    writeFileBytes(listFile, user.home().string() + "/fehlt\r\n");
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), "");
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by getCurrUserRegCfgDataPath") << "recorded though nothing was found";

    // The expected result has no line end, so the search must cut off the carriage return and line
    // feed.
    writeFileBytes(listFile, chosen + "\r\n");
    putSettingsIn(chosen);
    EXPECT_EQ(findConfigFileByOrder(INI_FILE, "zandrel.ini"), chosen);
}

TEST_F(DataConfigLocation, AStickBesideAnInstallationAsksWhichSettingsToUse)
{
    if (!runFromStick())
        GTEST_SKIP() << "no second filesystem";
    // Settings in the application data folder, a registered installation and a program running
    // from a stick together bring up the question.
    putSettingsIn(appDataFolder());
    setRegValue("InstallPath", folder(user.home() / "installiert"));

    boxes.queueAnswer(IDYES_MBRESULT);
    LocationResult result = handleFirstInstall();
    EXPECT_EQ(result.iniFilePath, appDataFolder() + "/zandrel.ini");
    // The test put no calendar there; the path is given all the same.
    EXPECT_EQ(result.dataFilePath, appDataFolder() + "/Termine.qzv");
    EXPECT_EQ(detectedPathTypes[QZV_FILE], "by first install stdDlg user choice, choosing existing file");
    EXPECT_TRUE(fs::exists(doPreferMarkerPath));
    EXPECT_EQ(boxes.shown().size(), 1u);

    // The marker keeps the question away at the next start.
    EXPECT_EQ(handleFirstInstall().folder, appDataFolder());
    // Still one box in total, so the second call asked nothing.
    EXPECT_EQ(boxes.shown().size(), 1u);

    // A portable marker beside it brings the question back; the answer for new files moves the
    // settings beside the program.
    writeFileBytes(fs::path(exeFolderStr) / "removableMediaInstallation.txt", "x");
    boxes.queueAnswer(IDNO_MBRESULT);
    result = handleFirstInstall();
    EXPECT_EQ(result.folder, exeFolderStr);
    EXPECT_EQ(detectedPathTypes[QZV_FILE], "by first install stdDlg user choice, choosing new file creation");
    EXPECT_FALSE(fs::exists(doPreferMarkerPath)) << "both markers were removed before the question";
    EXPECT_TRUE(fs::exists(fs::path(exeFolderStr) / "removableMediaInstallation.txt"));

    // Neither marker is left now, so the question comes again; closing it ends the program with
    // code 0.
    fs::remove(fs::path(exeFolderStr) / "removableMediaInstallation.txt");
    boxes.queueClose();
    EXPECT_EQ(exitCodeOf([] { handleFirstInstall(); }), 0);
}

TEST_F(DataConfigLocation, ACalendarFileOnTheCommandLineBringsTheSettingsOfItsFolder)
{
    const std::string argFolder = folder(user.home() / "kalender");
    writeFileBytes(fs::path(argFolder) / "Privat.qzv", "");
    // These settings must lose: the expected settings path lies beside the calendar, although no
    // settings file exists there.
    putSettingsIn(appDataFolder());
    cmdLineEvDataFilePath = argFolder + "/Privat.qzv";

    const LocationResult result = handleFirstInstall();
    EXPECT_EQ(result.folder, argFolder);
    EXPECT_EQ(result.dataFilePath, argFolder + "/Privat.qzv");
    EXPECT_EQ(result.iniFilePath, argFolder + "/zandrel.ini");
    EXPECT_EQ(detectedPathTypes[QZV_FILE], "by argument path");
    EXPECT_EQ(detectedPathTypes[INI_FILE], "by argument path");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DataConfigLocation, ACommandLineCalendarThatCannotBeReadIsNewOrTheEnd)
{
    const std::string argFolder = folder(user.home() / "kalender");
    fs::create_directories(fs::path(argFolder) / "Ordner.qzv");
    // A pipe exists but is no regular file, and a plain open for reading would wait until someone
    // writes to it.
    ASSERT_EQ(::mkfifo((fs::path(argFolder) / "Rohr.qzv").c_str(), 0600), 0);
    struct Case {
        std::string path;
        int answer;
        int exitCode;
        std::size_t boxCount;
    };
    // Declining or cancelling ends the program with code 0 after one box. Agreeing goes on, shown
    // as -1, unless the folder is missing, which takes a second box and ends with 0. The row that
    // goes on must stay last, because the checks after the loop read the paths it leaves behind.
    const Case cases[] = {
        {argFolder + "/Neu.qzv", IDNO_MBRESULT, 0, 1},
        {argFolder + "/Neu.qzv", IDCANCEL_MBRESULT, 0, 1},
        {argFolder + "/Ordner.qzv", IDNO_MBRESULT, 0, 1},
        {argFolder + "/Rohr.qzv", IDNO_MBRESULT, 0, 1},
        {user.home().string() + "/fehlt/Neu.qzv", IDYES_MBRESULT, 0, 2},
        {argFolder + "/Neu.qzv", IDYES_MBRESULT, -1, 1},
    };
    for (const Case& each : cases) {
        ScriptedMsgBoxPresenter answers;
        answers.queueAnswer(each.answer);
        cmdLineEvDataFilePath = each.path;
        EXPECT_EQ(exitCodeOf(handleArgDataFileNotFound), each.exitCode) << each.path;
        // Stops the test on a wrong count, since front() and back() need at least one box.
        ASSERT_EQ(answers.shown().size(), each.boxCount) << each.path;
        EXPECT_EQ(answers.shown().front().title,
                  std::string_view("  Als Programm-Argument übergebene Kalenderdatei nicht gefunden"_w1252));
        if (each.boxCount == 2) {
            EXPECT_EQ(answers.shown().back().title, "Programm wird beendet");
        }
    }
    EXPECT_EQ(evDataFileFullPathStr, argFolder + "/Neu.qzv");
    EXPECT_EQ(evDataFileNameStr, "Neu.qzv");
    EXPECT_EQ(settingsFilePathStr, argFolder + "/zandrel.ini");
    EXPECT_FALSE(fs::exists(fs::path(argFolder) / "Neu.qzv")) << "made when the calendar is loaded";
}

TEST_F(DataConfigLocation, AFirstStartChoosesTheYearDigitsByTheScreenWidth)
{
    // The limit lies between the two widths: 1919 pixels give two year digits, 1920 give four.
    for (const auto& [width, fourDigits] : {std::pair{1919, false}, std::pair{1920, true}}) {
        FixedScreenInfo screen({.dpiX = 96, .dpiY = 96, .widthPx = width, .heightPx = 1080});
        // Each width gets a folder of its own. In a shared one the second round would find the
        // settings saved by the first and would no longer be a first start.
        const std::string argFolder = folder(user.home() / ("breite" + std::to_string(width)));
        writeFileBytes(fs::path(argFolder) / "Termine.qzv", "");
        cmdLineEvDataFilePath = argFolder + "/Termine.qzv";

        determineDataAndConfigPaths();
        EXPECT_FALSE(settingsFileWasRead);
        EXPECT_EQ(CfgVars::doShowFourYearDigitsInListView, fourDigits) << width;
        EXPECT_EQ(listViewYearDigits, fourDigits ? 4 : 2) << width;
        EXPECT_EQ(evDataFileFullPathStr, argFolder + "/Termine.qzv");
        EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, argFolder + "/Termine.qzv");
        EXPECT_EQ(settingsFilePathStr, argFolder + "/zandrel.ini");
        // The settings file comes with the first save, not at the start.
        EXPECT_FALSE(fs::exists(fs::path(argFolder) / "zandrel.ini"));
        // The choice made at the start counts as a change still to be saved.
        EXPECT_TRUE(settingsChanged);
        thePersistent->saveSettings();
        // The line ends on both sides make this match a whole line, here with the value 0 for 1919
        // and 1 for 1920.
        const std::string line = "\r\ndoShowFourYearDigitsInListView=" + std::to_string(fourDigits ? 1 : 0) + "\r\n";
        EXPECT_NE(readFileBytes(fs::path(argFolder) / "zandrel.ini").find(line), std::string::npos);
    }
}
