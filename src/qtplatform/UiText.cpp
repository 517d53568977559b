#include "qtplatform/UiText.h"

#include "foundation/FileSystemNames.h"
#include "foundation/Utf8Conv.h"

namespace ui {

QString toQString(std::string_view i_text)
{
    // A path the text names is shown with the characters of its name.
    if (holdsPathStandIn(i_text))
        return QString::fromStdString(pathTextToUtf8(i_text));
    return QString::fromStdU16String(narrowToWideStr(i_text));
}

std::string fromQString(const QString& i_text)
{
    return wideToNarrowStr(i_text.toStdU16String());
}

}  // namespace ui
