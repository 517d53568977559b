#pragma once

#include "foundation/MainFrameInfo.h"

#include <optional>

// A main window with the placement a test gives it, installed while the object lives.
class FakeMainFrame final : public MainFrameInfo {
public:
    std::optional<MainWndPlacement> placement() const override { return shown; }

    MainWndPlacement shown;

private:
    ScopedMainFrameInfo installed{*this};
};
