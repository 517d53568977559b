#include "foundation/ExecutablePath.h"

#include "foundation/Utf8Conv.h"

#include <filesystem>
#include <system_error>

std::string exeFolderStr;
std::string exeFileNameStr;
std::string exeBaseNameStr;

void splitExecutablePathIntoGlobals()
{
    std::error_code error;
    const std::string fullPath = utf8ToCp1252Plain(std::filesystem::read_symlink("/proc/self/exe", error).string());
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
