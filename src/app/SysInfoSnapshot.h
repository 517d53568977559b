#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The values the diagnostic report shows, gathered once: when the report view is entered and for
// each report file. Drawing the report reads only this, no file and no process. Texts are
// Windows-1252.

// One line: label + " = " + value, or the label alone for a heading or a line that carries its
// own wording.
struct SysInfoLine {
    std::string label;
    std::string value;
    bool hasValue = true;
};

struct SysInfoSnapshot {
    std::string programName;
    std::string programVersion;
    int numNormEvents = 0;
    int numSeriesEvents = 0;
    int progStartCount = 0;
    std::vector<SysInfoLine> pathLines;      // heading "PATH VARIABLES:" first
    std::vector<SysInfoLine> registryLines;  // heading "REGISTRY-ENTRIES:" first
    std::vector<SysInfoLine> systemLines;    // heading "SYSTEMS-INFOS:" first
    std::vector<std::string> timingLines;
    std::vector<std::string> jsonLines;
    std::vector<std::string> localZoneLines;
    std::vector<std::string> homeZoneLines;
    bool areBothZonesSame = false;
};

SysInfoSnapshot takeSysInfoSnapshot();

// Milliseconds from the process's start to the end of the start-up; 0 until it is noted.
extern std::int64_t totalProgramStartupTimeMs;
// Notes the start-up's end now, measured on the system's boot clock from the process's start.
void noteProgramStartupDone();
