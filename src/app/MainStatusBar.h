#pragma once

#include "navigation/StatusBarPanes.h"

#include <array>

class QLabel;
class QStatusBar;

// The three panes of the main window's status bar that the status line fills: the message and
// summary pane, which takes the room left, the selection pane and the clock. The keyboard lock
// indicators are left out, as Qt cannot read their state. Installs itself as statusBarPanes while
// it lives.
class MainStatusBar final : public StatusBarPanes {
public:
    explicit MainStatusBar(QStatusBar& io_bar);
    MainStatusBar(const MainStatusBar&) = delete;
    MainStatusBar& operator=(const MainStatusBar&) = delete;

    void setPane(int i_index, int i_width, const std::string& i_text) override;

private:
    std::array<QLabel*, 3> panes{};  // owned by the status bar
    ScopedStatusBarPanes installed{*this};
};
