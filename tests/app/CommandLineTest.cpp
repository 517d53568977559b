/*
 * Drives the command line from raw arguments to the program's state. argumentsOf turns argv into
 * paths, parseCommandLine sorts these into the autostart flag, the calendar path and the import
 * path, and applyCommandLine stores both paths in globals and returns the flag. The globals
 * outlive a test, so a later test sees what an earlier one stored. The last test covers the
 * separate choice of how the window appears at the start.
 */
#include "app/CommandLine.h"
#include "app/StartWindowMode.h"

#include "common/ForeignPathNames.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/FileSystemNames.h"
#include "store/CalendarFilePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row: the arguments without the program name, then the three results expected from them. An
// empty path means that nothing was recognised.
struct ParseCase {
    std::vector<fs::path> args;
    bool isAutoStartCall;
    fs::path evDataFilePath;
    fs::path importFilePath;
};

const fs::path workDir = "/home/anna/docs";
// 1 + 1024 + 4 = 1029 characters. The rows below expect such an argument to be dropped although
// its suffix is right, and a valid path after it to be taken.
const std::string longPath = "/" + std::string(1024, 'x') + ".qzv";

}  // namespace

TEST(CommandLine, TakesTheFirstThreeArgumentsAsTheTableSays)
{
    // The rows together fix the rules. The suffixes match in lower case and at the end of the
    // path, and a relative path is put below workDir. A lone .ics is an import, but with "x" after
    // it it is not; after -i even a .qzv is imported. -auto counts in third place and no longer in
    // fourth.
    const std::vector<ParseCase> cases{
        {{}, false, "", ""},
        {{"-auto"}, true, "", ""},
        {{"-auto", "/k/kalender.txt"}, true, "/k/kalender.txt", ""},
        {{"/k/a.qzv"}, false, "/k/a.qzv", ""},
        {{"a.qzv"}, false, "/home/anna/docs/a.qzv", ""},
        {{"/k/A.QZV"}, false, "", ""},
        {{"/t/termin.ics"}, false, "", "/t/termin.ics"},
        {{"termin.ics"}, false, "", "/home/anna/docs/termin.ics"},
        {{"/t/termin.ICS"}, false, "", ""},
        {{"/t/termin.ics", "x"}, false, "", ""},
        {{"-i", "/t/termin.ics"}, false, "", "/t/termin.ics"},
        {{"-i", "/t/termin.qzv"}, false, "", "/t/termin.qzv"},
        {{"/k/a.qzv", "-i", "/t/b.ics"}, false, "/k/a.qzv", "/t/b.ics"},
        {{"-auto", "-i", "/t/b.ics"}, true, "", "/t/b.ics"},
        {{"/k/a.qzv", "x", "-i"}, false, "/k/a.qzv", ""},
        {{"/k/a.qzv", "x", "y", "-auto"}, false, "/k/a.qzv", ""},
        {{"x", "y", "-auto"}, true, "", ""},
        {{"-i"}, false, "", ""},
        {{longPath}, false, "", ""},
        {{longPath, "/k/b.qzv"}, false, "/k/b.qzv", ""},
        {{"-auto", longPath}, true, "", ""},
        {{"/ordner.qzv/datei"}, false, "", ""},
        // Names outside Windows-1252 and bytes that are no UTF-8 stay as they are.
        {{"Kalender_日本.ics"}, false, "", "/home/anna/docs/Kalender_日本.ics"},
        {{"-i", "Termine-Ωμέγα.qzv"}, false, "", "/home/anna/docs/Termine-Ωμέγα.qzv"},
        {{"/k/Termine-Ωμέγα.qzv"}, false, "/k/Termine-Ωμέγα.qzv", ""},
        {{"/t/Datei-\xff.ics"}, false, "", "/t/Datei-\xff.ics"},
        // A quoted path split at its blanks by xdg-open's reader of desktop entries is one path.
        {{"\"/k/Meine", "Termine", "(2026)", "&", "Urlaub.qzv\"", "-i", "/t/b.ics"}, false,
         "/k/Meine Termine (2026) & Urlaub.qzv", "/t/b.ics"},
        {{"\"/k/a&b.qzv\"", "-i", "/t/b.ics"}, false, "/k/a&b.qzv", "/t/b.ics"},
        {{"\"/k/100%%", "\\\"echt\\\".qzv\""}, false, "/k/100% \"echt\".qzv", ""},
        {{"\"/k/offen", "a.qzv"}, false, "", ""},
    };
    for (const ParseCase& each : cases) {
        const CommandLineArgs parsed = parseCommandLine(each.args, workDir);
        // front() on an empty vector is undefined, and the first row has no arguments.
        const std::string label = each.args.empty() ? "(none)" : each.args.front().native();
        EXPECT_EQ(parsed.isAutoStartCall, each.isAutoStartCall) << label;
        // native() compares the exact characters. Equality of fs::path goes by path elements and
        // would accept "/k//a.qzv" for "/k/a.qzv".
        EXPECT_EQ(parsed.evDataFilePath.native(), each.evDataFilePath.native()) << label;
        EXPECT_EQ(parsed.importFilePath.native(), each.importFilePath.native()) << label;
    }
}

TEST(CommandLine, KeepsTheArgumentsByteForByte)
{
    const char* const argv[] = {"/usr/bin/zandrel", "/k/M\xc3\xa4rz.qzv", "-i", "/k/Kalender_日本.ics", "/k/\xff.ics"};
    const std::vector<fs::path> args = argumentsOf(5, argv);
    // Five entries less the program name leave four, so args[i] belongs to argv[i + 1]. With a
    // longer result the loop would read past the end of argv, so the test stops here.
    ASSERT_EQ(args.size(), 4u);
    for (std::size_t i = 0; i < args.size(); ++i)
        EXPECT_EQ(args[i].native(), argv[i + 1]);
}

TEST(CommandLine, FillsTheProgramsPaths)
{
    ScriptedMsgBoxPresenter boxes;
    EXPECT_TRUE(applyCommandLine(parseCommandLine({"-auto", "/k/a.qzv"}, workDir)));
    EXPECT_EQ(cmdLineEvDataFilePath, "/k/a.qzv");
    EXPECT_FALSE(applyCommandLine(parseCommandLine({"/k/M\xc3\xa4rz.qzv", "-i", "/t/\xff.ics"}, workDir)));
    // The calendar path is kept as Windows-1252 text, so the two UTF-8 bytes c3 a4 become the
    // single byte e4. The import path stays a file system path and keeps even the lone ff.
    EXPECT_EQ(cmdLineEvDataFilePath, "/k/M\xe4rz.qzv");
    EXPECT_EQ(cmdLineImportFilePath.native(), "/t/\xff.ics");
    // An empty command line must clear both paths, or those of the call before would remain.
    EXPECT_FALSE(applyCommandLine(parseCommandLine({}, workDir)));
    EXPECT_EQ(cmdLineEvDataFilePath, "");
    EXPECT_TRUE(cmdLineImportFilePath.empty());
    EXPECT_TRUE(boxes.shown().empty());
}

// The calendar's path goes into the settings file as a program text: a path with characters
// Windows-1252 lacks, or with bytes that are no UTF-8, is kept, and its text names the very file.
TEST(CommandLine, KeepsACalendarPathWithCharactersWindows1252Lacks)
{
    // Greek letters in UTF-8 and a lone ff byte; the loop below adds each foreign name both as
    // folder and as file name.
    std::vector<std::string> paths{"/k/Termine-\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1.qzv", "/k/Datei-\xff.qzv"};
    for (const std::string_view name : foreignPathNames)
        paths.push_back("/k/" + std::string(name) + "/" + std::string(name) + ".qzv");
    for (const std::string& path : paths) {
        ScriptedMsgBoxPresenter boxes;
        EXPECT_FALSE(applyCommandLine(parseCommandLine({path, "-i", "/t/Kalender_日本.ics"}, workDir))) << path;
        // The stored text may differ from the path's bytes, but toFsPath has to lead back to
        // exactly the same file.
        EXPECT_EQ(toFsPath(cmdLineEvDataFilePath).native(), path);
        EXPECT_EQ(cmdLineImportFilePath.native(), "/t/Kalender_日本.ics") << path;
        EXPECT_TRUE(boxes.shown().empty()) << path;
    }
    // Empties the global paths again for the tests that follow.
    applyCommandLine({});
}

TEST(StartWindowMode, HidesBehindTheTrayOnlyForAnAutostartWithTheTrayOnlySetting)
{
    struct Case {
        bool doAutoStart, isAutoStartCall;
        int autoStartType;
        bool trayAvailable;
        StartWindowMode expected;
    };
    // The window stays hidden or minimized when autostart is on, the call came from it and the
    // type is 0; the tray then decides between the two. With any of the three missing the window
    // is shown, whether or not there is a tray.
    const Case cases[] = {
        {true, true, 0, true, StartWindowMode::trayOnly},
        {true, true, 0, false, StartWindowMode::minimizedNoTray},
        {true, true, 1, true, StartWindowMode::shown},
        {true, true, 1, false, StartWindowMode::shown},
        {true, false, 0, true, StartWindowMode::shown},
        {true, false, 0, false, StartWindowMode::shown},
        {false, true, 0, true, StartWindowMode::shown},
        {false, true, 0, false, StartWindowMode::shown},
        {false, false, 1, true, StartWindowMode::shown},
    };
    for (const Case& each : cases)
        EXPECT_EQ(decideStartWindowMode(each.doAutoStart, each.isAutoStartCall, each.autoStartType, each.trayAvailable),
                  each.expected)
            << each.doAutoStart << each.isAutoStartCall << each.autoStartType << each.trayAvailable;
}
