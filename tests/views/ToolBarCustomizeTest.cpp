// The toolbar's "Anpassen..." dialog, its quick customisation by Alt+drag and the text their
// choice is kept in.
#include "dialogs/ModalDriver.h"
#include "views/CommandMenus.h"
#include "views/ToolBarButtons.h"
#include "views/ToolBarCustomizeDialog.h"
#include "views/ToolBarQuickCustomizer.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The window is a member, so it outlives whatever a test body creates. Its menu bar is filled
// first because the dialog and the toolbar take pictures and texts from the shared actions, which
// the first test checks on "Drucken".
class ToolBarCustomizeTest : public ::testing::Test {
protected:
    // The shared actions give the entries their pictures and texts.
    ToolBarCustomizeTest() { buildMenuBar(*window.menuBar()); }

    // The command number sits under Qt::UserRole. The row has to exist, since QListWidget::item
    // returns null for a row outside the list and the result is used unchecked.
    static int idAt(const QListWidget& i_list, int i_row) { return i_list.item(i_row)->data(Qt::UserRole).toInt(); }
    static std::vector<int> idsOf(const QListWidget& i_list)
    {
        std::vector<int> ids;
        for (int row = 0; row < i_list.count(); ++row)
            ids.push_back(idAt(i_list, row));
        return ids;
    }

    QMainWindow window;
};

TEST_F(ToolBarCustomizeTest, TheStepsChangeTheButtonsAndTheirOrder)
{
    // Three commands and one separator, which is written as 0.
    const std::vector<int> start{57607, 57609, 0, 32920};
    ToolBarCustomizeDialog dialog(start, nullptr);
    saveRender(dialog, "ToolBarCustomizeDialog");
    QListWidget& available = dialog.availableList();
    QListWidget& onBar = dialog.buttonList();
    // The separator is no entry of the choices, so the three commands on the bar are all that the
    // available list lacks.
    EXPECT_EQ(available.count() + 3, static_cast<int>(toolBarChoices().size())) << "each command in one list";
    EXPECT_EQ(onBar.item(0)->text().toStdString(), "Drucken") << "the button's tip names it";
    EXPECT_FALSE(onBar.item(0)->icon().isNull());

    // A chosen command goes behind the selected button.
    const int added = idAt(available, 0);
    // Row 1 of the bar is 57609, so the added command lands at index 2, in front of the separator.
    available.setCurrentRow(0);
    onBar.setCurrentRow(1);
    dialog.addChosen();
    EXPECT_EQ(dialog.chosenButtons(), (std::vector<int>{57607, 57609, added, 0, 32920}));
    EXPECT_EQ(std::ranges::count(idsOf(available), added), 0);

    // The steps build on each other: each row index refers to the order the step before has left.
    // A move of -1 goes up one place, 1 goes down one.
    struct Step {
        int row;
        int move;  // 0: remove
        std::vector<int> buttons;
    };
    const std::vector<Step> steps{
        {0, -1, {57607, 57609, added, 0, 32920}},  // the first stays first
        {4, 1, {57607, 57609, added, 0, 32920}},   // the last stays last
        {0, 1, {57609, 57607, added, 0, 32920}},
        {3, 0, {57609, 57607, added, 32920}},      // a separator is dropped
        {2, 0, {57609, 57607, 32920}},             // a command goes back to the choices
    };
    for (const Step& s : steps) {
        // The row is selected anew each time, so no step depends on which row the dialog selects
        // after a move or a removal.
        onBar.setCurrentRow(s.row);
        if (s.move == 0)
            dialog.removeSelected();
        else
            dialog.moveSelected(s.move);
        EXPECT_EQ(dialog.chosenButtons(), s.buttons) << s.row << " " << s.move;
    }
    // The command came from row 0 and is expected there again, not at the end of the list where a
    // plain append would put it.
    EXPECT_EQ(idAt(available, 0), added) << "back in the table's order";

    onBar.setCurrentRow(0);
    // The separator goes behind the selected row 0, by the same rule as an added command.
    dialog.insertSeparator();
    EXPECT_EQ(dialog.chosenButtons(), (std::vector<int>{57609, 0, 57607, 32920}));

    dialog.resetToDefault();
    EXPECT_EQ(dialog.chosenButtons(), defaultToolBarButtons());
    // Separators count in the bar's list but not among the choices. With 20 choices and 3
    // separators in the default, the two lists together would hold 23 rows.
    EXPECT_EQ(available.count() + onBar.count(),
              static_cast<int>(toolBarChoices().size() + std::ranges::count(defaultToolBarButtons(), 0)));
}

// A button dragged with Alt held goes where it is dropped: between the buttons left and right of
// the drop, at the end behind the last one, off the bar when dropped below it. Back on its own
// place nothing changes.
TEST_F(ToolBarCustomizeTest, AltDragMovesAButtonOrTakesItOffTheBar)
{
    QToolBar& bar = *window.addToolBar(QStringLiteral("Standard"));
    auto* customize = new QAction(QStringLiteral("Anpassen..."), &window);
    // The number lets buttonOf find this entry as a drop target. It must not turn up in the
    // reported buttons.
    customize->setData(250);
    std::optional<ToolBarButtons> changed;
    new ToolBarQuickCustomizer(bar, [&changed](ToolBarButtons i_buttons) { changed = std::move(i_buttons); });
    window.resize(1000, 200);
    // The cases read button geometry, which the bar's layout assigns only once the window is
    // shown.
    window.show();
    const std::vector<int> start{57607, 57609, 0, 32920};
    // Looks a button up by its action's number. It is asked again in each case because the bar is
    // refilled every time, and it gives null when no action carries the number.
    const auto buttonOf = [&bar](int i_id) {
        for (QAction* action : bar.actions())
            if (action->data().toInt() == i_id)
                return qobject_cast<QToolButton*>(bar.widgetForAction(action));
        return static_cast<QToolButton*>(nullptr);
    };
    enum class Drop { leftOf, rightOf, below };
    struct Case {
        int dragged;
        Drop drop;
        int target;
        std::optional<ToolBarButtons> buttons;  // none: no change
    };
    // In the first case 57607 leaves the front and goes behind 32920, while the separator keeps
    // its place between the other two.
    const Case cases[] = {
        {57607, Drop::rightOf, 32920, ToolBarButtons{57609, 0, 32920, 57607}},
        {32920, Drop::leftOf, 57607, ToolBarButtons{32920, 57607, 57609, 0}},
        {57607, Drop::rightOf, 57609, ToolBarButtons{57609, 57607, 0, 32920}},
        {57609, Drop::rightOf, 250, ToolBarButtons{57607, 0, 32920, 57609}},  // behind the last button
        {57609, Drop::below, 57609, ToolBarButtons{57607, 0, 32920}},
        {57609, Drop::leftOf, 57609, std::nullopt},
    };
    for (const Case& c : cases) {
        // The order matters: fill the bar, put the customise entry behind the buttons, let the
        // layout settle, and only then read positions. Clearing the result keeps a case without a
        // change from seeing the buttons of the case before.
        fillToolBar(bar, start);
        bar.addAction(customize);
        QApplication::processEvents();
        changed.reset();
        QToolButton* dragged = buttonOf(c.dragged);
        const QRect target = buttonOf(c.target)->geometry();
        ASSERT_NE(dragged, nullptr) << c.dragged;
        // The drop point is in the bar's coordinates: two pixels inside the target's left or right
        // edge, or 40 pixels below the bar.
        const QPoint drop = c.drop == Drop::leftOf    ? QPoint(target.left() + 2, target.center().y())
                            : c.drop == Drop::rightOf ? QPoint(target.right() - 2, target.center().y())
                                                      : QPoint(target.center().x(), bar.height() + 40);
        QTest::mousePress(dragged, Qt::LeftButton, Qt::AltModifier, dragged->rect().center());
        EXPECT_FALSE(dragged->isDown()) << "the press is the drag's, not the button's";
        // QTest takes positions in the coordinates of the widget it addresses. Move and release go
        // to the dragged button even when the point lies over another one, as they do while a
        // pressed button holds the mouse.
        QTest::mouseMove(dragged, dragged->mapFrom(&bar, drop));
        QTest::mouseRelease(dragged, Qt::LeftButton, Qt::AltModifier, dragged->mapFrom(&bar, drop));
        // Comparing the optionals also covers the silent case: an empty value matches only if the
        // callback was not called.
        EXPECT_EQ(changed, c.buttons) << c.dragged << " to " << c.target;
    }
}

TEST_F(ToolBarCustomizeTest, TheKeptTextGivesTheButtonsBackAndDropsWhatIsNoCommand)
{
    const std::vector<int> shipped = defaultToolBarButtons();
    EXPECT_EQ(parseToolBarButtons(toolBarButtonsText(shipped)), shipped);
    struct Case {
        const char* text;
        std::vector<int> buttons;
    };
    // In the last text 99999 and -3 are numbers without a command, while "abc", the empty field
    // and "32920x" are no numbers. "32920x" is dropped whole, not read as 32920. The 0 survives as
    // a separator, and an empty text gives an empty list, not the default one.
    const std::vector<Case> cases{
        {"", {}},
        {"32920", {32920}},
        {"57607,0,32920", {57607, 0, 32920}},
        {"57607,99999,-3,abc,,32920x,0", {57607, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseToolBarButtons(c.text), c.buttons) << c.text;
}

}  // namespace
