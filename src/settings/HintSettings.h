#pragma once

// Shows every hint and question again that the user switched off, and marks the settings as
// changed.
void resetAllHintSettings();
