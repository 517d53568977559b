/*
 * Finds the running program's file through /proc/self/exe and keeps its path and parts in globals.
 * A first getExeFolderStr runs the whole chain: the split asks for the full path, which asks
 * getProgramFile, which reads the link only while programFile is empty.
 */
#include "foundation/ExecutablePath.h"

#include "foundation/FileSystemNames.h"

#include <string_view>
#include <system_error>

std::string exeFolderStr;
std::string exeFileNameStr;
std::string exeBaseNameStr;
std::filesystem::path programFile;

std::filesystem::path liveProgramFile(const std::filesystem::path& i_linkTarget)
{
    constexpr std::string_view deletedMark = " (deleted)";
    const std::string& text = i_linkTarget.native();
    // "/opt/kal (deleted)" becomes "/opt/kal" only if that file exists; a program really named
    // with this ending keeps its name.
    if (!text.ends_with(deletedMark))
        return i_linkTarget;
    std::filesystem::path live = text.substr(0, text.size() - deletedMark.size());
    std::error_code error;
    return std::filesystem::exists(live, error) ? live : i_linkTarget;
}

void rememberProgramFile()
{
    std::error_code error;
    // A failed read gives an empty path, so the next getProgramFile tries again.
    programFile = liveProgramFile(std::filesystem::read_symlink("/proc/self/exe", error));
}

const std::filesystem::path& getProgramFile()
{
    if (programFile.empty())
        rememberProgramFile();
    return programFile;
}

void splitExecutablePathIntoGlobals()
{
    const std::string fullPath = getExecutableFullPathStr();
    const std::size_t slash = fullPath.rfind('/');
    exeFileNameStr = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
    exeFolderStr = slash == std::string::npos ? fullPath : fullPath.substr(0, slash);
    // Without a dot rfind gives npos and the whole name stays; "kal.1.bin" gives "kal.1".
    exeBaseNameStr = exeFileNameStr.substr(0, exeFileNameStr.rfind('.'));
}

const std::string& getExeFolderStr()
{
    if (exeFolderStr.empty())
        splitExecutablePathIntoGlobals();
    return exeFolderStr;
}

std::string getExecutableFullPathStr()
{
    return fromFsPath(getProgramFile());
}
