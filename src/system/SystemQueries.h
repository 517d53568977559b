#pragma once

#include <cstdint>
#include <string>

// Questions about the system, the user and the machine. Texts are Windows-1252.

// The program's code of the Windows release it runs on, 0 to 20. This system is newer than every
// release the codes name, so it is always 19.
int getWindowsVersionCode();
// Ends the program (ProgramExit with code 1) after a plain box that names the system it runs on
// as too old, when the version code is below the oldest release's (3); returns otherwise.
void exitIfWindowsTooOld();
void exitIfSystemTooOld(int i_versionCode);
// The name of the operating system and its kernel, which the diagnostic report shows in place of
// a Windows release.
std::string getSystemNameStr();

// The account name of the user; empty when the system does not know it.
std::string getCurrentUserNameStr();
// True when the program runs with administrator rights (as root). The first answer stays for
// the rest of the run.
bool isCurrentUserAdmin();
// "Administrator" or "Limited user", for the report.
std::string getUserTypeStr();
// The processor architecture as the program's own process sees it: its build's ("x86_64", "i686").
std::string getProgramArchitecture32or64Bit();
// A 32-bit program on a 64-bit kernel.
bool isRunningUnderWow64();

// Whether the filesystem that holds i_path (a file path) has more than i_requiredBytes free for
// the user: exactly the needed bytes are not enough. Every path is checked on its own filesystem;
// when the system cannot tell, the answer is true, so that a save is not held back.
bool isEnoughDiskSpaceFree(std::uint32_t i_requiredBytes, const std::string& i_path);
