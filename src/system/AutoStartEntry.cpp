#include "system/AutoStartEntry.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/ExecutablePath.h"
#include "foundation/Utf8Conv.h"
#include "platform/XdgFolders.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "system/RemovableMedia.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view execKey = "Exec=";
constexpr std::string_view autoStartArgument = " -auto";

std::filesystem::path autoStartEntryPath()
{
    return platform::userConfigFolder() / "autostart" / "zandrel.desktop";
}

// A path for the Exec line: in double quotes, with the characters the entry format escapes
// there escaped.
std::string quotedExecPath(const std::string& i_utf8Path)
{
    std::string quoted = "\"";
    for (const char c : i_utf8Path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string unquotedExecPath(std::string_view i_value)
{
    if (i_value.empty() || i_value.front() != '"')
        return std::string(i_value);
    std::string path;
    for (std::size_t i = 1; i < i_value.size() && i_value[i] != '"'; ++i) {
        if (i_value[i] == '\\' && i + 1 < i_value.size())
            ++i;
        path += i_value[i];
    }
    return path;
}

}  // namespace

void updateAutoStartRegistryEntry()
{
    if (isExecDirOnRemovableMedia(false))
        return;
    const std::filesystem::path entry = autoStartEntryPath();
    std::error_code error;
    if (!CfgVars::doAutoStart) {
        std::filesystem::remove(entry, error);
        return;
    }
    std::filesystem::create_directories(entry.parent_path(), error);
    const std::string text = "[Desktop Entry]\nType=Application\nName=" + cp1252ToUtf8Plain(applicationNameStr) +
                             "\nExec=" + quotedExecPath(cp1252ToUtf8Plain(getExecutableFullPathStr())) +
                             std::string(autoStartArgument) + "\nX-GNOME-Autostart-enabled=true\n";
    writeFileAtomically(entry, text, error);
}

std::string getAutoStartProgramPath()
{
    std::ifstream file(autoStartEntryPath(), std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return utf8ToCp1252Plain(parseAutoStartProgramPath(text.str()));
}

std::string parseAutoStartProgramPath(std::string_view i_entryText)
{
    std::istringstream lines{std::string(i_entryText)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.starts_with(execKey))
            continue;
        std::string_view value = std::string_view(line).substr(execKey.size());
        if (value.ends_with(autoStartArgument))
            value.remove_suffix(autoStartArgument.size());
        return unquotedExecPath(value);
    }
    return {};
}
