#pragma once

#include <string>

// Which programs would open web pages, for the diagnostic report. Readings only: nothing is
// changed or shown. Results are Windows-1252 program texts, empty when nothing is found.

// The executable of the desktop's default application for https (else http) addresses: the
// first argument of its entry's Exec value, found on PATH when it names no folder.
std::string getDefaultBrowserPathStr();
// The executable of that name on PATH ("firefox" gives "/usr/bin/firefox").
std::string getAppPathStr(const std::string& i_name);
