#include "foundation/TempFileNames.h"

#include "foundation/NumConv.h"

#include <atomic>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace {

constexpr std::string_view tempNameMark = ".zandrel-tmp-";

// Keeps the names of temporary files apart when two threads write at once.
std::atomic<unsigned> tempNameCounter{0};

bool isNumberField(std::string_view i_text)
{
    return !i_text.empty() && isAllDigits(i_text);
}

std::filesystem::path procEntry(pid_t i_pid, const char* i_entry)
{
    return std::filesystem::path("/proc") / std::to_string(i_pid) / i_entry;
}

// The executable of process i_pid; empty when it is gone or not ours to read. The kernel marks a
// replaced executable (an update while the program runs) with " (deleted)".
std::string executableOf(pid_t i_pid)
{
    std::error_code error;
    std::string path = std::filesystem::read_symlink(procEntry(i_pid, "exe"), error).string();
    constexpr std::string_view deletedMark = " (deleted)";
    if (path.ends_with(deletedMark))
        path.resize(path.size() - deletedMark.size());
    return path;
}

// The process name of i_pid (readable for any user's process); empty when it is gone.
std::string processNameOf(pid_t i_pid)
{
    std::ifstream file(procEntry(i_pid, "comm"));
    std::string name;
    std::getline(file, name);
    return name;
}

}  // namespace

std::filesystem::path makeTempFilePath(const std::filesystem::path& i_target)
{
    std::filesystem::path path = i_target;
    path += std::string(tempNameMark) + std::to_string(::getpid()) + "-" + std::to_string(tempNameCounter++);
    return path;
}

pid_t tempFileWriterPid(const std::filesystem::path& i_fileName)
{
    const std::string name = i_fileName.filename().string();
    const std::size_t mark = name.rfind(tempNameMark);
    if (mark == std::string::npos || mark == 0)
        return 0;
    const std::string_view rest = std::string_view(name).substr(mark + tempNameMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !isNumberField(rest.substr(0, dash)) || !isNumberField(rest.substr(dash + 1)))
        return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    return error == std::errc() && end == rest.data() + dash ? pid : 0;
}

bool isRunningCopyOfThisProgram(pid_t i_pid)
{
    if (i_pid <= 0)
        return false;
    if (i_pid == ::getpid())
        return true;
    std::error_code error;
    if (!std::filesystem::exists(procEntry(i_pid, ""), error))
        return false;
    const std::string executable = executableOf(i_pid);
    if (!executable.empty() && executable == executableOf(::getpid()))
        return true;
    const std::string name = processNameOf(i_pid);
    return !name.empty() && name == processNameOf(::getpid());
}

int removeStaleTempFiles(const std::filesystem::path& i_folder)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(i_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = tempFileWriterPid(entry->path());
        std::error_code ignored;
        // A link of that name is not a file this program wrote.
        if (writer == 0 || entry->symlink_status(ignored).type() != std::filesystem::file_type::regular ||
            isRunningCopyOfThisProgram(writer))
            continue;
        if (std::filesystem::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}
