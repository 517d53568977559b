/*
 * Builds the pop-up menus of the view and the navigation pane from fixed layouts of command ids.
 * For each line fillMenu finds the command's table row, asks the menu's own test whether it is
 * enabled, and adds an item that copies the shared action and triggers it. The command's update
 * rule decides the enabled state first; a menu's own setting counts only where that rule leaves it
 * open. Nothing is kept between calls, so a menu shows the state at the time it was built.
 */
#include "views/ContextMenus.h"

#include "views/CommandActions.h"
#include "views/CommandSpec.h"

#include <QIcon>
#include <QMenu>

#include <algorithm>
#include <string_view>

namespace {

constexpr int otherMonthCountsId = 33063;

constexpr bool picture = true;

// Command id, number for isActionPossible, and whether to show the picture. The number can differ
// from the table's rule: 32995 has 57 here and action(67) there.
const ContextMenuRow viewRows[] = {
    {57635, 45, picture}, {57634, 46, picture}, {57637, 47, picture}, {32920, 48, picture}, {32924, 50},
    {32925, 51},          {32928, 53, picture}, {32929, 54, picture}, {32988, 55},          {33047, 18},
    {33048, 19},          {33046, 20},          {32995, 57},          {32820, 66, picture}, {32839, 24},
    {33001, 24},          {32902, 13},          {33010, 59, picture}, {33011, 60, picture}, {33184, 61},
    {33025, 52, picture}, {33022, 51, picture}, {33023, 50, picture}, {33024, 49, picture}, {22, 62},
    {57664, 0, picture},
};

constexpr std::string_view highlightMenu = "&Hervorhebung";
constexpr std::string_view hideMenu = "Ver&bergen";
constexpr std::string_view reminderMenu = "&Erinnerung";
constexpr std::string_view historyMenu = "Gehe zu Verlauf-Datum  (Kalenderansicht)";

// The view's menu: the event first, then its clipboard, its look, the search, the jumps, import
// and export, the calculations and the program.
const ContextMenuLine viewLayout[] = {
    {33040, {}},
    {0, {}},
    {57635, {}}, {57634, {}}, {57637, {}}, {32920, {}},
    {0, {}},
    {33025, highlightMenu}, {33022, highlightMenu}, {33023, highlightMenu}, {33024, highlightMenu},
    {32928, hideMenu}, {32929, hideMenu}, {32902, hideMenu},
    {33010, reminderMenu}, {33011, reminderMenu}, {33184, reminderMenu},
    {0, {}},
    {33046, {}}, {33047, {}}, {33048, {}}, {33195, {}},
    {0, {}},
    {32820, {}}, {32839, {}}, {33001, {}}, {32995, {}},
    {33234, historyMenu}, {33235, historyMenu}, {33232, historyMenu}, {33233, historyMenu},
    {33237, historyMenu}, {33238, historyMenu}, {33236, historyMenu},
    {0, {}},
    {33098, {}}, {33269, {}}, {33270, {}}, {33105, {}}, {33271, {}},
    {0, {}},
    {33280, {}}, {33265, {}}, {22, {}}, {33243, {}}, {32988, {}},
    {0, {}},
    {33006, {}}, {32998, {}},
    {0, {}},
    {32774, {}}, {33181, {}}, {57664, {}},
};

// The navigation pane's menu: its settings, then the jumps, each under its heading.
const ContextMenuLine navPaneLayout[] = {
    {33213, {}},
    {33100, {}}, {33101, {}}, {33102, {}}, {33103, {}}, {33104, {}}, {33063, {}},
    {33224, {}}, {33204, {}}, {33203, {}}, {1449, {}},
    {0, {}},
    {33191, {}},
    {32828, {}}, {32829, {}}, {32819, {}}, {32821, {}}, {32824, {}}, {32825, {}}, {32820, {}}, {32839, {}}, {33001, {}},
    {33234, historyMenu}, {33235, historyMenu}, {33232, historyMenu}, {33233, historyMenu},
    {33237, historyMenu}, {33238, historyMenu}, {33236, historyMenu},
};

const ContextMenuRow* findViewRow(int i_id)
{
    const auto found = std::ranges::find(viewRows, i_id, &ContextMenuRow::id);
    return found != std::end(viewRows) ? found : nullptr;
}

// An item of its own for command i_id that runs it, starts in the state i_enabled and shows the
// command's picture with i_picture.
void addItem(QMenu& io_menu, const CommandSpec& i_spec, bool i_enabled, bool i_picture)
{
    // Without a shared action there is nothing to copy or trigger, so the line is left out.
    QAction* shared = commandAction(i_spec.id);
    if (shared == nullptr)
        return;
    // A separate item, owned by the menu, can be greyed or lose its picture without changing the
    // shared action in the menu bar.
    QAction* item = io_menu.addAction(i_picture ? shared->icon() : QIcon(), shared->text());
    item->setData(i_spec.id);
    item->setStatusTip(shared->statusTip());
    item->setEnabled(i_enabled);
    item->setCheckable(shared->isCheckable());
    // The check mark comes from the shared action, not from the state record, so that action must
    // be up to date before the menu is built.
    item->setChecked(shared->isChecked());
    QObject::connect(item, &QAction::triggered, shared, &QAction::trigger);
}

// The lines of i_layout into io_menu, the runs of a submenu into one submenu each.
template <typename IsEnabled, typename HasPicture>
void fillMenu(QMenu& io_menu, std::span<const ContextMenuLine> i_layout, IsEnabled i_isEnabled,
              HasPicture i_hasPicture)
{
    // The menu pops up on its own: its status texts go to the status line of the window it opens over.
    QWidget* statusTarget = io_menu.parentWidget();
    if (statusTarget != nullptr)
        showStatusTextsIn(*statusTarget, io_menu);
    // The submenu of the current run. Neighbouring lines with the same title share it; a line
    // without a title ends the run, a separator does not. A title that returns after such a line
    // opens a second submenu.
    QMenu* submenu = nullptr;
    std::string_view submenuTitle;
    for (const ContextMenuLine& line : i_layout) {
        if (line.id == 0) {
            io_menu.addSeparator();
            continue;
        }
        const CommandSpec* spec = findCommandSpec(line.id);
        if (spec == nullptr)
            continue;
        if (line.submenu.empty()) {
            submenu = nullptr;
        } else if (submenu == nullptr || submenuTitle != line.submenu) {
            submenu = io_menu.addMenu(commandUiText(line.submenu));
            submenuTitle = line.submenu;
            if (statusTarget != nullptr)
                showStatusTextsIn(*statusTarget, *submenu);
        }
        addItem(submenu != nullptr ? *submenu : io_menu, *spec, i_isEnabled(*spec), i_hasPicture(*spec));
    }
}

}  // namespace

std::span<const ContextMenuRow> viewContextMenuRows()
{
    return viewRows;
}

// With no decision from the rule and no entry in viewRows, as for 33040, the item is enabled.
bool isViewMenuItemEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state)
{
    if (const std::optional<bool> byRule = ruleEnabledState(i_spec, i_state))
        return *byRule;
    const ContextMenuRow* row = findViewRow(i_spec.id);
    return row == nullptr || isActionPossible(i_state, row->action);
}

bool isNavPaneMenuItemEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state)
{
    // The view owns the menu: its update rules decide, and the menu's own setting stands only
    // where they leave an item as it is.
    if (const std::optional<bool> byRule = ruleEnabledState(i_spec, i_state))
        return *byRule;
    // The other month counts are 4, 5 and 7 to 10, so the choice matters only with a maximum of 6
    // or 12. With 3 the item is disabled.
    if (i_spec.id == otherMonthCountsId)
        return i_state.hasNavPane && (i_state.navPaneMonths == 6 || i_state.navPaneMonths == 12);
    return true;
}

std::span<const ContextMenuLine> viewContextMenuLayout()
{
    return viewLayout;
}

std::span<const ContextMenuLine> navPaneContextMenuLayout()
{
    return navPaneLayout;
}

void buildViewContextMenu(QMenu& io_menu, const CommandStateRecord& i_state)
{
    io_menu.setTitle(QStringLiteral("Kontextmenü"));
    fillMenu(
        io_menu, viewLayout,
        [&i_state](const CommandSpec& i_spec) { return isViewMenuItemEnabled(i_spec, i_state); },
        [](const CommandSpec& i_spec) {
            const ContextMenuRow* row = findViewRow(i_spec.id);
            // Commands missing from viewRows get no picture, even if their shared action has an
            // icon.
            return row != nullptr && row->picture;
        });
}

void buildNavPaneContextMenu(QMenu& io_menu, const CommandStateRecord& i_state)
{
    io_menu.setTitle(QStringLiteral("CalCtrl-Kontextmenü"));
    fillMenu(
        io_menu, navPaneLayout,
        [&i_state](const CommandSpec& i_spec) { return isNavPaneMenuItemEnabled(i_spec, i_state); },
        [](const CommandSpec&) { return false; });
}
