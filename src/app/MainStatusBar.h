#pragma once

#include "navigation/StatusBarPanes.h"
#include "system/KeyLockReader.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QStatusBar;

// What the keyboard-lock indicators show, caps lock, num lock and scroll lock in this order: the
// lock's short name while it is on, nothing while it is off or its state is unknown.
std::array<std::string, 3> keyLockIndicatorTexts(const std::optional<KeyLockState>& i_state);

// The panes of the main window's status bar: the three the status line fills (the message and
// summary pane, which takes the room left, the selection pane and the clock), then the
// keyboard-lock indicators, which stay empty where the desktop does not tell the locks' state.
// Installs itself as statusBarPanes while it lives.
class MainStatusBar final : public StatusBarPanes {
public:
    // i_keyLocks may be null: the indicators then stay empty.
    MainStatusBar(QStatusBar& io_bar, std::unique_ptr<KeyLockReader> i_keyLocks);
    MainStatusBar(const MainStatusBar&) = delete;
    MainStatusBar& operator=(const MainStatusBar&) = delete;

    void setPane(int i_index, int i_width, const std::string& i_text) override;
    // Reads the locks' state and shows it.
    void updateKeyLockIndicators();

private:
    std::array<QLabel*, 3> panes{};          // owned by the status bar
    std::array<QLabel*, 3> keyLockPanes{};   // owned by the status bar
    std::unique_ptr<KeyLockReader> keyLocks;
    ScopedStatusBarPanes installed{*this};
};
