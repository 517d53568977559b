#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The bytes of a file, unchanged; empty when it cannot be read.
inline std::string readFileBytes(const std::filesystem::path& i_path)
{
    std::ifstream file(i_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void writeFileBytes(const std::filesystem::path& i_path, std::string_view i_bytes)
{
    std::ofstream file(i_path, std::ios::binary | std::ios::trunc);
    file.write(i_bytes.data(), static_cast<std::streamsize>(i_bytes.size()));
}

// The text with every line end made i_lineEnd, as other systems leave a file: each LF becomes it,
// each CR goes.
inline std::string withLineEnds(std::string_view i_text, std::string_view i_lineEnd)
{
    std::string text;
    for (const char ch : i_text) {
        if (ch == '\n')
            text += i_lineEnd;
        else if (ch != '\r')
            text += ch;
    }
    return text;
}

// The files directly in a folder, in the order of their names; none when it is missing.
inline std::vector<std::filesystem::path> filesInFolder(const std::filesystem::path& i_folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(i_folder, ignored))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Those of them whose names end with i_nameEnd.
inline std::vector<std::filesystem::path> filesInFolderEndingWith(const std::filesystem::path& i_folder,
                                                                   std::string_view i_nameEnd)
{
    std::vector<std::filesystem::path> files = filesInFolder(i_folder);
    std::erase_if(files, [i_nameEnd](const std::filesystem::path& i_file) {
        return !i_file.filename().string().ends_with(i_nameEnd);
    });
    return files;
}

// The names in a folder, for checks that nothing was left behind.
inline int countFolderEntries(const std::filesystem::path& i_folder)
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(i_folder),
                                          std::filesystem::directory_iterator()));
}
