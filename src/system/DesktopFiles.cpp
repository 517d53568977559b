/*
 * Reads, writes and removes the desktop's small files and tells the user in a box when a write or
 * removal fails. A write first compares the present bytes, then resolves a symbolic link, creates
 * the folder and replaces the file, stopping at the first step that fails. Reading shows no box
 * itself and hands its error to the caller. The program's own path is checked here before it may
 * go into an entry.
 */
#include "system/DesktopFiles.h"

#include "foundation/FileSystemNames.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileBehindLink.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SystemErrorText.h"
#include "foundation/Utf8Conv.h"

#include <fstream>
#include <iterator>

namespace {

// The box in which the desktop integration tells what it could not do.
void showDesktopNotice(const std::string& i_text)
{
    showMsgBoxDialog("Desktop-Integration", i_text, 750, 360, false, false, NORMAL_MBKIND);
}

}  // namespace

void showDesktopFileFailure(const std::filesystem::path& i_path, std::string_view i_failedAction,
                            const std::error_code& i_error)
{
    // i_failedAction completes "konnte nicht ... werden", so it has to be a German participle such
    // as "geschrieben".
    const std::string text = "Die Datei\n" + fromFsPath(i_path) + "\nkonnte nicht " +
                             std::string(i_failedAction) +
                             std::string(" werden. Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252) +
                             systemErrorText(i_error) + "\"";
    showDesktopNotice(text);
}

std::optional<std::string> readDesktopFile(const std::filesystem::path& i_path, std::error_code& o_error)
{
    // Cleared first, so an error left over from an earlier call cannot make a missing file look
    // unreadable.
    o_error.clear();
    std::ifstream file(i_path, std::ios::binary);
    if (!file) {
        // The system error is fetched right after the failed open, before another call can change
        // it. If the system gives no reason, io_error stands in, as a clear o_error would tell the
        // caller that the file is missing.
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

namespace {

// The file a write of i_path replaces (often, through a link, a file in a repository of the user's
// settings). A link that leads to no file is told in a box; nothing then.
std::optional<std::filesystem::path> replacedFile(const std::filesystem::path& i_path)
{
    std::error_code error;
    if (std::optional<std::filesystem::path> file = fileBehindLink(i_path, error))
        return file;
    showDesktopNotice("Die Datei\n" + fromFsPath(i_path) +
                      std::string("\nist eine symbolische Verknüpfung, die auf keine vorhandene Datei zeigt. Sie "
                                  "wurde nicht geändert; bitte prüfen Sie die Verknüpfung."_w1252));
    return std::nullopt;
}

}  // namespace

DesktopFileWrite writeDesktopFileIfChanged(const std::filesystem::path& i_path, std::string_view i_bytes)
{
    // A missing or unreadable file gives nullopt, which equals no bytes, not even empty ones.
    // Empty i_bytes therefore still create a missing file.
    if (readDesktopFile(i_path) == i_bytes)
        return DesktopFileWrite::unchanged;
    // From here on the link's target is used, so the folder created below is the target's and the
    // link itself is not replaced.
    const std::optional<std::filesystem::path> file = replacedFile(i_path);
    if (!file)
        return DesktopFileWrite::failed;
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    // An error from creating the folder skips the write and is the one reported; otherwise the
    // write fills in its own.
    if (error || !writeFileAtomicallyKeepingAccess(*file, i_bytes, error)) {
        showDesktopFileFailure(*file, "geschrieben", error);
        return DesktopFileWrite::failed;
    }
    return DesktopFileWrite::written;
}

bool removeDesktopFile(const std::filesystem::path& i_path)
{
    std::error_code error;
    // The return value is not needed: remove returns false without an error for a missing file,
    // which counts as success here. For a symbolic link it removes the link, not the target.
    std::filesystem::remove(i_path, error);
    if (!error)
        return true;
    showDesktopFileFailure(i_path, "gelöscht"_w1252, error);
    return false;
}

std::filesystem::path programFileForDesktop()
{
    return getProgramFile();
}

std::optional<std::string> programFileForDesktopEntry(const std::filesystem::path& i_entry)
{
    // Binding the returned path to a const reference keeps it alive until the end of the function.
    const std::filesystem::path& program = programFileForDesktop();
    std::string reason;
    std::error_code error;
    // The encoding is tested first, so a path that is not UTF-8 gets that reason even if the file
    // is gone too. A failed file query counts as a missing file.
    if (!isWellFormedUtf8(program.native()))
        reason = "Sein Pfad enthält Zeichen, die nicht in UTF-8 geschrieben sind, und kann darum nicht in einem "
                 "Desktop-Eintrag stehen. Bitte legen Sie das Programm in einen Ordner, dessen Name nur "
                 "UTF-8-Zeichen enthält."_w1252;
    else if (!std::filesystem::is_regular_file(program, error))
        reason = "Die Programmdatei ist dort nicht mehr vorhanden; sie wurde wohl entfernt oder verschoben, "
                 "während das Programm lief."_w1252;
    if (reason.empty())
        return program.native();
    showDesktopNotice("Die Datei\n" + fromFsPath(i_entry) +
                      std::string("\nwurde nicht geschrieben und bleibt, wie sie war: Sie müsste das Programm\n"_w1252) +
                      fromFsPath(program) + "\nstarten.\n\n" + reason);
    return std::nullopt;
}
