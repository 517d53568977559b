#pragma once

// Hands the quick-info step to timer 2: the active controller's box shows under a resting mouse.
void installQuickInfoTimerWork();
// Hands the pane's follow-up of a pan to timer 2.
void installPanFollowTimerWork();
