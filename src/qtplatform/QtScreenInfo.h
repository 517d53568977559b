#pragma once

#include "platform/ScreenInfo.h"

namespace platform {

// The primary screen as Qt sees it. Sizes are Qt's device-independent pixels, in which the
// widgets are laid out, so a desktop scaled to 200 % counts as half its physical pixels.
class QtScreenInfo final : public ScreenInfo {
public:
    ScreenFacts read() const override;
};

}  // namespace platform
