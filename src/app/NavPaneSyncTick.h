#pragma once

// The state of the navigation pane's timer step (CheckTimerEvents::onNavPaneSyncTick).
extern bool navSyncBusy;
// The next date seen in the month calendar is only remembered, not navigated to.
extern bool navSyncFirstPass;
// Select the document's current date in the month calendar at the next quiet step.
extern bool navForceReselect;
extern bool startupNavPending;
extern bool startupNavDone;
