#pragma once

#include <span>

class QMenu;
class QMenuBar;
class QToolBar;

// The main window's menus and toolbar from the command table, all on the shared actions. The
// first call makes the actions, as children of the window of the widget it is given.

// The seven popups of the menu bar in their order, with their submenus.
void buildMenuBar(QMenuBar& io_menuBar);
// The toolbar's buttons in their order with separators, 24 x 22 pixels.
void buildToolBar(QToolBar& io_toolBar);
// Puts i_buttons (command ids, 0 a separator) on the toolbar in place of what it shows.
void fillToolBar(QToolBar& io_toolBar, std::span<const int> i_buttons);
// The tray icon's menu.
void buildTrayMenu(QMenu& io_menu);
