/*
 * Answers questions about the user, the processor and the operating system from the password
 * database, uname, the compiler's target macros, the os-release text and the scheduler. Nothing is
 * kept between calls, so a repeated question asks the system again. Reading the os-release text is
 * separate from parsing it, so the parsing also works on a text handed in.
 */
#include "platform/SystemFacts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

#include <pwd.h>
#include <sched.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

// The value of a shell-style assignment: quotes removed, a backslash keeps the next character.
std::string unquoted(std::string_view i_value)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (i_value.size() < 2 || (i_value.front() != '"' && i_value.front() != '\'') || i_value.back() != i_value.front())
        return std::string(i_value);
    std::string value;
    const std::string_view inner = i_value.substr(1, i_value.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // Only double quotes give the backslash its meaning: "a\$b" becomes a$b, while 'a\$b'
        // keeps it. A backslash that ends the inner text has nothing to escape and stays.
        if (inner[i] == '\\' && i + 1 < inner.size() && i_value.front() == '"')
            ++i;
        value += inner[i];
    }
    return value;
}

// The value of i_key in the os-release text; empty when it has none.
std::string osReleaseValue(std::string_view i_text, std::string_view i_key)
{
    while (!i_text.empty()) {
        const std::size_t end = i_text.find('\n');
        std::string_view line = i_text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The equals sign must follow the key directly, so NAME does not match a line NAME_X=1.
        // The first matching line wins.
        if (line.size() > i_key.size() && line.starts_with(i_key) && line[i_key.size()] == '=')
            return unquoted(line.substr(i_key.size() + 1));
        // Without the npos case, end + 1 would wrap to 0 and the last line would be read forever.
        i_text = end == std::string_view::npos ? std::string_view() : i_text.substr(end + 1);
    }
    return {};
}

std::string readOsRelease()
{
    // The second path is tried only when the first cannot be opened.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream file(path, std::ios::binary);
        if (file)
            return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    return {};
}

}  // namespace

std::string currentUserName()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "";
}

std::string machineArchitecture()
{
    utsname names{};
    return ::uname(&names) == 0 ? names.machine : "";
}

std::string programArchitecture()
{
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__i386__)
    return "i686";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__arm__)
    return "armv7l";
#elif defined(__powerpc64__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return "ppc64le";
#elif defined(__powerpc64__)
    return "ppc64";
#elif defined(__s390x__)
    return "s390x";
#elif defined(__riscv) && __riscv_xlen == 64
    return "riscv64";
#elif defined(__loongarch64)
    return "loongarch64";
#else
    // A build for a machine not named above runs on a kernel of its own kind.
    return machineArchitecture();
#endif
}

bool isSixtyFourBitMachine(std::string_view i_machine)
{
    // "s390x" is compared in full because its name has no 64 at the end.
    return i_machine.ends_with("64") || i_machine.ends_with("64le") || i_machine.ends_with("64be") || i_machine == "s390x";
}

std::string operatingSystemName()
{
    const std::string system = osReleasePrettyName(readOsRelease());
    utsname names{};
    if (::uname(&names) != 0)
        return system;
    const std::string kernel = std::string(names.sysname) + " " + names.release;
    return system.empty() ? kernel : system + ", " + kernel;
}

std::string osReleasePrettyName(std::string_view i_osReleaseText)
{
    std::string name = osReleaseValue(i_osReleaseText, "PRETTY_NAME");
    return name.empty() ? osReleaseValue(i_osReleaseText, "NAME") : name;
}

unsigned usableProcessorCount()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    // hardware_concurrency may return 0 when it cannot tell, hence the lower bound.
    return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace platform
