/*
 * Writes, removes and reads back the desktop entry that starts the program at login. The setting
 * drives updateAutoStartRegistryEntry, while the getters read the file afresh on each call and so
 * report what it holds, not what the setting says. They share one path and one Exec parser, and a
 * missing file, a missing Exec line and an unparsable one all end as an empty argument list.
 */
#include "system/AutoStartEntry.h"

#include "foundation/FileSystemNames.h"
#include "foundation/Utf8Conv.h"
#include "platform/XdgFolders.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "system/DesktopEntryText.h"
#include "system/DesktopExec.h"
#include "system/DesktopFiles.h"
#include "system/RemovableMedia.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view autoStartArgument = "-auto";

std::filesystem::path autoStartEntryPath()
{
    return platform::userConfigFolder() / "autostart" / "zandrel.desktop";
}

std::string autoStartEntryText(const std::string& i_program)
{
    // The name is turned into UTF-8 before it is escaped. Program and switch go to buildExecValue
    // as separate arguments, so a blank in the path does not split it.
    return "[Desktop Entry]\nType=Application\nName=" + escapeDesktopStringValue(cp1252ToUtf8Plain(applicationNameStr)) +
           "\nExec=" + buildExecValue({{i_program}, {std::string(autoStartArgument)}}) +
           "\nX-GNOME-Autostart-enabled=true\n";
}

std::vector<ExecArgument> execArgumentsOf(std::string_view i_entryText)
{
    const std::optional<std::string> exec = desktopEntryValue(i_entryText, "Desktop Entry", "Exec");
    if (!exec)
        return {};
    return parseExecValue(*exec).value_or(std::vector<ExecArgument>{});
}

std::vector<ExecArgument> autoStartArguments()
{
    const std::optional<std::string> text = readDesktopFile(autoStartEntryPath());
    return text ? execArgumentsOf(*text) : std::vector<ExecArgument>{};
}

}  // namespace

void updateAutoStartRegistryEntry()
{
    if (isExecDirOnRemovableMedia(false))
        return;
    if (CfgVars::doAutoStart) {
        // When no program file can be determined, an entry that is already there stays as it is.
        if (const std::optional<std::string> program = programFileForDesktopEntry(autoStartEntryPath()))
            writeDesktopFileIfChanged(autoStartEntryPath(), autoStartEntryText(*program));
    } else {
        removeDesktopFile(autoStartEntryPath());
    }
}

std::string getAutoStartRegistrySettingStr()
{
    return fromFsPath(joinedExecArguments(autoStartArguments(), false));
}

bool isAutoStartRegistryEntrySet()
{
    // Whatever program the Exec line names counts, not just this one.
    return !autoStartArguments().empty();
}

std::string getAutoStartProgramPath()
{
    const std::vector<ExecArgument> arguments = autoStartArguments();
    return arguments.empty() ? std::string() : fromFsPath(arguments.front().text);
}

std::string parseAutoStartProgramPath(std::string_view i_entryText)
{
    const std::vector<ExecArgument> arguments = execArgumentsOf(i_entryText);
    // The path stays as parsed here, without the fromFsPath conversion that
    // getAutoStartProgramPath applies.
    return arguments.empty() ? std::string() : arguments.front().text;
}

std::string autoStartEntryPathStr()
{
    return fromFsPath(autoStartEntryPath());
}
