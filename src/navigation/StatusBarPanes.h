#pragma once

#include <string>

// The panes of the main window's status bar, as the status line fills them. The main frame
// installs its status bar here while it exists; tests install a recording one.
class StatusBarPanes {
public:
    virtual ~StatusBarPanes() = default;
    // Pane i_index (0..2) gets i_width pixels and the Windows-1252 text i_text.
    virtual void setPane(int i_index, int i_width, const std::string& i_text) = 0;
    // Whether pane i_index, given i_width pixels, shows i_text whole. A bar that cannot measure
    // takes every text.
    virtual bool fitsWhole(int /*i_index*/, int /*i_width*/, const std::string& /*i_text*/) const { return true; }
};

// The status bar in use; null while there is none.
extern StatusBarPanes* statusBarPanes;

// Installs i_panes as statusBarPanes for the lifetime of this object and restores the previous
// one after it.
class ScopedStatusBarPanes {
public:
    explicit ScopedStatusBarPanes(StatusBarPanes& i_panes);
    ~ScopedStatusBarPanes();
    ScopedStatusBarPanes(const ScopedStatusBarPanes&) = delete;
    ScopedStatusBarPanes& operator=(const ScopedStatusBarPanes&) = delete;

private:
    StatusBarPanes* previous;
};
