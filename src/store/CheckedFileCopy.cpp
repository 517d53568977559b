#include "store/CheckedFileCopy.h"

#include "foundation/AtomicFileWrite.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace {

std::optional<std::string> readBytes(const std::filesystem::path& i_path)
{
    std::ifstream file(i_path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace

bool copyFileChecked(const std::filesystem::path& i_source, const std::filesystem::path& i_target,
                     FileBytesWriter i_writer)
{
    const std::optional<std::string> sourceBytes = readBytes(i_source);
    if (!sourceBytes)
        return false;

    std::filesystem::path pending = i_target;
    pending += ".copy-tmp";
    const FileBytesWriter writer = i_writer != nullptr ? i_writer : &writeFileAtomically;
    std::error_code ignored;
    if (!writer(pending, *sourceBytes)) {
        std::filesystem::remove(pending, ignored);
        return false;
    }
    const std::optional<std::string> copyBytes = readBytes(pending);
    if (!copyBytes || *copyBytes != *sourceBytes) {
        std::filesystem::remove(pending, ignored);
        return false;
    }
    std::error_code renameError;
    std::filesystem::rename(pending, i_target, renameError);
    if (renameError) {
        std::filesystem::remove(pending, ignored);
        return false;
    }
    return true;
}
