/*
 * Cuts texts at a position found by searching from the right, or from the left for the first
 * occurrence of a term. The functions work on the characters alone, never ask the file system and
 * share nothing but the two separators.
 */
#include "foundation/PathParts.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view pathSeparators = "/\\";

}  // namespace

std::string getFileNamePart(const std::string& i_path)
{
    const std::size_t separator = i_path.find_last_of(pathSeparators);
    return separator == std::string::npos ? i_path : i_path.substr(separator + 1);
}

std::string getDirPart(const std::string& i_path)
{
    const std::size_t separator = i_path.find_last_of(pathSeparators);
    return separator == std::string::npos ? std::string() : i_path.substr(0, separator);
}

void getDirPartCStr(const char* i_path, char* o_buffer, std::size_t i_bufferSize)
{
    if (i_bufferSize == 0)
        return;
    const std::string_view path(i_path);
    const std::size_t separator = path.find_last_of(pathSeparators);
    const bool hasDirPart = separator != std::string_view::npos && separator + 1 < path.size();
    // The separator's index is also the folder's length, and one byte must stay for the zero: 8
    // bytes hold a folder of 7 characters, not of 8.
    const std::size_t length = hasDirPart && separator < i_bufferSize ? separator : 0;
    std::memcpy(o_buffer, i_path, length);
    o_buffer[length] = '\0';
}

std::string stripFileExtension(const std::string& i_path)
{
    // Without a dot rfind gives npos, which substr takes as everything.
    return i_path.substr(0, i_path.rfind('.'));
}

std::string getFileExtension(const std::string& i_path)
{
    const std::size_t dot = i_path.rfind('.');
    return dot == std::string::npos ? i_path : i_path.substr(dot + 1);
}

std::string substrFromFirst(const std::string& i_text, const std::string& i_term)
{
    if (i_text.empty() || i_term.empty())
        return {};
    const std::size_t found = i_text.find(i_term);
    return found == std::string::npos ? i_text : i_text.substr(found);
}
