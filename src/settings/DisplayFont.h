#pragma once

// Absolute pixel height of the display font in which all event text is drawn.
extern int displayFontHeight;
// Half the line spacing, set with every committed display font.
extern int halfLineSpacing;

// How far below its row's top a text of the display font starts: half the line spacing, one
// pixel less for an even font height.
int getDisplayTextYOffset();

// Sets the event gap, the line-spacing factor and the display font height to the defaults
// for the current screen (its height, horizontal dots per inch and high-resolution flag).
void setDefaultDisplayFontHeight();
