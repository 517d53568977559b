#pragma once

#include "store/JumpMark.h"

// Process-wide state of the navigation; GUI thread only.

// Set while the navigation pane moves the view; scrolling then leaves the marked date alone.
extern bool isNavSyncNavigating;
// The kind of the last vertical scroll for the next paint: 1 line, 2 page, 3 thumb position,
// 4 top or bottom, 5 other; 0 after the paint read it.
extern int lastScrollKind;
