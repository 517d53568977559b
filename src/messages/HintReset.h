#pragma once

// The options' button that shows every hint again that the user switched off. On the first button
// it switches every hint on (the settings of resetAllHintSettings and doShowHighlightOffHint),
// marks the settings as changed, thanks the user and returns 6; any other answer changes nothing
// and is returned.
int askReshowAllHintDialogs();
