#pragma once

#include "foundation/InstalledHook.h"

namespace gfx {
class Surface;
}

// The process-wide state of the paint passes of the main view; GUI thread only.

// Passes since the last refresh: every refresh sets it to 0, each pass counts it up to 2. The
// first pass after a refresh only measures and asks for a second one.
extern int paintPassCount;

// What makes the next pass lay the document out again; the pass that lays out clears them.
// isFirstPaint is cleared by every pass.
extern bool isFirstPaint;
extern bool isFontChanged;
extern bool isLayoutDirty;
// The usable width (work area less the navigation pane) that the last pass saw; another width
// lays out again.
extern int lastUsableWidth;

// The first pass gives the main view the focus.
extern bool makeViewActiveOnPaint;
// The main window is hidden in the tray: a paint does nothing at all.
extern bool isMainWindowInTray;
// The user confirmed the end of the program: nothing is painted any more, until the window comes
// back from the tray.
extern bool paintSuspended;

// How long the last draw of a document took, in milliseconds of the monotonic clock, and the
// pass count at that time; the diagnostic report shows them.
extern int lastDrawDurationMs;
extern int lastDrawPaintPass;

// SysInfo::writeCompleteSysInfoReport(output mode, surface) of the diagnostics, which install it:
// draws the diagnostic report line by line on the surface in place of the document (output mode
// 0) and sets sysInfoLineCount to the lines it drew. Until it is installed nothing is drawn and
// sysInfoLineCount stays 0.
extern InstalledHook<int, gfx::Surface&> writeCompleteSysInfoReport;
// Lines of the diagnostic report as last drawn; the scroll height of the report follows it.
extern int sysInfoLineCount;
