#pragma once

#include <string>

class ViewBase;

// The texts of the status line's panes, built from the settings, the search state and the
// status-line controller (statusViewController). All Windows-1252.

// The summary of the display settings (pane 0); it carries the status-line message when one is
// set. Empty without a controller.
std::string buildStatusFilterText();
// The zone offset and the numbers of selected and copied events (pane 1).
std::string buildStatusSelectionText();
// The shown kinds: "G", "T", "S" joined by "+", or "keine".
std::string buildShownKindsText();
// Where the search stands (pane 0 while the view shows it).
std::string buildFindPositionText(const ViewBase& i_controller);
