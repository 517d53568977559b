#pragma once

#include "navigation/StatusBarPanes.h"
#include "system/KeyLockReader.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QStatusBar;

// What the scroll-lock indicator shows: the lock's short name while it is on, nothing while it is
// off or its state is unknown.
std::string scrollLockIndicatorText(const std::optional<KeyLockState>& i_state);

// The panes of the main window's status bar: the three the status line fills (the message and
// summary pane, which takes the room left, the selection pane and the clock; the caps-lock and
// num-lock panes of a plain bar serve as the latter two), then the scroll-lock indicator, which
// stays empty where the desktop does not tell the lock's state.
// Installs itself as statusBarPanes while it lives.
class MainStatusBar final : public StatusBarPanes {
public:
    // i_keyLocks may be null: the indicators then stay empty.
    MainStatusBar(QStatusBar& io_bar, std::unique_ptr<KeyLockReader> i_keyLocks);
    MainStatusBar(const MainStatusBar&) = delete;
    MainStatusBar& operator=(const MainStatusBar&) = delete;

    void setPane(int i_index, int i_width, const std::string& i_text) override;
    // Measured in the bar's font; the message pane against the room it has once it is shown.
    bool fitsWhole(int i_index, int i_width, const std::string& i_text) const override;
    // Reads the lock's state and shows it.
    void updateKeyLockIndicators();

private:
    std::array<QLabel*, 3> panes{};          // owned by the status bar
    QLabel* scrollLockPane = nullptr;        // owned by the status bar
    std::unique_ptr<KeyLockReader> keyLocks;
    ScopedStatusBarPanes installed{*this};
};
