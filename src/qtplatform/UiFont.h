#pragma once

#include <QFont>

#include <string>

namespace ui {

// A font by pixel height, weight (400 normal, 700 bold, 0 normal) and face. A negative height is
// the characters' height, a positive one the height of a whole line of text (characters and the
// room above them), 0 the desktop's default size. Only the first 31 characters of the face count;
// a face the desktop has is kept, a missing one is drawn in the installed face of its kind
// (standInFace): "Courier New" in "DejaVu Sans Mono", "Times New Roman" in "DejaVu Serif",
// "Tahoma" in the default face.
QFont makeFont(int i_height, int i_weight, const std::string& i_face, bool i_italic = false);

}  // namespace ui
