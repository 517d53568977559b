#include "app/CommandLine.h"

#include "foundation/FileSystemNames.h"
#include "store/CalendarFilePaths.h"
#include "system/DesktopExec.h"

#include <array>
#include <optional>
#include <string>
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

// Whether the word ends with a quote that no backslash escapes.
bool endsWithClosingQuote(std::string_view i_word)
{
    if (i_word.size() < 2 || !i_word.ends_with('"'))
        return false;
    std::size_t numBackslashes = 0;
    for (std::size_t i = i_word.size() - 1; i > 0 && i_word[i - 1] == '\\'; --i)
        ++numBackslashes;
    return numBackslashes % 2 == 0;
}

// xdg-open on a desktop without a desktop environment reads the command of a desktop entry by
// splitting it at blanks and keeps its quotes, so a path the entry quotes ("/k/Meine Termine.qzv")
// arrives in pieces ("\"/k/Meine", "Termine.qzv\""): the words from one that begins with a quote
// to the one that closes it are that path again. A word whose quote is never closed stays as it is.
std::vector<std::filesystem::path> withQuotedPiecesJoined(const std::vector<std::filesystem::path>& i_args)
{
    std::vector<std::filesystem::path> joined;
    for (std::size_t first = 0; first < i_args.size(); ++first) {
        std::string quoted = i_args[first].native();
        std::size_t last = first;
        if (quoted.starts_with('"')) {
            while (!endsWithClosingQuote(quoted) && last + 1 < i_args.size())
                quoted += " " + i_args[++last].native();
        }
        const std::optional<std::vector<ExecArgument>> path =
            quoted.starts_with('"') && endsWithClosingQuote(quoted) ? parseExecValue(quoted) : std::nullopt;
        if (path && path->size() == 1 && !path->front().isFieldCode) {
            joined.emplace_back(path->front().text);
            first = last;
        } else {
            joined.push_back(i_args[first]);
        }
    }
    return joined;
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
    const std::vector<std::filesystem::path> words = withQuotedPiecesJoined(i_args);
    Arguments arg;
    for (std::size_t i = 0; i < arg.size() && i < words.size(); ++i)
        arg[i] = words[i].native();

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
