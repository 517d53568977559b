#pragma once

// Absolute pixel height of the display font in which all event text is drawn.
extern int displayFontHeight;

// Sets the event gap, the line-spacing factor and the display font height to the defaults
// for the current screen (its height, horizontal dots per inch and high-resolution flag).
void setDefaultDisplayFontHeight();
