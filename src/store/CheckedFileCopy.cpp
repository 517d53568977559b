/*
 * Reads the whole source into memory first, so a source that cannot be read never leads to a
 * write.
 */
#include "store/CheckedFileCopy.h"

bool copyFileChecked(const std::filesystem::path& i_source, const std::filesystem::path& i_target,
                     std::error_code& o_error, FileBytesWriter i_writer)
{
    const std::optional<FileBytes> sourceBytes = readWholeFile(i_source, o_error);
    return sourceBytes && writeFileChecked(i_target, sourceBytes->view(), o_error, i_writer);
}
