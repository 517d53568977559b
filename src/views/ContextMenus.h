#pragma once

#include "views/CommandStates.h"

#include <span>
#include <string_view>

class QMenu;
class QWidget;
struct CommandSpec;

// The two context menus of the main view, made of the shared commands: the view's own menu and
// the navigation pane's.

// A command the view's context menu enables by the action number i_action before it opens, and
// whether its item shows the command's picture; the menu's other items show none.
struct ContextMenuRow {
    int id = 0;
    int action = 0;
    bool picture = false;
};
std::span<const ContextMenuRow> viewContextMenuRows();

// Whether the item of i_spec is enabled when the view's menu opens: the command's own rule
// where it decides, else the menu's row; an item of neither is enabled.
bool isViewMenuItemEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state);
// Whether the item of i_spec is enabled in the navigation pane's menu: the command's own rule where
// it decides, else the other month counts only for a pane that shows 6 or 12 months and any other
// item always.
bool isNavPaneMenuItemEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state);

// A line of a context menu: a command, in a submenu when one is named, or a separator (id 0).
struct ContextMenuLine {
    int id = 0;
    std::string_view submenu;
};
std::span<const ContextMenuLine> viewContextMenuLayout();
std::span<const ContextMenuLine> navPaneContextMenuLayout();

// The menus with their lines in the order above, enabled by the rules above; headings have no
// handler and stay disabled. The items run their commands through the shared actions. Only the
// rows of the view's menu that say so show a picture.
void buildViewContextMenu(QMenu& io_menu, const CommandStateRecord& i_state);
void buildNavPaneContextMenu(QMenu& io_menu, const CommandStateRecord& i_state);
