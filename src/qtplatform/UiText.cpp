#include "qtplatform/UiText.h"

#include "foundation/FileSystemNames.h"
#include "foundation/StandIns.h"
#include "foundation/Utf8Conv.h"

namespace ui {

QString toQString(std::string_view i_text)
{
    // A stand-in is shown as the character it carries, and in a path that names a file also as
    // the bytes of the name.
    if (holdsStandIn(i_text))
        return QString::fromStdString(pathTextToUtf8(i_text));
    return QString::fromStdU16String(narrowToWideStr(i_text));
}

std::string fromQString(const QString& i_text)
{
    return wideToNarrowStr(i_text.toStdU16String());
}

}  // namespace ui
