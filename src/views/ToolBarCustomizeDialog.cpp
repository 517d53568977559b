/*
 * Lets the user arrange the toolbar by moving entries between two lists. The list items themselves
 * are the dialog's state: each carries its command id, and chosenButtons reads the ids of the
 * right list in row order. Adding or removing a command moves its item across, whereas separators
 * are created and deleted as needed. The steps change only the lists; the caller fetches the
 * result.
 */
#include "views/ToolBarCustomizeDialog.h"

#include "views/CommandActions.h"
#include "views/CommandSpec.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The item data slot that holds the command id, apart from the text and icon shown.
constexpr int idRole = Qt::UserRole;

// A list entry of command i_id, with the picture and the tip text its button shows.
QListWidgetItem* makeEntry(int i_id)
{
    auto* item = new QListWidgetItem;
    item->setData(idRole, i_id);
    // A command without an action falls back to its table text; an id found in neither place gets
    // an entry with no text that still carries the id.
    if (i_id == 0) {
        item->setText(QStringLiteral("---------- Trennlinie ----------"));
    } else if (const QAction* action = commandAction(i_id)) {
        item->setIcon(action->icon());
        item->setText(action->toolTip());
    } else if (const CommandSpec* spec = findCommandSpec(i_id)) {
        item->setText(commandUiText(spec->text));
    }
    return item;
}

int idOf(const QListWidgetItem& i_item)
{
    return i_item.data(idRole).toInt();
}

QPushButton* addStepButton(QVBoxLayout& io_column, const QString& i_text)
{
    auto* button = new QPushButton(i_text);
    // The column already belongs to the dialog's layout, so this also makes the dialog the
    // button's parent.
    io_column.addWidget(button);
    return button;
}

}  // namespace

ToolBarCustomizeDialog::ToolBarCustomizeDialog(std::span<const int> i_buttons, QWidget* i_parent)
    : QDialog(i_parent), available(new QListWidget), onBar(new QListWidget)
{
    setWindowTitle(QStringLiteral("Anpassen"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Verfügbare Befehle:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Schaltflächen der Symbolleiste:")), 0, 2);
    // Wide and tall enough for the commands' texts and a good part of the list.
    for (QListWidget* list : {available, onBar})
        list->setMinimumSize(360, 380);
    // Both lists were created without a parent; adding them to the grid gives them to the dialog.
    grid->addWidget(available, 1, 0);
    grid->addWidget(onBar, 1, 2);

    auto* steps = new QVBoxLayout;
    grid->addLayout(steps, 1, 1);
    connect(addStepButton(*steps, QStringLiteral("Hinzufügen >")), &QPushButton::clicked, this, [this] { addChosen(); });
    connect(addStepButton(*steps, QStringLiteral("< Entfernen")), &QPushButton::clicked, this,
            [this] { removeSelected(); });
    connect(addStepButton(*steps, QStringLiteral("Nach oben")), &QPushButton::clicked, this,
            [this] { moveSelected(-1); });
    connect(addStepButton(*steps, QStringLiteral("Nach unten")), &QPushButton::clicked, this,
            [this] { moveSelected(1); });
    connect(addStepButton(*steps, QStringLiteral("Trennlinie einfügen")), &QPushButton::clicked, this,
            [this] { insertSeparator(); });
    connect(addStepButton(*steps, QStringLiteral("Zurücksetzen")), &QPushButton::clicked, this,
            [this] { resetToDefault(); });
    // The stretch takes up the spare height, which keeps the buttons together at the top.
    steps->addStretch();

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    QPushButton* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    closing->addWidget(ok);
    QPushButton* cancel = new QPushButton(QStringLiteral("Abbrechen"));
    closing->addWidget(cancel);
    grid->addLayout(closing, 2, 0, 1, 3);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    showButtons(i_buttons);
}

ToolBarButtons ToolBarCustomizeDialog::chosenButtons() const
{
    ToolBarButtons buttons;
    for (int row = 0; row < onBar->count(); ++row)
        buttons.push_back(idOf(*onBar->item(row)));
    return buttons;
}

void ToolBarCustomizeDialog::showButtons(std::span<const int> i_buttons)
{
    // Clearing deletes the items, so no pointer to an entry may be kept across this call.
    onBar->clear();
    available->clear();
    for (const int id : i_buttons)
        onBar->addItem(makeEntry(id));
    // Walking the choices in table order sets up the order that removeSelected relies on.
    for (const int id : toolBarChoices())
        if (std::ranges::find(i_buttons, id) == i_buttons.end())
            available->addItem(makeEntry(id));
}

void ToolBarCustomizeDialog::insertOnBar(QListWidgetItem* i_item)
{
    // The current row is -1 when there is none, and the item then goes to the end; with row 2
    // current it lands at 3.
    const int row = onBar->currentRow() < 0 ? onBar->count() : onBar->currentRow() + 1;
    onBar->insertItem(row, i_item);
    // Making the new item current lets the next one follow it, so repeated additions keep their
    // order.
    onBar->setCurrentRow(row);
}

void ToolBarCustomizeDialog::addChosen()
{
    const int row = available->currentRow();
    if (row >= 0)
        insertOnBar(available->takeItem(row));
}

void ToolBarCustomizeDialog::removeSelected()
{
    const int row = onBar->currentRow();
    if (row < 0)
        return;
    // takeItem gives up ownership: from here the item must be either deleted or put into the other
    // list.
    QListWidgetItem* item = onBar->takeItem(row);
    if (idOf(*item) == 0) {
        delete item;
        return;
    }
    // Back into the table's order among the other commands.
    const std::vector<int> choices = toolBarChoices();
    // An id that is not among the choices ranks past the last one and so lands behind all of them.
    const auto rank = [&](int i_id) { return std::ranges::find(choices, i_id) - choices.begin(); };
    int at = 0;
    // With choices 10, 20, 30 and the entries 10 and 30 on the left, a removed 20 stops at row 1,
    // before 30.
    while (at < available->count() && rank(idOf(*available->item(at))) < rank(idOf(*item)))
        ++at;
    available->insertItem(at, item);
}

void ToolBarCustomizeDialog::moveSelected(int i_step)
{
    const int row = onBar->currentRow();
    const int target = row + i_step;
    if (row < 0 || target < 0 || target >= onBar->count())
        return;
    // The item is taken out before the insertion, so target counts in the shortened list. In A B
    // C, moving B from row 1 to 2 leaves A C and inserts behind C: A C B.
    onBar->insertItem(target, onBar->takeItem(row));
    // Keeps the moved entry current, so that repeated clicks carry the same one on.
    onBar->setCurrentRow(target);
}

void ToolBarCustomizeDialog::insertSeparator()
{
    insertOnBar(makeEntry(0));
}

void ToolBarCustomizeDialog::resetToDefault()
{
    // The temporary vector lives until showButtons returns, so the span over it stays valid.
    showButtons(defaultToolBarButtons());
}
