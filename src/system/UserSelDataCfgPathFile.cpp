#include "system/UserSelDataCfgPathFile.h"

#include "foundation/FileSystemNames.h"
#include "foundation/TextFiles.h"
#include "foundation/Utf8Conv.h"

#include <string_view>

std::string readUserSelDataCfgPathFile(const std::string& i_path)
{
    const std::string content = readFileToStr(i_path);
    constexpr std::string_view blanks = " \t\r";
    std::string_view rest(content);
    // White space and line breaks around the folder go; the words are not joined with single
    // blanks, which would turn a folder with two blanks in a row, or a second line, into another one.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view folder = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t first = folder.find_first_not_of(blanks);
        if (first == std::string_view::npos)
            continue;
        folder = folder.substr(first, folder.find_last_not_of(blanks) - first + 1);
        if (folder.size() > 1 && folder.ends_with('/'))
            folder.remove_suffix(1);
        // Written on this desktop the file is UTF-8 and names any folder; one of the Windows
        // version holds a Windows-1252 path, read as ever.
        return isWellFormedUtf8(folder) ? fromFsPath(std::string(folder)) : std::string(folder);
    }
    return {};
}
