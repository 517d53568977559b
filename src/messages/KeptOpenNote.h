#pragma once

#include <string>

// The end of the box of a road that stopped before it closed the calendar file at i_openPath:
// that calendar stays open, and the user works on in it.
std::string keptOpenNote(const std::string& i_openPath);
