#pragma once

#include "platform/ScreenInfo.h"

// A screen with the facts a test gives it, installed while the object lives.
class FixedScreenInfo final : public platform::ScreenInfo {
public:
    explicit FixedScreenInfo(const platform::ScreenFacts& i_facts = {}) : facts(i_facts) {}

    platform::ScreenFacts read() const override { return facts; }

    platform::ScreenFacts facts;

private:
    platform::ScopedScreenInfo installed{*this};
};
