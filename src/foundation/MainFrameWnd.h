#pragma once

#include <string>

class QWidget;

// What the views ask of the program's main frame window. GUI thread only.
class MainFrameWnd {
public:
    virtual ~MainFrameWnd() = default;

    // The window title: the program's name, its version and state, ending in i_text (a program
    // text) or, when that is empty, in the path of the open calendar file.
    virtual void setWindowTitle(const std::string& i_text) = 0;
    // Gives the frame the application look i_look (208..219).
    virtual void onColorScheme(int i_look) = 0;
    // Sets the splitter's columns: the navigation pane hidden, or at its stored width.
    virtual void layoutSplitterColumns(bool i_hideNavPane) = 0;
    // The width of the splitter's navigation-pane column.
    virtual int getSplitterColumn0Width() const = 0;
    // The program shows its icon in the tray.
    virtual bool isTrayIconShown() const = 0;
    // Makes i_view the frame's active view; nothing when it is already.
    virtual void setActiveView(QWidget* i_view) = 0;
    // Brings the window back from the tray, as a click on the tray icon does.
    virtual void restoreFromTray() = 0;
    // Hides the window to the tray after the user's consent (Ctrl+W), unsaved data saved first.
    virtual void hideToTray() = 0;
    // Ends the program as asked for by the exit commands: the close of the frame, with the quit
    // question when it is switched on, and the orderly exit.
    virtual void closeForExit() = 0;

    // The frame's bars, which the view menu shows and hides.
    enum class Bar { toolBar, statusBar };
    virtual bool isBarShown(Bar i_bar) const = 0;
    virtual void showBar(Bar i_bar, bool i_show) = 0;
    // F6 and Shift+F6: the keyboard focus to the next or the previous pane.
    virtual void focusNextPane(bool i_forward) = 0;
    // The window that owns the program's dialogs and boxes while none runs: they open over it and
    // share its entry in the task bar.
    virtual QWidget* dialogOwner() = 0;
    // The window a running dialog keeps from input: the main window, on screen or in the tray;
    // null while it is minimized (the dialogs then block the whole program).
    virtual QWidget* windowBlockedByDialogs() = 0;
};

// The main frame; null until it exists.
extern MainFrameWnd* mainFrameWnd;

// Installs i_frame as mainFrameWnd for the lifetime of this object and restores the previous one
// after it.
class ScopedMainFrameWnd {
public:
    explicit ScopedMainFrameWnd(MainFrameWnd& i_frame);
    ~ScopedMainFrameWnd();
    ScopedMainFrameWnd(const ScopedMainFrameWnd&) = delete;
    ScopedMainFrameWnd& operator=(const ScopedMainFrameWnd&) = delete;

private:
    MainFrameWnd* previous;
};
