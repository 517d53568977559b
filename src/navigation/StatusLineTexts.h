#pragma once

#include <string>

class ViewBase;

// The texts of the status line's panes, built from the settings, the search state and the
// status-line controller (statusViewController). All Windows-1252.

// How far the summary gives way to a pane too narrow for it, step by step in the order in which
// a narrower work area lets its parts go: 1 the tight separator before the frame look, 2 and 3
// the filter term cut to 14 and to 6 characters, 4 no fourth counter.
constexpr int maxStatusCompaction = 4;

// The summary of the display settings (pane 0); it carries the status-line message when one is
// set. Empty without a controller. i_compaction: how far it gives way (0 to maxStatusCompaction).
std::string buildStatusFilterText(int i_compaction = 0);
// The zone offset and the numbers of selected and copied events (pane 1).
std::string buildStatusSelectionText();
// The shown kinds: "G", "T", "S" joined by "+", or "keine".
std::string buildShownKindsText();
// Where the search stands (pane 0 while the view shows it).
std::string buildFindPositionText(const ViewBase& i_controller);
