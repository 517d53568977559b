/*
 * Keeps one process-wide pointer to the clipboard in use, starting at a fallback that refuses
 * every text; a scoped object swaps it.
 */
#include "platform/Clipboard.h"

#include <atomic>

namespace platform {
namespace {

// Used before the program has installed the window system's clipboard.
class MissingClipboard final : public Clipboard {
public:
    bool setText(std::string_view) override { return false; }
};

MissingClipboard missingClipboard;
std::atomic<Clipboard*> currentClipboard{&missingClipboard};

}  // namespace

Clipboard& clipboard()
{
    return *currentClipboard.load(std::memory_order_acquire);
}

ScopedClipboard::ScopedClipboard(Clipboard& i_clipboard)
    : previous(currentClipboard.exchange(&i_clipboard, std::memory_order_acq_rel))
{
}

ScopedClipboard::~ScopedClipboard()
{
    // Writes back what the constructor found, so nested scopes must end in reverse order.
    currentClipboard.store(previous, std::memory_order_release);
}

}  // namespace platform
