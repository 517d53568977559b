#include "views/DisplayFontChooser.h"

#include "qtplatform/UiFont.h"
#include "qtplatform/UiText.h"

#include <QApplication>
#include <QFontDialog>

#include <algorithm>
#include <utility>

namespace {

std::optional<DialogFont> askInFontDialog(const DialogFont& i_current)
{
    QFont initial = ui::makeFont(0, i_current.weight, i_current.face, i_current.italic);
    initial.setPointSize(std::max(1, i_current.pointSize));
    bool isChosen = false;
    const QFont chosen =
        QFontDialog::getFont(&isChosen, initial, QApplication::activeWindow(), QStringLiteral("Schriftart"));
    if (!isChosen)
        return std::nullopt;
    return DialogFont{ui::fromQString(chosen.family()), chosen.pointSize(), chosen.weight(), chosen.italic()};
}

DisplayFontChooser& installedChooser()
{
    static DisplayFontChooser chooser = askInFontDialog;
    return chooser;
}

}  // namespace

DisplayFontChooser setDisplayFontChooser(DisplayFontChooser i_chooser)
{
    if (!i_chooser)
        i_chooser = askInFontDialog;
    return std::exchange(installedChooser(), std::move(i_chooser));
}

std::optional<DialogFont> chooseDisplayFont(const DialogFont& i_current)
{
    return installedChooser()(i_current);
}
