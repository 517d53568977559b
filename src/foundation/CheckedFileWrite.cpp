#include "foundation/CheckedFileWrite.h"

#include "foundation/AtomicFileWrite.h"

#include <array>
#include <fstream>
#include <system_error>

std::optional<std::string> readWholeFile(const std::filesystem::path& i_path)
{
    std::ifstream file(i_path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // Read in blocks: a calendar file has megabytes, and reading it character by character costs
    // far more than writing it.
    std::string bytes;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(i_path, sizeError);
    if (!sizeError)
        bytes.reserve(static_cast<std::size_t>(size));
    std::array<char, 65536> block{};
    try {
        while (file.read(block.data(), block.size()) || file.gcount() > 0)
            bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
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
