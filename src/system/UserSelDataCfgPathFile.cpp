#include "system/UserSelDataCfgPathFile.h"

#include "foundation/TextFiles.h"

#include <string_view>

std::string readUserSelDataCfgPathFile(const std::string& i_path)
{
    const std::string content = readFileToStr(i_path);
    std::string_view folder = std::string_view(content).substr(0, content.find('\n'));
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = folder.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    folder = folder.substr(first, folder.find_last_not_of(blanks) - first + 1);
    if (folder.size() > 1 && folder.ends_with('/'))
        folder.remove_suffix(1);
    return std::string(folder);
}
