#pragma once

#include "views/ViewGlobals.h"  // viewsReady, set by the start-up's last step

#include <atomic>
#include <cstdint>

class DocBase;
class NavPaneCalendar;

// The start-up between the creation of the main window and its first message: the checks that the
// main view runs once it exists (lock, loading of the calendar, hints, dated backup), then, once
// the main frame has its bars, the read-only decision for a newer data format and the rest of the
// start-up, whose last step lets the timers and the background thread work. A step that must end
// the program requests its end (requestProgramEnd); the steps after it do not run.

// The calendar's arrays are loaded: the reminder scan may build its own and a save may write.
extern std::atomic<bool> eventArraysReady;
// The previous run ended in order, so the last-state copy is written at exit as well.
extern bool lastStateBackupOnExit;
// How long the loading of the calendar took at start (the diagnostic report shows it).
extern std::int64_t evtFileLoadTimeMs;

// Installs the checks that the main view runs once it and its controllers exist.
void installStartupChecks();

// The lock decision and the loading of the calendar into i_document (null: the program ends with
// code 1). A data error in the file ends the program with code 1 after the load's box, a declined
// conversion of an old data format with code 0; a file that cannot be read is used read-only.
void checkLockFileAtStart(DocBase* i_document);
// A calendar file of a newer data format than the program's: the user decides on read-only use;
// otherwise a dated backup is made once a month. The title follows a change of the mode.
void checkDataFormatVersionAndTitle();
// The rest of the start-up, once: autostart entry, first-start dialog, settings migration after
// an update, the last-state backup decision, the start times, the scaling hint; viewsReady last.
void runStartupProcedure();
// A month-calendar font of the user's own size (not 11): the pane is laid out for it at start.
void layoutNavigationPaneForUserFont(NavPaneCalendar* io_pane);
