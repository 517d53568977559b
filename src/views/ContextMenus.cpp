#include "views/ContextMenus.h"

#include "views/CommandActions.h"
#include "views/CommandSpec.h"

#include <QMenu>

#include <algorithm>

namespace {

constexpr int otherMonthCountsId = 33063;
// The months shown: 1, 2, 3, 6 and 12.
constexpr int firstMonthCountId = 33100;
constexpr int lastMonthCountId = 33104;

const ContextMenuRow viewRows[] = {
    {57635, 45}, {57634, 46}, {57637, 47}, {32920, 48}, {32924, 50}, {32925, 51}, {32928, 53},
    {32929, 54}, {32988, 55}, {33047, 18}, {33048, 19}, {33046, 20}, {32995, 57}, {32820, 66},
    {32839, 24}, {33001, 24}, {32902, 13}, {33010, 59}, {33011, 60}, {33184, 61}, {33025, 52},
    {33022, 51}, {33023, 50}, {33024, 49}, {22, 62},     {57664, 0},
};

const ContextMenuRow* findViewRow(int i_id)
{
    const auto found = std::ranges::find(viewRows, i_id, &ContextMenuRow::id);
    return found != std::end(viewRows) ? found : nullptr;
}

// An item of its own for command i_id that runs it and starts in the state i_enabled.
void addItem(QMenu& io_menu, const CommandSpec& i_spec, bool i_enabled)
{
    QAction* shared = commandAction(i_spec.id);
    if (shared == nullptr)
        return;
    QAction* item = io_menu.addAction(shared->icon(), shared->text());
    item->setEnabled(i_enabled);
    item->setCheckable(shared->isCheckable());
    item->setChecked(shared->isChecked());
    QObject::connect(item, &QAction::triggered, shared, &QAction::trigger);
}

}  // namespace

std::span<const ContextMenuRow> viewContextMenuRows()
{
    return viewRows;
}

bool isViewMenuItemEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state)
{
    if (const std::optional<bool> byRule = ruleEnabledState(i_spec, i_state))
        return *byRule;
    const ContextMenuRow* row = findViewRow(i_spec.id);
    return row == nullptr || isActionPossible(i_state, row->action);
}

bool isNavPaneMenuItemEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state)
{
    if (i_spec.id == otherMonthCountsId)
        return i_state.hasNavPane && (i_state.navPaneMonths == 6 || i_state.navPaneMonths == 12);
    if (i_spec.id >= firstMonthCountId && i_spec.id <= lastMonthCountId)
        return true;
    return ruleEnabledState(i_spec, i_state).value_or(true);
}

void buildViewContextMenu(QMenu& io_menu, const CommandStateRecord& i_state)
{
    io_menu.setTitle(QStringLiteral("Kontextmenü"));
    for (const CommandSpec& spec : commandTable()) {
        if ((spec.menus & inViewMenu) != 0)
            addItem(io_menu, spec, isViewMenuItemEnabled(spec, i_state));
    }
}

void buildNavPaneContextMenu(QMenu& io_menu, const CommandStateRecord& i_state)
{
    io_menu.setTitle(QStringLiteral("CalCtrl-Kontextmenü"));
    for (const CommandSpec& spec : commandTable()) {
        if ((spec.menus & inNavPaneMenu) != 0)
            addItem(io_menu, spec, isNavPaneMenuItemEnabled(spec, i_state));
    }
}
