/*
 * Defines the paint state with its start values: the first-paint and font flags are set, so the
 * first pass lays out.
 */
#include "views/PaintPassState.h"

int paintPassCount = 0;
bool isFirstPaint = true;
bool isFontChanged = true;
bool isLayoutDirty = false;
int lastUsableWidth = 0;
bool makeViewActiveOnPaint = true;
bool isMainWindowInTray = false;
bool paintSuspended = false;
int lastDrawDurationMs = 0;
int lastDrawPaintPass = 0;
InstalledHook<int, gfx::Surface&> writeCompleteSysInfoReport;
int sysInfoLineCount = 0;
