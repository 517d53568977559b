#include "app/CommandLine.h"
#include "app/StartWindowMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ParseCase {
    std::vector<std::string> args;
    bool isAutoStartCall;
    std::string evDataFilePath;
    std::string importFilePath;
};

const std::string workDir = "/home/anna/docs";
const std::string longPath = "/" + std::string(1024, 'x') + ".qzv";

}  // namespace

TEST(CommandLine, TakesTheFirstThreeArgumentsAsTheTableSays)
{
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
    };
    for (const ParseCase& each : cases) {
        const CommandLineArgs parsed = parseCommandLine(each.args, workDir);
        const std::string label = each.args.empty() ? "(none)" : each.args.front();
        EXPECT_EQ(parsed.isAutoStartCall, each.isAutoStartCall) << label;
        EXPECT_EQ(parsed.evDataFilePath, each.evDataFilePath) << label;
        EXPECT_EQ(parsed.importFilePath, each.importFilePath) << label;
    }
}

TEST(CommandLine, ConvertsArgumentsFromTheFileSystemsEncoding)
{
    const char* const argv[] = {"/usr/bin/zandrel", "/k/M\xc3\xa4rz.qzv", "-auto"};
    EXPECT_EQ(argumentsOf(3, argv), (std::vector<std::string>{"/k/M\xe4rz.qzv", "-auto"}));
}

TEST(CommandLine, FillsTheProgramsPaths)
{
    EXPECT_TRUE(applyCommandLine(parseCommandLine({"-auto", "/k/a.qzv"}, workDir)));
    EXPECT_EQ(cmdLineEvDataFilePath, "/k/a.qzv");
    EXPECT_FALSE(applyCommandLine(parseCommandLine({}, workDir)));
    EXPECT_EQ(cmdLineEvDataFilePath, "");
    EXPECT_EQ(cmdLineImportFilePath, "");
}

TEST(StartWindowMode, HidesBehindTheTrayOnlyForAnAutostartWithTheTrayOnlySetting)
{
    struct Case {
        bool doAutoStart, isAutoStartCall;
        int autoStartType;
        bool trayAvailable;
        StartWindowMode expected;
    };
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
