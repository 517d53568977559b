/*
 * Checks the questions and the report about where the settings and calendar files live. A test
 * sets the path globals, queues the answers and calls the function; then it reads the returned
 * code, the texts of the boxes and the paths, which the report may have changed. The answers have
 * to be queued first, since the boxes are answered while the function runs. The registry store and
 * the application-data folder both point into a temporary folder, so the files a test makes there
 * decide what is found.
 */
#include "dialogs/FirstStartQuestions.h"

#include "messages/HintTestSupport.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedEnv.h"
#include "common/ScopedTempDir.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/RegistryStore.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class FirstStartQuestions : public HintTest {
protected:
    // The members are built before this body runs, so the registry store is given its path before
    // the folder itself exists.
    FirstStartQuestions()
    {
        fs::create_directories(dir / "registry");
        evDataFileNameStr = "Kalender.qzv";
    }

    std::string pathOf(const fs::path& i_path) const { return fromFsPath(i_path); }

    // Creates the parent folders first, because an output stream does not make them. The single
    // byte written is enough for a file to count as present in these tests.
    static void touch(const fs::path& i_path)
    {
        fs::create_directories(i_path.parent_path());
        std::ofstream(i_path) << "x";
    }

    // The calendar file's state as the report names it: found (text 604) or made (text 605).
    static std::string calendarLineOf(const std::string& i_report)
    {
        // Takes the text from the first mention of the name up to the end of its line. If the name
        // is missing, substr throws std::out_of_range and the test fails; if no line break
        // follows, the rest of the report is returned.
        const std::size_t start = i_report.find("Kalender.qzv");
        return i_report.substr(start, i_report.find('\n', start) - start);
    }

    // Declared first because the members below take their paths from it; being destroyed in
    // reverse order, they are gone before the folder is.
    ScopedTempDir dir;
    platform::RegistryStore registry{dir / "registry", false};
    platform::ScopedRegistryStore installedRegistry{registry};
    const ScopedEnv dataHome{"XDG_DATA_HOME", (dir / "appdata").c_str()};
    RestoreOnExit<std::string, std::string, std::string> paths{evDataFileNameStr, evDataFileFullPathStr,
                                                               settingsFilePathStr};
};

}  // namespace

TEST_F(FirstStartQuestions, UsbStickQuestionNamesTheCalendarFileOnlyWhenItIsMissing)
{
    const std::string programFolder = pathOf(dir / "stick");
    fs::create_directories(dir / "stick");
    // The missing file has to be tried first, as the one made in the second round stays.
    for (const bool calendarThere : {false, true}) {
        if (calendarThere)
            touch(dir / "stick" / "Kalender.qzv");
        boxes.queueAnswer(IDNO_MBRESULT);
        EXPECT_EQ(askUsbStickParallelToInstallation("/home/anna/.local/share/Zandrel/zandrel.ini", programFolder),
                  IDNO_MBRESULT);
        const std::string& text = boxes.shown().back().text;
        // The find result is compared with !calendarThere, so the sentence naming both files must
        // appear in the first round and must not in the second. The settings file is mentioned in
        // both.
        EXPECT_EQ(text.find("Konfigurations- und Kalender-Datei im Verzeichnis \"" + programFolder + "\"") !=
                      std::string::npos,
                  !calendarThere)
            << text;
        EXPECT_NE(text.find("Konfigurations-"), std::string::npos);
    }
    // Closing the box without a button gives a third result, which the caller can tell from yes
    // and no.
    boxes.queueClose();
    EXPECT_EQ(askUsbStickParallelToInstallation("x", programFolder), IDCANCEL_MBRESULT) << "Escape ends the program";
}

// A calendar path without a folder is put beside the settings file found here, else beside the one
// the registry names, else into the application-data folder.
TEST_F(FirstStartQuestions, ReportRepairsACalendarPathWithoutFolder)
{
    struct Case {
        const char* what;
        bool settingsHere;
        bool settingsInRegistry;
        const char* expectedFolder;
        bool settingsFound;
    };
    // The first case has a settings file in both places, which shows that the one beside the
    // program wins. In the last case the registry still names its folder, but without a settings
    // file in it that folder is passed over.
    const Case cases[] = {
        {"settings file beside the program", true, true, "here", true},
        {"settings file in the registry's folder", false, true, "registered", true},
        {"neither", false, false, "appdata", false},
    };
    const StringMgr& texts = theStringMgr();
    // Done once before the loop, so the registry names the same folder in all three cases; only
    // the files on disk differ.
    createRegKeyHkcu(texts.getStr(386));
    setRegStrValueHkcu(texts.getStr(386), "configDataPath", pathOf(dir / "registered"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the round before left behind. Otherwise the settings file in "registered"
        // from the first two cases would still be found in the third.
        fs::remove_all(dir / "here");
        fs::remove_all(dir / "registered");
        if (c.settingsHere)
            touch(dir / "here" / "zandrel.ini");
        if (c.settingsInRegistry)
            touch(dir / "registered" / "zandrel.ini");
        settingsFilePathStr = pathOf(dir / "here" / "zandrel.ini");
        // Reset in each round, because the call below replaces the bare name with a full path.
        evDataFileFullPathStr = "Kalender.qzv";
        boxes.queueAnswer(IDYES_MBRESULT);

        // The folder passed here is none of the expected ones, so a repaired path cannot have come
        // from this argument.
        checkAndReportRegCfgDataPath(pathOf(dir / "chosen"));

        EXPECT_EQ(evDataFileFullPathStr, pathOf(dir / c.expectedFolder / "Kalender.qzv"));
        const std::string& report = boxes.shown().back().text;
        const std::string settingsLine = std::string("zandrel.ini") + texts.getStr(c.settingsFound ? 604 : 605);
        EXPECT_NE(report.find(settingsLine), std::string::npos) << report;
        // No case creates a calendar file, so its line has to carry text 605 even where the
        // settings file was found.
        EXPECT_EQ(calendarLineOf(report), std::string("Kalender.qzv") + texts.getStr(605));
    }
}

// The report's line of the settings file: its name, and whether it is used or made.
TEST_F(FirstStartQuestions, ReportNamesTheSettingsFileFoundOrMadeNew)
{
    const StringMgr& texts = theStringMgr();
    settingsFilePathStr = pathOf(dir / "chosen" / "zandrel.ini");
    evDataFileFullPathStr = pathOf(dir / "chosen" / "Kalender.qzv");
    fs::create_directories(dir / "chosen");
    // Missing comes before existing, since the file made in the second round is not removed.
    for (const bool exists : {false, true}) {
        if (exists)
            touch(dir / "chosen" / "zandrel.ini");
        boxes.queueAnswer(IDYES_MBRESULT);
        checkAndReportRegCfgDataPath(pathOf(dir / "chosen"));
        const std::string expected = std::string(texts.getStr(606)) + "zandrel.ini" +
                                     (exists ? " - vorhanden und wird verwendet" : " - wird neu angelegt") + ".\n";
        EXPECT_NE(boxes.shown().back().text.find(expected), std::string::npos) << boxes.shown().back().text;
    }
}

TEST_F(FirstStartQuestions, ReportMakesTheMissingCalendarFolder)
{
    settingsFilePathStr = pathOf(dir / "zandrel.ini");
    // Two folder levels are missing here, so making only the last one would not be enough.
    evDataFileFullPathStr = pathOf(dir / "neu" / "Kalender" / "Kalender.qzv");
    boxes.queueAnswer(IDYES_MBRESULT);
    checkAndReportRegCfgDataPath(pathOf(dir.get()));
    EXPECT_TRUE(fs::is_directory(dir / "neu" / "Kalender"));
    ASSERT_EQ(boxes.shown().size(), 1u) << "only the report";

    // An existing calendar file is reported as found.
    touch(dir / "neu" / "Kalender" / "Kalender.qzv");
    boxes.queueAnswer(IDYES_MBRESULT);
    checkAndReportRegCfgDataPath(pathOf(dir.get()));
    EXPECT_EQ(calendarLineOf(boxes.shown().back().text), std::string("Kalender.qzv") + theStringMgr().getStr(604));
}

TEST_F(FirstStartQuestions, AFolderThatCannotBeMadeIsReported)
{
    // A plain file stands where the path needs a folder, so nothing can be created beneath it,
    // whatever rights the user has.
    touch(dir / "datei");
    settingsFilePathStr = pathOf(dir / "zandrel.ini");
    evDataFileFullPathStr = pathOf(dir / "datei" / "Kalender" / "Kalender.qzv");
    // Two answers are needed: one for the box about the folder, one for the report that still
    // follows it.
    boxes.queueAnswer(IDYES_MBRESULT);
    boxes.queueAnswer(IDYES_MBRESULT);
    checkAndReportRegCfgDataPath(pathOf(dir.get()));
    ASSERT_EQ(boxes.shown().size(), 2u);
    // The message names the folder that could not be made, without the calendar file's name.
    EXPECT_NE(boxes.shown()[0].text.find("\"" + pathOf(dir / "datei" / "Kalender") + "\""), std::string::npos);
    EXPECT_NE(boxes.shown()[0].text.find("konnte nicht angelegt werden"), std::string::npos);
    EXPECT_EQ(evDataFileFullPathStr, pathOf(dir / "datei" / "Kalender" / "Kalender.qzv")) << "the path stays";
}
