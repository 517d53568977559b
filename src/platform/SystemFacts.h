#pragma once

#include <string>
#include <string_view>

// What the system tells about itself, the user and the machine (texts in UTF-8).
namespace platform {

// The account name of the user the program runs as; empty when the system does not know it.
std::string currentUserName();
// The machine's processor architecture as the kernel names it ("x86_64", "aarch64").
std::string machineArchitecture();
// The architecture the program itself was built for, in the kernel's naming: a 32-bit build says
// "i686" or "armv7l" also on a 64-bit kernel.
std::string programArchitecture();
// Whether a kernel's machine name ("x86_64", "aarch64", "s390x") is a 64-bit architecture.
bool isSixtyFourBitMachine(std::string_view i_machine);
// The processors the process may run on (its CPU affinity, as taskset or a container limits it),
// at least 1; the hardware's threads where the system does not tell.
unsigned usableProcessorCount();

// The name of the operating system and its kernel: "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
std::string operatingSystemName();

// The system's name from the text of an os-release file: PRETTY_NAME, else NAME, unquoted; empty
// when it has neither.
std::string osReleasePrettyName(std::string_view i_osReleaseText);

}  // namespace platform
