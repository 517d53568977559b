#pragma once

// Absolute pixel height of the display font in which all event text is drawn.
extern int displayFontHeight;
// Half the line spacing, and the part of a row above the y of its event line; both set with
// every committed display font.
extern int halfLineSpacing;
extern int rowTopMargin;

// How far below its row's top a text of the display font starts: half the line spacing, one
// pixel less for an even font height.
int getDisplayTextYOffset();
