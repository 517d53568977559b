#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace ui {
class CtrlRegistry;
}

// Controls that the pages of the entry dialog share, registered under their numbers.

// The program's picture in a page's top-left corner.
QLabel* makePagePicture(ui::CtrlRegistry& io_page, QWidget* i_parent);
// A field that only shows a text.
QLineEdit* makeReadOnlyField(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id);
// The same, never narrower than i_widestText needs in the field's font, whichever the page gets.
QLineEdit* makeReadOnlyFieldFor(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, const QString& i_widestText);
// A field for a number of at most i_digits digits (blanks allowed, as the page writes them).
QLineEdit* makeNumberField(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, int i_digits);
// The picture of a style button: its letter in the style's look (0 greyed "G", 1 normal "N",
// 2 bold "F", 3 bold on yellow "Y"), framed and pressed in when the style is the chosen one.
QIcon makeStyleButtonIcon(int i_style, bool i_selected);
