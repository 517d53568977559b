#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The main window's status line: pane 0 shows a message, the search position, a mode text of the
// view or a summary of the display settings; pane 1 the zone offset and the numbers of selected
// and copied events (the page size while printing); pane 2 the clock. GUI thread only.

// Rebuilds panes 0 and 1. An unforced call within 150 ms of the last rebuild does nothing.
// The status line's own builder is installed from the start; tests may put another in place.
using StatusLineUpdater = std::function<void(bool i_forced)>;

// Installs i_updater and returns the one it replaces.
StatusLineUpdater setStatusLineUpdater(StatusLineUpdater i_updater);

void updateStatusLine(bool i_forced);

// Fetches the texts of the status line from the text store, once.
void loadStatusLineTexts();

// --- the status-line message ---------------------------------------------------------------------
// The message; it is shown while isStatusLineMsgSet and not empty.
extern std::string statusLineMsg;
extern bool isStatusLineMsgSet;
// When the message is to go (monotonic clock, milliseconds); empty: it stays until cleared.
extern std::optional<std::int64_t> statusLineMsgExpiry;
// The monotonic clock of the last full rebuild; empty before the first.
extern std::optional<std::int64_t> lastStatusBuildClock;

// Sets the message and rebuilds the status line at once.
void showStatusLineMsg(const std::string& i_text);
// Sets the message for i_durationMs; clearExpiredStatusLineMsg takes it away afterwards.
void showStatusLineMsgFor(const std::string& i_text, int i_durationMs);
// Empties the message and rebuilds the status line, forced or not.
void clearStatusLineMsg(bool i_forced);
// The timer's step: once the expiry has passed, the message goes, the status line is rebuilt
// (forced) and no expiry is left. True when it went.
bool clearExpiredStatusLineMsg();

// --- the clock pane ------------------------------------------------------------------------------
// Rebuilds pane 2 with today's date and the time; refreshes the cached today.
void updateStatusClock();
// The width of pane 2 in pixels, by the screen's DPI and the summer/winter time setting.
int getStatusClockPaneWidth();
