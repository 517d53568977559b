#include "platform/QtClipboard.h"

#include "foundation/Utf8Conv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace platform {

bool QtClipboard::setText(std::string_view i_text)
{
    // Without a GUI application there is no clipboard to talk to.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    QClipboard* const board = QGuiApplication::clipboard();
    if (board == nullptr)
        return false;
    const std::u16string wide = narrowToWideStr(i_text);
    board->setText(QString::fromStdU16String(wide), QClipboard::Clipboard);
    return true;
}

}  // namespace platform
