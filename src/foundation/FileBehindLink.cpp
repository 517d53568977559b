#include "foundation/FileBehindLink.h"

std::optional<std::filesystem::path> fileBehindLink(const std::filesystem::path& i_path, std::error_code& o_error)
{
    o_error.clear();
    std::error_code ignored;
    if (!std::filesystem::is_symlink(i_path, ignored))
        return i_path;
    std::filesystem::path target = std::filesystem::canonical(i_path, o_error);
    if (o_error)
        return std::nullopt;
    if (!std::filesystem::is_regular_file(target, o_error)) {
        if (!o_error)
            o_error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    return target;
}
