#pragma once

// The display font as the settings keep it.

// Builds the display font anew from the settings and commits it: an empty face becomes
// "Courier", a height outside 9..38 pixels is brought to the nearer limit (in the settings too),
// and a weight other than normal and bold becomes normal. Nothing without the font handler.
void rebuildDisplayFontFromSettings();

// Sets the event gap, the line-spacing factor and the display font height to the defaults
// for the current screen (its height, horizontal dots per inch and high-resolution flag).
void setDefaultDisplayFontHeight();
