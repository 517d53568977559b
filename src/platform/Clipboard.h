#pragma once

#include <string_view>

namespace platform {

// The system clipboard. The program installs the window system's; tests install a fake.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts a Windows-1252 text on the clipboard as plain text. False when the clipboard
    // cannot take it.
    virtual bool setText(std::string_view i_text) = 0;
};

// The clipboard in use. Without one installed, no text can be put on it.
Clipboard& clipboard();

// Installs i_clipboard for the lifetime of this object and restores the previous one after it.
class ScopedClipboard {
public:
    explicit ScopedClipboard(Clipboard& i_clipboard);
    ~ScopedClipboard();
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

private:
    Clipboard* previous;
};

}  // namespace platform
