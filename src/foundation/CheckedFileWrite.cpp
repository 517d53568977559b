#include "foundation/CheckedFileWrite.h"

#include "foundation/AtomicFileWrite.h"

#include <fstream>
#include <iterator>
#include <system_error>

std::optional<std::string> readWholeFile(const std::filesystem::path& i_path)
{
    std::ifstream file(i_path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return bytes;
}

bool writeFileChecked(const std::filesystem::path& i_path, std::string_view i_bytes, FileBytesWriter i_writer)
{
    std::filesystem::path pending = i_path;
    pending += ".write-tmp";
    const FileBytesWriter writer = i_writer != nullptr ? i_writer : &writeFileAtomically;
    std::error_code ignored;
    if (!writer(pending, i_bytes)) {
        std::filesystem::remove(pending, ignored);
        return false;
    }
    const std::optional<std::string> written = readWholeFile(pending);
    if (!written || *written != i_bytes) {
        std::filesystem::remove(pending, ignored);
        return false;
    }
    std::error_code renameError;
    std::filesystem::rename(pending, i_path, renameError);
    if (renameError) {
        std::filesystem::remove(pending, ignored);
        return false;
    }
    return syncFolder(i_path.has_parent_path() ? i_path.parent_path() : std::filesystem::path("."));
}
