#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

// The program's Windows-1252 texts at the border of the widgets.
QString toQString(std::string_view i_text);
// A character that Windows-1252 cannot hold becomes "?".
std::string fromQString(const QString& i_text);

}  // namespace ui
