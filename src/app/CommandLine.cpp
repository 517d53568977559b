#include "app/CommandLine.h"

#include "foundation/FileSystemNames.h"
#include "store/CalendarFilePaths.h"

#include <array>
#include <optional>
#include <string_view>

std::filesystem::path cmdLineImportFilePath;

namespace {

constexpr std::size_t maxArgPathLength = 1024;
constexpr std::string_view autoStartFlag = "-auto";
constexpr std::string_view importFlag = "-i";

using Arguments = std::array<std::string_view, 3>;

bool isUsablePath(std::string_view i_arg)
{
    return !i_arg.empty() && i_arg.size() <= maxArgPathLength;
}

// The text after the last dot.
std::string_view extensionOf(std::string_view i_path)
{
    const std::size_t dot = i_path.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : i_path.substr(dot + 1);
}

std::filesystem::path makeAbsolute(std::string_view i_path, const std::filesystem::path& i_workingDir)
{
    const std::filesystem::path path(i_path);
    if (i_path.empty() || path.is_absolute() || i_workingDir.empty())
        return path;
    return i_workingDir / path;
}

std::string_view importPathOf(const Arguments& i_arg)
{
    if (i_arg[0] == importFlag)
        return isUsablePath(i_arg[1]) ? i_arg[1] : std::string_view{};
    if (i_arg[1] == importFlag)
        return isUsablePath(i_arg[2]) ? i_arg[2] : std::string_view{};
    if (isUsablePath(i_arg[0]) && i_arg[1].empty() && extensionOf(i_arg[0]) == "ics")
        return i_arg[0];
    return {};
}

std::string_view calendarPathOf(const Arguments& i_arg)
{
    if (i_arg[0].empty() || i_arg[0] == importFlag)
        return {};
    if (i_arg[0] == autoStartFlag || i_arg[0].size() > maxArgPathLength) {
        // "-i" starts the import option; it names no calendar file.
        return isUsablePath(i_arg[1]) && i_arg[1] != importFlag ? i_arg[1] : std::string_view{};
    }
    return extensionOf(i_arg[0]) == "qzv" ? i_arg[0] : std::string_view{};
}

}  // namespace

std::vector<std::filesystem::path> argumentsOf(int i_argc, const char* const* i_argv)
{
    std::vector<std::filesystem::path> args;
    for (int i = 1; i < i_argc; ++i)
        args.emplace_back(i_argv[i]);
    return args;
}

CommandLineArgs parseCommandLine(const std::vector<std::filesystem::path>& i_args,
                                 const std::filesystem::path& i_workingDir)
{
    Arguments arg;
    for (std::size_t i = 0; i < arg.size() && i < i_args.size(); ++i)
        arg[i] = i_args[i].native();

    CommandLineArgs result;
    for (const std::string_view each : arg)
        result.isAutoStartCall = result.isAutoStartCall || each == autoStartFlag;
    result.importFilePath = makeAbsolute(importPathOf(arg), i_workingDir);
    result.evDataFilePath = makeAbsolute(calendarPathOf(arg), i_workingDir);
    return result;
}

bool applyCommandLine(const CommandLineArgs& i_args)
{
    cmdLineEvDataFilePath.clear();
    if (!i_args.evDataFilePath.empty())
        cmdLineEvDataFilePath = fromFsPath(i_args.evDataFilePath);
    cmdLineImportFilePath = i_args.importFilePath;
    return i_args.isAutoStartCall;
}
