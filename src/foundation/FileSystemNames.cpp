#include "foundation/FileSystemNames.h"

#include "foundation/Cp1252.h"
#include "foundation/StandIns.h"
#include "foundation/Utf8Conv.h"

#include <cstddef>
#include <optional>

std::string pathTextToUtf8(std::string_view i_text)
{
    if (!holdsStandIn(i_text))
        return cp1252ToUtf8Plain(i_text);
    std::string utf8;
    std::size_t plainStart = 0;
    for (std::size_t pos = 0; pos < i_text.size();) {
        std::size_t length = 0;
        const std::optional<std::string> bytes = nameStandInAt(i_text, pos, length);
        if (!bytes) {
            ++pos;
            continue;
        }
        utf8 += cp1252ToUtf8Plain(i_text.substr(plainStart, pos - plainStart));
        utf8 += *bytes;
        pos += length;
        plainStart = pos;
    }
    return utf8 + cp1252ToUtf8Plain(i_text.substr(plainStart));
}

std::string textNamingPathsToUtf8(std::string_view i_text, const std::vector<std::string_view>& i_paths)
{
    std::string utf8;
    std::size_t done = 0;
    for (const std::string_view path : i_paths) {
        // The search begins at done, so i_paths must be in the order of the text. A path not found
        // is skipped and leaves done alone; its text then comes out as plain text with the rest.
        const std::size_t pos = path.empty() ? std::string_view::npos : i_text.find(path, done);
        if (pos == std::string_view::npos)
            continue;
        utf8 += cp1252ToUtf8Plain(i_text.substr(done, pos - done));
        utf8 += pathTextToUtf8(path);
        done = pos + path.size();
    }
    return utf8 + cp1252ToUtf8Plain(i_text.substr(done));
}

std::filesystem::path toFsPath(std::string_view i_path)
{
    return pathTextToUtf8(i_path);
}

std::string fromFsPath(const std::filesystem::path& i_path)
{
    const std::string& bytes = i_path.native();
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(bytes, pos, codePoint);
        // A byte that begins no UTF-8 character is carried alone.
        const std::size_t taken = length == 0 ? 1 : length;
        const std::optional<char> exact = length == 0 ? std::nullopt : exactCp1252Of(codePoint);
        // Only an exact Windows-1252 counterpart is taken; an approximation would name another
        // file on the way back.
        if (exact)
            text += *exact;
        else
            appendStandIn(text, std::string_view(bytes).substr(pos, taken));
        pos += taken;
    }
    return text;
}

std::string joinPath(std::string_view i_folder, std::string_view i_name)
{
    // An absolute i_name replaces the folder: "/a" and "/b" give "/b".
    return fromFsPath(toFsPath(i_folder) / toFsPath(i_name));
}
