#pragma once

// Absolute pixel height of the display font in which all event text is drawn.
extern int displayFontHeight;
// Half the line spacing, set with every committed display font.
extern int halfLineSpacing;

// Sets the event gap, the line-spacing factor and the display font height to the defaults
// for the current screen (its height, horizontal dots per inch and high-resolution flag).
void setDefaultDisplayFontHeight();
