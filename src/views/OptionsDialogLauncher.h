#pragma once

#include <functional>

// The options dialog as the main view starts it. The dialog itself is installed at start-up:
// it runs modally at the page i_startPage (0-14), keeps the page shown last in
// CfgVars::lastUsedOptionsDlgTab, writes its pages back to the settings on OK and recomputes the
// palette after a change of the colours. Its answer: true when it ended with OK.
using OptionsDialogRunner = std::function<bool(int i_startPage)>;

// Installs i_runner and returns the one it replaces. Until one is installed the options cannot
// be shown, and every start ends as if the dialog had been cancelled.
OptionsDialogRunner setOptionsDialogRunner(OptionsDialogRunner i_runner);

// The page to show for i_page: 16 the page shown last (the first page when that is not a page
// of the dialog), any other value as it is.
int optionsStartPage(int i_page);

// Runs the options dialog at i_page (16: the page shown last; 9 the navigation pane's page).
// After OK the autostart entry follows the autostart option (unless the program runs from
// removable media) and the view lays out again; in any case the active view refreshes, its
// status mode text is cleared and the settings are marked as changed.
void showOptionsDialog(int i_page);
