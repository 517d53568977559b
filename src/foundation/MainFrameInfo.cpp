/*
 * Keeps one atomic pointer to the description in use; it starts at an object that reports no
 * window, so mainFrameInfo() has something to dereference from the start.
 */
#include "foundation/MainFrameInfo.h"

#include <atomic>

namespace {

class NoMainFrame final : public MainFrameInfo {
public:
    std::optional<MainWndPlacement> placement() const override { return std::nullopt; }
};

const NoMainFrame noMainFrame;
std::atomic<const MainFrameInfo*> currentMainFrameInfo{&noMainFrame};

}  // namespace

const MainFrameInfo& mainFrameInfo()
{
    return *currentMainFrameInfo.load(std::memory_order_acquire);
}

ScopedMainFrameInfo::ScopedMainFrameInfo(const MainFrameInfo& i_info)
    : previous(currentMainFrameInfo.exchange(&i_info, std::memory_order_acq_rel))
{
}

ScopedMainFrameInfo::~ScopedMainFrameInfo()
{
    // Nested objects must end in reverse order of creation.
    currentMainFrameInfo.store(previous, std::memory_order_release);
}
