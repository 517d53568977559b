#pragma once

#include <QFont>

#include <string>

namespace ui {

// A font by pixel height, weight (400 normal, 700 bold) and face. A negative height is the
// characters' height, a positive one the height of a whole line of text (characters and the room
// above them). A missing face falls back to the desktop's sans-serif font.
QFont makeFont(int i_height, int i_weight, const std::string& i_face);

}  // namespace ui
