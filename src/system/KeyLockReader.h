#pragma once

#include <memory>
#include <optional>

// The state of the keyboard's lock keys, for the status bar's indicators.
struct KeyLockState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;

    bool operator==(const KeyLockState&) const = default;
};

// Reads the lock keys' state; nothing where the desktop does not tell it.
class KeyLockReader {
public:
    virtual ~KeyLockReader() = default;
    virtual std::optional<KeyLockState> read() = 0;
};

struct _XDisplay;

// The reader of an X11 desktop: the keyboard indicators of the X keyboard extension (XKB), named
// "Caps Lock", "Num Lock" and "Scroll Lock", over a connection of its own to the display.
class XkbKeyLockReader final : public KeyLockReader {
public:
    // i_displayName null: the display $DISPLAY names.
    explicit XkbKeyLockReader(const char* i_displayName);
    ~XkbKeyLockReader() override;
    XkbKeyLockReader(const XkbKeyLockReader&) = delete;
    XkbKeyLockReader& operator=(const XkbKeyLockReader&) = delete;

    // Whether the display was reached and has the keyboard extension; read gives nothing otherwise.
    bool isConnected() const { return display != nullptr; }
    std::optional<KeyLockState> read() override;

private:
    _XDisplay* display = nullptr;
    // The bit of each indicator in the indicator state; -1 when the keyboard has none of that name.
    int capsBit = -1;
    int numBit = -1;
    int scrollBit = -1;
};

// The reader of the desktop the program runs on: XKB under X11. Under Wayland no client may read
// the lock keys, and none is made there.
std::unique_ptr<KeyLockReader> makeDesktopKeyLockReader();
