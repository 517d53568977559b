#include "platform/ZoneFolderNames.h"

#include <array>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isZoneFile(const fs::path& i_path)
{
    std::ifstream in(i_path, std::ios::binary);
    std::array<char, 4> magic{};
    return in.read(magic.data(), magic.size()) && std::string_view(magic.data(), magic.size()) == "TZif";
}

}  // namespace

std::set<std::string, std::less<>> zoneNamesInFolder(const fs::path& i_zoneFolder)
{
    std::set<std::string, std::less<>> names;
    std::error_code error;
    fs::recursive_directory_iterator it(i_zoneFolder, fs::directory_options::skip_permission_denied, error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().lexically_relative(i_zoneFolder).generic_string();
        // A link that leads nowhere is no zone, and no reason to stop.
        std::error_code entryError;
        if (it.depth() == 0 && (name == "posix" || name == "right") && it->is_directory(entryError)) {
            it.disable_recursion_pending();
            continue;
        }
        if (name != "posixrules" && it->is_regular_file(entryError) && isZoneFile(it->path()))
            names.insert(name);
    }
    return names;
}

}  // namespace platform
