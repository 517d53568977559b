#include "store/CheckedFileCopy.h"

bool copyFileChecked(const std::filesystem::path& i_source, const std::filesystem::path& i_target,
                     FileBytesWriter i_writer)
{
    const std::optional<std::string> sourceBytes = readWholeFile(i_source);
    return sourceBytes && writeFileChecked(i_target, *sourceBytes, i_writer);
}
