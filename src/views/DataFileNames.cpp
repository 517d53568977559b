/*
 * Tests and changes the extension of a path by case-sensitive text search alone, without looking
 * at the disk.
 */
#include "views/DataFileNames.h"

namespace {

constexpr std::string_view qzvExtension = ".qzv";
constexpr std::string_view icsExtension = ".ics";

}  // namespace

std::string ensureQzvExtension(const std::string& i_path)
{
    // Only the file name counts: a dot in a folder name must not cut the path there.
    const std::size_t slash = i_path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(i_path).substr(nameStart);
    // A match anywhere in the name counts, so "plan.qzv.bak" is returned as it is.
    if (name.find(qzvExtension) != std::string_view::npos)
        return i_path;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return i_path + std::string(qzvExtension);
    // The dot was found within the name, so nameStart is added to cut the whole path:
    // "a.b/plan.ics" has nameStart 4 and dot 4 and becomes "a.b/plan.qzv".
    return i_path.substr(0, nameStart + dot) + std::string(qzvExtension);
}

bool isIcalFilePath(const std::string& i_path)
{
    return std::string_view(i_path).ends_with(icsExtension);
}

std::string icalToQzvPath(const std::string& i_path)
{
    return i_path.substr(0, i_path.size() - icsExtension.size()) + std::string(qzvExtension);
}

bool isOpenableDataFilePath(const std::string& i_path)
{
    return i_path.find(qzvExtension) != std::string::npos || i_path.find(icsExtension) != std::string::npos;
}
