#pragma once

#include <QFont>

#include <string>

namespace ui {

// A font by pixel height, weight (400 normal, 700 bold, 0 normal) and face. A negative height is
// the characters' height, a positive one the height of a whole line of text (characters and the
// room above them), 0 the desktop's default size. Only the first 31 characters of the face count;
// a face the desktop lacks falls back to the default face ("DejaVu Sans"), a "Courier" face to a
// fixed-pitch one.
QFont makeFont(int i_height, int i_weight, const std::string& i_face, bool i_italic = false);

}  // namespace ui
