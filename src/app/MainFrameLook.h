#pragma once

#include <QIcon>
#include <QPalette>

#include <optional>

// The colours of the program's own windows for the application look i_appLook (208..219): the
// look's base colour for windows and buttons, its second colour (or a darker base) for marked
// items, and black or white text, whichever reads better on each. Nothing for a look without
// colours of its own (211..214), which keeps the palette in use.
std::optional<QPalette> paletteForAppLook(int i_appLook, const QPalette& i_current);

// The program's icon: the desktop theme's calendar icon, else a drawn candle.
QIcon zandrelProgramIcon();
