#include "qtplatform/QtClipboard.h"

#include "qtplatform/UiText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

bool QtClipboard::setText(std::string_view i_text)
{
    // Without a GUI application there is no clipboard to talk to.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    QClipboard* const board = QGuiApplication::clipboard();
    if (board == nullptr)
        return false;
    board->setText(ui::toQString(i_text), QClipboard::Clipboard);
    return true;
}

}  // namespace platform
