#include "foundation/FileSystemNames.h"

#include "foundation/Utf8Conv.h"

std::filesystem::path toFsPath(std::string_view i_path)
{
    return cp1252ToUtf8Plain(i_path);
}

std::string fromFsPath(const std::filesystem::path& i_path)
{
    return utf8ToCp1252Plain(i_path.native());
}

std::string joinPath(std::string_view i_folder, std::string_view i_name)
{
    return fromFsPath(toFsPath(i_folder) / toFsPath(i_name));
}
