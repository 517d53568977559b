#include "system/DesktopFiles.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SystemErrorText.h"
#include "foundation/Utf8Conv.h"

#include <fstream>
#include <iterator>

void showDesktopFileFailure(const std::filesystem::path& i_path, std::string_view i_failedAction,
                            const std::error_code& i_error)
{
    const std::string text = "Die Datei\n" + utf8ToCp1252Plain(i_path.string()) + "\nkonnte nicht " +
                             std::string(i_failedAction) +
                             std::string(" werden. Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252) +
                             systemErrorText(i_error) + "\"";
    showMsgBoxDialog("Desktop-Integration", text, 750, 360, false, false, NORMAL_MBKIND);
}

std::optional<std::string> readDesktopFile(const std::filesystem::path& i_path, std::error_code& o_error)
{
    o_error.clear();
    std::ifstream file(i_path, std::ios::binary);
    if (!file) {
        if (const std::error_code error = lastSystemError(); error != std::errc::no_such_file_or_directory)
            o_error = error ? error : std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        o_error = std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readDesktopFile(const std::filesystem::path& i_path)
{
    std::error_code ignored;
    return readDesktopFile(i_path, ignored);
}

DesktopFileWrite writeDesktopFileIfChanged(const std::filesystem::path& i_path, std::string_view i_bytes)
{
    if (readDesktopFile(i_path) == i_bytes)
        return DesktopFileWrite::unchanged;
    std::error_code error;
    std::filesystem::create_directories(i_path.parent_path(), error);
    if (error || !writeFileAtomically(i_path, i_bytes, error)) {
        showDesktopFileFailure(i_path, "geschrieben", error);
        return DesktopFileWrite::failed;
    }
    return DesktopFileWrite::written;
}

bool removeDesktopFile(const std::filesystem::path& i_path)
{
    std::error_code error;
    std::filesystem::remove(i_path, error);
    if (!error)
        return true;
    showDesktopFileFailure(i_path, "gelöscht"_w1252, error);
    return false;
}

std::filesystem::path programFileForDesktop()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}
