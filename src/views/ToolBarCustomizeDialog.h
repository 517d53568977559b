#pragma once

#include "views/ToolBarButtons.h"

#include <QDialog>

#include <span>

class QListWidget;
class QListWidgetItem;

// The toolbar's "Anpassen..." dialog: the commands not on the bar on the left, the bar's buttons
// in their order on the right, and the steps between them.
class ToolBarCustomizeDialog final : public QDialog {
public:
    ToolBarCustomizeDialog(std::span<const int> i_buttons, QWidget* i_parent);

    // The buttons as the dialog shows them now.
    ToolBarButtons chosenButtons() const;

    // The steps of the dialog's buttons, on the entries selected in the lists.
    // The chosen command goes onto the bar after the selected button (at the end without one).
    void addChosen();
    void removeSelected();
    // One place up (i_step -1) or down (+1).
    void moveSelected(int i_step);
    void insertSeparator();
    void resetToDefault();

    QListWidget& availableList() const { return *available; }
    QListWidget& buttonList() const { return *onBar; }

private:
    void showButtons(std::span<const int> i_buttons);
    void insertOnBar(QListWidgetItem* i_item);

    QListWidget* available;  // owned by the dialog
    QListWidget* onBar;      // owned by the dialog
};
