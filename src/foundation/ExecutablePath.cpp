#include "foundation/ExecutablePath.h"

#include "foundation/Utf8Conv.h"

#include <filesystem>
#include <system_error>

std::string exeFolderStr;
std::string exeFileNameStr;
std::string exeBaseNameStr;

namespace {

std::string readExecutablePath()
{
    std::error_code error;
    return utf8ToCp1252Plain(std::filesystem::read_symlink("/proc/self/exe", error).string());
}

}  // namespace

void splitExecutablePathIntoGlobals()
{
    const std::string fullPath = readExecutablePath();
    const std::size_t slash = fullPath.rfind('/');
    exeFileNameStr = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
    exeFolderStr = slash == std::string::npos ? fullPath : fullPath.substr(0, slash);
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
    static std::string fullPath;
    if (fullPath.empty())
        fullPath = readExecutablePath();
    return fullPath;
}
