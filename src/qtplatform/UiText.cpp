#include "qtplatform/UiText.h"

#include "foundation/Utf8Conv.h"

namespace ui {

QString toQString(std::string_view i_text)
{
    // Read as every text is, a path's too: a stand-in of a byte that is no UTF-8 shows as the
    // characters it is made of, as the exports write it, and an edited copy comes back unchanged.
    return QString::fromStdU16String(narrowToWideStr(i_text));
}

std::string fromQString(const QString& i_text)
{
    return wideToNarrowStr(i_text.toStdU16String());
}

}  // namespace ui
