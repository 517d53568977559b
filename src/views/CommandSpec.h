#pragma once

#include <span>
#include <string_view>

class ViewBase;

// The places a command appears in.
enum CommandMenu : unsigned {
    inMenuBar = 1u << 0,
    inViewMenu = 1u << 1,     // the view's context menu
    inNavPaneMenu = 1u << 2,  // the navigation pane's context menu
    inTrayMenu = 1u << 3,
    inToolBar = 1u << 4,
};

// The popups of the menu bar, in their order.
enum class MenuPopup { none, file, edit, view, goTo, extras, zandrel, help };

// How a command's enabled state and check mark are found: by the rule of an action number,
// enabled exactly while a calendar file is loaded, always enabled, or enabled with the main frame
// and checked while its bar (action 0 the toolbar, 1 the status bar) is shown. A command without
// a handler is disabled whatever its rule.
enum class UpdateKind { action, loaded, none, frameBar };

struct UpdateRule {
    UpdateKind kind = UpdateKind::none;
    int action = 0;
};

// What a command runs, on the active view controller or through it.
using CommandHandler = void (*)(ViewBase& io_view);

// One command: its id, its text as the menu bar (or its first menu) shows it, with "&" before
// the mnemonic and the keys after a tab, where it appears, its icon, its state rule, its handler
// and the text the status line shows while the pointer rests on its item or button (also its
// button's tip). A command without a handler is an information line or a heading, a key the
// framework handles itself, or one whose operation is not built yet: its entries are disabled.
struct CommandSpec {
    int id = 0;
    std::string_view text;
    unsigned menus = 0;
    MenuPopup popup = MenuPopup::none;
    std::string_view submenu;  // empty: directly in the popup
    std::string_view icon;     // a Tango icon name or the name of a glyph drawn here
    UpdateRule update;
    CommandHandler handler = nullptr;
    bool needsViewsReady = false;  // runs only once the views handle input
    std::string_view statusText = {};  // empty: none
};

// A second menu-bar place of a command, with a text of its own, after the command afterId.
struct MenuAlias {
    int id = 0;
    MenuPopup popup = MenuPopup::none;
    std::string_view text;
    int afterId = 0;
};

// The menu bar's submenu of the date history.
inline constexpr std::string_view historySubmenu = "Ver&lauf-Datum  (Kalenderansicht)";

// An inactive line that explains a submenu of the menu bar; the submenu shows its lines first.
struct SubmenuNote {
    std::string_view submenu;
    std::string_view text;
};

// A line of the tray menu: a command with the tray's text, or a separator (id 0).
struct TrayMenuLine {
    int id = 0;
    std::string_view text;
    // Whether the line may run while a dialog of the program is open.
    bool runsBesideDialogs = false;
};

// A key that runs a command wherever the focus is in the main window.
struct Accelerator {
    std::string_view keys;  // in the form QKeySequence reads
    int id = 0;
};

// Every command of the main window, in the order of its menus.
std::span<const CommandSpec> commandTable();
// The row of i_id, or null.
const CommandSpec* findCommandSpec(int i_id);
std::span<const MenuAlias> menuAliases();
std::span<const TrayMenuLine> trayMenuLines();
// Whether the tray menu's line i_id runs while a dialog is open (2: the line that only closes the menu).
bool trayLineRunsBesideDialogs(int i_id);
std::span<const SubmenuNote> submenuNotes();
// The toolbar's commands in order; 0 is a separator.
std::span<const int> toolBarLayout();
std::span<const Accelerator> acceleratorTable();
// The titles of the popups of the menu bar.
std::string_view menuPopupTitle(MenuPopup i_popup);
