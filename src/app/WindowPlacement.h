#pragma once

#include <QRect>

#include <vector>

class QWidget;

// Show commands of the stored window placement (CfgVars::mainWindowState).
enum ShowCommand {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
};

// False until the placement stored in the settings has been applied at start; until then the
// main window does not record its moves and sizes, so that the start does not overwrite them.
extern bool windowPlacementRestored;

// The show command of the window as it is now.
int currentShowCommand(const QWidget& i_window);
// Keeps the window's normal-position rectangle in the CfgVars::mainWindowPos values and, unless
// it is SW_HIDE, i_showCommand in CfgVars::mainWindowState; a move also marks the settings changed.
void storeWindowPlacement(const QWidget& i_window, int i_showCommand, bool i_isMove);
// i_wanted where one of the screen areas shows enough of it to grab it, else moved onto the area
// nearest to it and shrunk to fit there: a placement stored for a screen that is gone, or damaged,
// must not leave the window out of reach. Without any area it stays as it is.
QRect placeOnSomeScreen(const QRect& i_wanted, const std::vector<QRect>& i_screenAreas);
// Puts the window at the stored normal-position rectangle (keeping its size when the rectangle
// has none; pulled onto a screen where it lies off all of them) and shows it with i_showCommand (maximised for 3, minimised for 2, else normal).
void applyWindowPlacement(QWidget& io_window, int i_showCommand);
// Minimises the window at the stored normal-position rectangle, so that it comes back there, and
// maximised for i_showCommand 3.
void minimiseAtStoredPlacement(QWidget& io_window, int i_showCommand);
