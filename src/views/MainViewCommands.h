#pragma once

class ViewBase;

// The commands of the main view that decide something on their own rather than pass the command
// to the active controller. GUI thread.

// A new event: from the tray (the window hidden there) for today, else for the selected day.
void newEventFromViewOrTray(ViewBase& io_view);
// The catalogue of cloud calendar files in the main view; the view shown before it is kept for
// the way back (not while the calendar is read-only). While it is shown only i_reopen loads it again.
void showCloudCatalog(ViewBase& io_view, bool i_reopen);
// The orange mark of the events of the last import, on or off; nothing before an import.
void toggleImportHighlight(ViewBase& io_view);
// The navigation pane shows at most i_months months (1, 2, 3, 6, 12); the settings are marked
// only when the count changed.
void setNavPaneMonths(int i_months);
// Other month counts allowed in the pane, or not; not kept as a change of the settings.
void toggleUnusualNavMonths();
// The next colour variant (A, B, C) of the navigation pane, applied with the current look.
void nextNavColorVariant(ViewBase& io_view);
// The next and the previous view colour theme; the next one takes its application look along.
void nextViewLook(ViewBase& io_view);
void prevViewLook(ViewBase& io_view);
// The next and the previous application look.
void nextAppLook();
void prevAppLook();
// Opens web page i_page of the program in the browser, with the program's version appended where
// i_withVersion.
void openWebPage(int i_page, bool i_withVersion);
// The update check: the hint first (when it is switched on), then the update page.
void checkForUpdates();
