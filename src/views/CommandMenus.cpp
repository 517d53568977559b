/*
 * Builds the menu bar, the toolbar and the tray menu from the command tables. The builders fetch
 * the one CommandActions object, put its shared actions or aliases of them into the widget in
 * table order, and have the menus refresh their states when they open. For the menu bar a
 * PopupFiller works through one popup and decides from each command's submenu title where it goes.
 * Ids without an action are skipped, except in the tray menu, which keeps such a line as a plain
 * item.
 */
#include "views/CommandMenus.h"

#include "views/CommandActions.h"
#include "views/CommandSpec.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include <array>
#include <string_view>

namespace {

constexpr std::array<MenuPopup, 7> menuBarPopups{MenuPopup::file,   MenuPopup::edit,    MenuPopup::view,
                                                 MenuPopup::goTo,   MenuPopup::extras, MenuPopup::zandrel,
                                                 MenuPopup::help};

// The window counts only on the first call, when it becomes the owner of the actions. A QMenu is a
// window of its own, so a tray menu built first would own them and take them along when destroyed;
// build the menu bar or the toolbar before it.
CommandActions& actionsFor(QWidget& i_widget)
{
    return commandActions(*i_widget.window());
}

// Fills one popup: its commands in table order, each run of a submenu in a submenu between
// separators, and the second places of commands after the command they follow.
class PopupFiller {
public:
    PopupFiller(CommandActions& i_actions, QMenu& io_popup, QWidget& io_statusTarget)
        : actions(i_actions), popup(io_popup), statusTarget(io_statusTarget)
    {
    }

    void add(const CommandSpec& i_spec)
    {
        QMenu& menu = menuFor(i_spec.submenu);
        if (QAction* shared = actions.action(i_spec.id))
            menu.addAction(shared);
        for (const MenuAlias& alias : menuAliases()) {
            if (alias.afterId == i_spec.id && alias.popup == i_spec.popup)
                menu.addAction(actions.makeAlias(alias.id, alias.text, menu));
        }
    }

private:
    // Commands of one submenu must stand together in the table, since only the latest title is
    // remembered. Rows with the submenus none, X, X, none give an item, a separator, submenu X
    // with two items, a separator and an item; a further X after that would open a second submenu
    // of the same title.
    QMenu& menuFor(std::string_view i_submenu)
    {
        if (i_submenu.empty()) {
            if (submenu != nullptr)
                popup.addSeparator();
            submenu = nullptr;
            submenuTitle = {};
            return popup;
        }
        if (submenu == nullptr || submenuTitle != i_submenu) {
            if (!popup.isEmpty())
                popup.addSeparator();
            submenu = popup.addMenu(commandUiText(i_submenu));
            submenuTitle = i_submenu;
            addNotes(*submenu, i_submenu);
            actions.applyStatesOnShow(*submenu);
            showStatusTextsIn(statusTarget, *submenu);
        }
        return *submenu;
    }

    static void addNotes(QMenu& io_submenu, std::string_view i_submenu)
    {
        bool any = false;
        for (const SubmenuNote& note : submenuNotes()) {
            if (note.submenu != i_submenu)
                continue;
            io_submenu.addAction(commandUiText(note.text))->setEnabled(false);
            any = true;
        }
        if (any)
            io_submenu.addSeparator();
    }

    CommandActions& actions;
    QMenu& popup;
    QWidget& statusTarget;
    QMenu* submenu = nullptr;
    std::string_view submenuTitle;
};

}  // namespace

void buildMenuBar(QMenuBar& io_menuBar)
{
    CommandActions& actions = actionsFor(io_menuBar);
    for (const MenuPopup popupKind : menuBarPopups) {
        QMenu* popup = io_menuBar.addMenu(commandUiText(menuPopupTitle(popupKind)));
        actions.applyStatesOnShow(*popup);
        showStatusTextsIn(io_menuBar, *popup);
        PopupFiller filler(actions, *popup, io_menuBar);
        for (const CommandSpec& spec : commandTable()) {
            if (spec.popup == popupKind && (spec.menus & inMenuBar) != 0)
                filler.add(spec);
        }
    }
}

void buildToolBar(QToolBar& io_toolBar)
{
    io_toolBar.setIconSize(QSize(24, 22));
    fillToolBar(io_toolBar, toolBarLayout());
}

void fillToolBar(QToolBar& io_toolBar, std::span<const int> i_buttons)
{
    CommandActions& actions = actionsFor(io_toolBar);
    // This only takes the shared actions off the toolbar; they belong to CommandActions and stay
    // in the menus.
    io_toolBar.clear();
    for (const int id : i_buttons) {
        if (id == 0)
            io_toolBar.addSeparator();
        else if (QAction* shared = actions.action(id))
            io_toolBar.addAction(shared);
    }
}

void buildTrayMenu(QMenu& io_menu)
{
    CommandActions& actions = actionsFor(io_menu);
    actions.applyStatesOnShow(io_menu);
    for (const TrayMenuLine& line : trayMenuLines()) {
        if (line.id == 0)
            io_menu.addSeparator();
        else if (actions.action(line.id) != nullptr)
            io_menu.addAction(actions.makeAlias(line.id, line.text, io_menu));
        else
            io_menu.addAction(commandUiText(line.text))->setData(line.id);  // closes the menu, nothing else
    }
}
