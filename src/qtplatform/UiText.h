#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

// The program's Windows-1252 texts at the border of the widgets.
QString toQString(std::string_view i_text);
// A character that Windows-1252 lacks is carried as a stand-in (foundation/StandIns.h).
std::string fromQString(const QString& i_text);

}  // namespace ui
