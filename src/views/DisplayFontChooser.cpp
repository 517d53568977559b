#include "views/DisplayFontChooser.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "qtplatform/IdDialog.h"
#include "qtplatform/UiFont.h"
#include "qtplatform/UiText.h"

#include <QApplication>
#include <QFontInfo>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int sizeHintWidth = 420;
constexpr int sizeHintHeight = 180;

std::optional<DialogFont> askInFontDialog(const DialogFont& i_current, const FontSizeLimits& i_limits)
{
    QFont initial = ui::makeFont(0, i_current.weight, i_current.face, i_current.italic);
    initial.setPointSize(std::max(1, i_current.pointSize));
    // The dialog opens on the style the font is drawn in. Left to itself it looks a style up by a
    // name the family may not have ("Normal" where it says "Book") and falls back to the first of
    // its list, which may be a slanted one.
    initial.setStyleName(QFontInfo(initial).styleName());
    initial.setUnderline(i_current.underline);
    initial.setStrikeOut(i_current.strikeOut);
    LimitedFontDialog dialog(initial, QApplication::activeWindow(), i_limits);
    const QFont shownAtOpen = dialog.currentFont();
    ui::blockOnlyTheMainWindow(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // OK without a change keeps the font as it is, whatever the dialog made of it.
    if (chosen == shownAtOpen)
        return i_current;
    return DialogFont{ui::fromQString(chosen.family()), chosen.pointSize(), chosen.weight(),
                      chosen.italic(),                  chosen.underline(), chosen.strikeOut()};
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

std::optional<DialogFont> chooseDisplayFont(const DialogFont& i_current, const FontSizeLimits& i_limits)
{
    return installedChooser()(i_current, i_limits);
}

LimitedFontDialog::LimitedFontDialog(const QFont& i_initial, QWidget* i_parent, FontSizeLimits i_limits)
    : QFontDialog(i_initial, i_parent), limits(i_limits)
{
    setWindowTitle(QStringLiteral("Schriftart"));
    // Only this dialog's own OK can be held back.
    setOption(QFontDialog::DontUseNativeDialog);
}

void LimitedFontDialog::done(int i_result)
{
    if (i_result == QDialog::Accepted && !limits.allows(currentFont().pointSize())) {
        // Sizes below one point are no sizes at all, whatever the lower limit.
        const int lowest = std::max(1, limits.minPoints);
        showAppMsgBox(std::string("Die Schriftgröße muss zwischen "_w1252) + std::to_string(lowest) + " und " +
                          std::to_string(limits.maxPoints) + " Punkt liegen.",
                      sizeHintWidth, sizeHintHeight);
        return;
    }
    QFontDialog::done(i_result);
}
