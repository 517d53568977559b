#include "platform/ProcessMark.h"

#include "platform/SystemFacts.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include <cerrno>
#include <climits>
#include <csignal>
#include <unistd.h>

namespace platform {

namespace {

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

// What /proc/<pid>/stat tells of process i_pid.
enum class ProcEntry {
    missing,  // no entry to read: the process is gone, or there is no /proc
    ended,    // ended and waits only to be reaped (state Z or X): a killed copy holds nothing
    alive,    // running, with its start (field 22)
};

ProcEntry readProcEntry(std::int64_t i_pid, std::uint64_t& o_startTicks)
{
    std::ifstream stat("/proc/" + std::to_string(i_pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return ProcEntry::missing;
    // The command name (field 2) stands in parentheses and may hold blanks; count after it.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return ProcEntry::missing;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int index = 3; fields >> field; ++index) {
        if (index == 3 && (field == "Z" || field == "X"))
            return ProcEntry::ended;
        if (index == 22)
            return std::from_chars(field.data(), field.data() + field.size(), o_startTicks).ec == std::errc{}
                       ? ProcEntry::alive
                       : ProcEntry::missing;
    }
    return ProcEntry::missing;
}

template <typename Number>
bool parseNumber(std::string_view i_text, Number& o_value)
{
    const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), o_value);
    return error == std::errc{} && end == i_text.data() + i_text.size();
}

}  // namespace

ProcessMark thisProcessMark()
{
    ProcessMark mark{hostName(), currentUserName(), ::getpid(), 0};
    readProcEntry(mark.pid, mark.startTicks);
    return mark;
}

bool isProcessRunning(const ProcessMark& i_mark)
{
    if (i_mark.pid <= 0 || i_mark.pid > INT_MAX)
        return false;
    std::uint64_t ticks = 0;
    switch (readProcEntry(i_mark.pid, ticks)) {
    case ProcEntry::alive: return ticks == i_mark.startTicks;
    case ProcEntry::ended: return false;
    case ProcEntry::missing: break;
    }
    // Without /proc only the id can tell.
    return ::kill(static_cast<pid_t>(i_mark.pid), 0) == 0 || errno == EPERM;
}

std::string formatProcessMark(const ProcessMark& i_mark)
{
    return i_mark.host + ' ' + i_mark.user + ' ' + std::to_string(i_mark.pid) + ' ' + std::to_string(i_mark.startTicks);
}

bool parseProcessMark(std::string_view i_text, ProcessMark& o_mark)
{
    std::vector<std::string_view> parts;
    while (!i_text.empty()) {
        const std::size_t blank = i_text.find(' ');
        parts.push_back(i_text.substr(0, blank));
        i_text = blank == std::string_view::npos ? std::string_view{} : i_text.substr(blank + 1);
    }
    if (parts.size() != 4 || parts[0].empty() || parts[1].empty())
        return false;
    ProcessMark mark{std::string(parts[0]), std::string(parts[1]), 0, 0};
    if (!parseNumber(parts[2], mark.pid) || !parseNumber(parts[3], mark.startTicks))
        return false;
    o_mark = std::move(mark);
    return true;
}

}  // namespace platform
