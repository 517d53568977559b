#pragma once

#include "dialogs/DialogCtrlIds.h"
#include "qtplatform/IdDialog.h"

#include <QPushButton>

#include <string>
#include <string_view>
#include <vector>

class QCalendarWidget;
class QComboBox;
class QFontMetrics;
class QFrame;
class QHBoxLayout;
class QLabel;

// Controls of a dialog's template, made as children of i_parent and registered with the dialog
// under their numbers; NO_CTRLID registers a control that has no number of its own. Texts are
// Windows-1252.

template <typename Ctrl>
Ctrl* makeCtrl(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id, std::string_view i_text = {})
{
    auto* ctrl = new Ctrl(i_parent);
    int id = i_id;
    if (i_id == NO_CTRLID)
        id = io_dialog.addUnnamedCtrl(ctrl);
    else
        io_dialog.addCtrl(i_id, ctrl);
    io_dialog.setCtrlText(id, i_text);
    return ctrl;
}

// A label whose text wraps at its width.
QLabel* makeLabel(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id, std::string_view i_text);
// Each line of i_text broken before the word that would make it wider than i_width pixels.
std::string wrapTextLines(std::string_view i_text, const QFontMetrics& i_metrics, int i_width);
// A push button whose text lines are wrapped at word ends to at most i_width pixels, as a button
// of several lines shows a long text.
template <typename Button = QPushButton>
Button* makeWrappedButton(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id, std::string_view i_text,
                          int i_width)
{
    auto* button = makeCtrl<Button>(io_dialog, i_parent, i_id);
    io_dialog.setCtrlText(i_id, wrapTextLines(i_text, button->fontMetrics(), i_width));
    return button;
}
// A row of the buttons "OK" (the default button) and "Abbrechen" at its right end.
QHBoxLayout* makeOkCancelRow(ui::CtrlRegistry& io_dialog, QWidget* i_parent);
// The OK and Cancel buttons of a sheet (options, event entry) grow by 10 pixels on each side and
// 3 above and below, twice that with the larger dialog fonts; their row places them. Nothing for
// a missing button.
void enlargeOkCancelButtons(const ui::CtrlRegistry& i_sheet);
// A drop-down list of fixed entries.
QComboBox* makeDropDownList(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id,
                            std::vector<std::string> i_entries = {});
// A month calendar with a grid, from 1601 to 9999, into which a date can be typed as well.
QCalendarWidget* makeMonthCalendar(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id);
// A group frame, painted as a panel when the dialog names it among its highlight controls.
QFrame* makePanel(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id);
