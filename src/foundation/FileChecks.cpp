/*
 * Answers questions about files and folders by turning the program's path text into a file system
 * path and asking the system afresh on each call. The tests differ in what they do with errors:
 * fileExists and the name search can throw a filesystem_error, while the others turn a failed
 * examination into false or an empty path.
 */
#include "foundation/FileChecks.h"

#include "foundation/FileSystemNames.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

bool fileExists(const std::string& i_path)
{
    const std::filesystem::path path = toFsPath(i_path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!error)
        return std::filesystem::exists(status);
    // These errors count as "not there". Anything else, such as an I/O error, must not pass for a
    // missing file, since a caller could then act as if nothing were at the path.
    switch (error.value()) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case ENAMETOOLONG:
    case ELOOP:
        return false;
    default:
        throw std::filesystem::filesystem_error("fileExists", path, error);
    }
}

bool isPathThere(const std::string& i_path)
{
    std::error_code ignored;
    return std::filesystem::exists(toFsPath(i_path), ignored);
}

bool dirExists(const std::string& i_path)
{
    const std::filesystem::path path = toFsPath(i_path);
    struct stat info {};
    // For a folder, X_OK means the right to enter it, which chdir needs too; read permission alone
    // would not do.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool isRegularFile(const std::string& i_path)
{
    struct stat info {};
    return ::stat(toFsPath(i_path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::filesystem::path getCurrentDir()
{
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    // An empty path becomes an empty text in getCurrentDirStr.
    return error ? std::filesystem::path() : current;
}

std::string getCurrentDirStr()
{
    return fromFsPath(getCurrentDir());
}

bool findFileInDirContaining(const std::string& i_dirPath, const std::string& i_part1, const std::string& i_part2)
{
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(toFsPath(i_dirPath))) {
        const std::string name = fromFsPath(entry.path().filename());
        // The parts may overlap and stand in either order: "ab" and "bc" are both found in "abc".
        // An empty part matches every name.
        if (name.find(i_part1) != std::string::npos && name.find(i_part2) != std::string::npos)
            return true;
    }
    return false;
}

bool dirHasFileContaining(const std::string& i_dirPath, const std::string& i_part)
{
    // The same part twice makes both tests one.
    return findFileInDirContaining(i_dirPath, i_part, i_part);
}
