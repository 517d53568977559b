#include "qtplatform/UiText.h"

#include "foundation/Utf8Conv.h"

namespace ui {

QString toQString(std::string_view i_text)
{
    return QString::fromStdU16String(narrowToWideStr(i_text));
}

std::string fromQString(const QString& i_text)
{
    return wideToNarrowStr(i_text.toStdU16String());
}

}  // namespace ui
