#pragma once

namespace platform {

// True when the program runs with administrator rights, which on this system means as root.
bool isAdministrator();

}  // namespace platform
