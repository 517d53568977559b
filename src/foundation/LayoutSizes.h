#pragma once

// Sizes in pixels of the desktop work area and of the program's main window, read anew on
// every call.

int getWorkAreaWidth();
int getWorkAreaHeight();

// 0 without a main window and while it is minimised or hidden; the work area's size while it
// is maximised; else the size of its normal placement.
int getMainWndWidth();
int getMainWndHeight();

// Width of the navigation pane; 0 without a main window.
int getSplitterColumn0Width();

// The main window's width less the vertical scroll bar and 2 (0 and below stay as they are).
int getMainWndUsableWidth();
// The main window's height less its bars (scroll bar, menu bar, toolbar, status bar) scaled
// by the DPI, and less 2; -2 without a main window.
int getMainWndUsableHeight();
