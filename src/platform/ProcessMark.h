#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Names a running process so that another process can later tell whether it still runs: the
// computer, the user, the process id and the moment it started (process ids are handed out again,
// the start moment tells a new process under an old id apart).
namespace platform {

struct ProcessMark {
    std::string host;
    std::string user;
    std::int64_t pid = 0;
    // The process's start in clock ticks since the system booted.
    std::uint64_t startTicks = 0;

    bool operator==(const ProcessMark&) const = default;
};

ProcessMark thisProcessMark();

// Whether the process of i_mark runs on this computer now. A process the system shows under the
// same id but with another start is a different one.
bool isProcessRunning(const ProcessMark& i_mark);

// "host user pid startTicks", and back; false for a text of any other form.
std::string formatProcessMark(const ProcessMark& i_mark);
bool parseProcessMark(std::string_view i_text, ProcessMark& o_mark);

}  // namespace platform
