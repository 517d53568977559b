#include "app/CommandLine.h"

#include "foundation/FileSystemNames.h"

#include <array>
#include <string_view>

std::string cmdLineEvDataFilePath;
std::string cmdLineImportFilePath;

namespace {

constexpr std::size_t maxArgPathLength = 1024;
constexpr std::string_view autoStartFlag = "-auto";
constexpr std::string_view importFlag = "-i";

bool isUsablePath(const std::string& i_arg)
{
    return !i_arg.empty() && i_arg.size() <= maxArgPathLength;
}

// The text after the last dot.
std::string_view extensionOf(std::string_view i_path)
{
    const std::size_t dot = i_path.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : i_path.substr(dot + 1);
}

std::string makeAbsolute(const std::string& i_path, const std::string& i_workingDir)
{
    if (i_path.empty() || i_path.front() == '/' || i_workingDir.empty())
        return i_path;
    return joinPath(i_workingDir, i_path);
}

std::string importPathOf(const std::array<std::string, 3>& i_arg)
{
    if (i_arg[0] == importFlag)
        return isUsablePath(i_arg[1]) ? i_arg[1] : std::string{};
    if (i_arg[1] == importFlag)
        return isUsablePath(i_arg[2]) ? i_arg[2] : std::string{};
    if (isUsablePath(i_arg[0]) && i_arg[1].empty() && extensionOf(i_arg[0]) == "ics")
        return i_arg[0];
    return {};
}

std::string calendarPathOf(const std::array<std::string, 3>& i_arg)
{
    if (i_arg[0].empty() || i_arg[0] == importFlag)
        return {};
    if (i_arg[0] == autoStartFlag || i_arg[0].size() > maxArgPathLength) {
        // "-i" starts the import option; it names no calendar file.
        return isUsablePath(i_arg[1]) && i_arg[1] != importFlag ? i_arg[1] : std::string{};
    }
    return extensionOf(i_arg[0]) == "qzv" ? i_arg[0] : std::string{};
}

}  // namespace

std::vector<std::string> argumentsOf(int i_argc, const char* const* i_argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < i_argc; ++i)
        args.push_back(fromFsPath(std::filesystem::path(i_argv[i])));
    return args;
}

CommandLineArgs parseCommandLine(const std::vector<std::string>& i_args, const std::string& i_workingDir)
{
    std::array<std::string, 3> arg;
    for (std::size_t i = 0; i < arg.size() && i < i_args.size(); ++i)
        arg[i] = i_args[i];

    CommandLineArgs result;
    for (const std::string& each : arg)
        result.isAutoStartCall = result.isAutoStartCall || each == autoStartFlag;
    result.importFilePath = makeAbsolute(importPathOf(arg), i_workingDir);
    result.evDataFilePath = makeAbsolute(calendarPathOf(arg), i_workingDir);
    return result;
}

bool applyCommandLine(const CommandLineArgs& i_args)
{
    cmdLineEvDataFilePath = i_args.evDataFilePath;
    cmdLineImportFilePath = i_args.importFilePath;
    return i_args.isAutoStartCall;
}
