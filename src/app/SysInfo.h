#pragma once

#include "app/SysInfoSnapshot.h"

#include <string>

namespace gfx {
class Surface;
}

// The diagnostic report: the program describes where it runs from, how it found its files, how
// the desktop knows it and how long its work took. Drawn in the report view (output mode 0) or
// written to a file beside the settings file (output mode 1), from one snapshot of the values.

// Distance of two drawn lines; each report takes it from the view after the event counts.
extern int sysInfoLineHeight;
// Line heights the drawn report occupies, for the view's scroll size.
extern int reportLineCount;

class SysInfo {
public:
    explicit SysInfo(SysInfoSnapshot i_facts) : facts(std::move(i_facts)) {}

    // Mode 0 draws on io_dc (i_path unused), mode 1 writes the file i_path (io_dc unused); other
    // modes and an empty path do nothing. i_viewLineHeight is the view's line height (0: keep).
    void writeCompleteSysInfoReport(gfx::Surface* io_dc, int i_mode, const std::string& i_path, int i_viewLineHeight);
    // The report as the file holds it (Windows-1252, CR LF) with i_dateLine as its date line.
    std::string buildReportFileText(const std::string& i_dateLine, int i_viewLineHeight);

    // The menu command: asks, writes the file and tells where it is, or why not.
    static void onCmdWriteSysInfoFile();

private:
    void writeReportLine(gfx::Surface* io_dc, int& io_y, const std::string& i_label, const std::string& i_value);
    void writeReportHeading(gfx::Surface* io_dc, int i_y, const std::string& i_text);
    int showPathAndRegistryInfo(gfx::Surface* io_dc, int i_y);
    int showTimingInfo(gfx::Surface* io_dc, int i_y);
    int showJsonProgInfo(gfx::Surface* io_dc, int i_y);
    int showTimeZoneComparison(gfx::Surface* io_dc, int i_y);
    void produce(gfx::Surface* io_dc, const std::string& i_dateLine, int i_viewLineHeight);
    void drawTitleBlock(gfx::Surface& io_dc, int& io_y);
    int writeLines(gfx::Surface* io_dc, int i_y, const std::vector<std::string>& i_lines);

    SysInfoSnapshot facts;
    int outputMode = 0;
    std::string fileText;
};

// Installs the report into the view's display mode 3: every paint takes a new snapshot and draws
// from it, so the report shows the present state.
void installSysInfoReport();
