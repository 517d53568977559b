/*
 * Hands out the current screen source through an atomic pointer that is never null, as it starts
 * at the built-in defaults. ScopedScreenInfo swaps it, so nested objects must end in reverse order
 * and each source must outlive its use.
 */
#include "platform/ScreenInfo.h"

#include <atomic>

namespace platform {
namespace {

// Used until the program has installed the window system's screen.
class DefaultScreenInfo final : public ScreenInfo {
public:
    ScreenFacts read() const override { return {}; }
};

const DefaultScreenInfo defaultScreenInfo;
std::atomic<const ScreenInfo*> currentScreenInfo{&defaultScreenInfo};

}  // namespace

const ScreenInfo& screenInfo()
{
    return *currentScreenInfo.load(std::memory_order_acquire);
}

ScopedScreenInfo::ScopedScreenInfo(const ScreenInfo& i_screenInfo)
    : previous(currentScreenInfo.exchange(&i_screenInfo, std::memory_order_acq_rel))
{
}

ScopedScreenInfo::~ScopedScreenInfo()
{
    currentScreenInfo.store(previous, std::memory_order_release);
}

}  // namespace platform
