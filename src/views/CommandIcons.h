#pragma once

#include <QIcon>

#include <string_view>

// The picture of a command: the Tango icon of that name built into the program, else a glyph
// drawn here, else the desktop theme's icon, else the name's first letter on a grey square.
QIcon commandIcon(std::string_view i_name);
