#pragma once

#include "app/RealThreadTimers.h"
#include "app/StartupChecks.h"
#include "navigation/StatusLine.h"

#include <functional>
#include <utility>

// Installs recording stand-ins for what the main view calls in the shell and the status line,
// and puts the hooks that were installed before back when it goes.
class FakeViewHooks {
public:
    FakeViewHooks()
        : previousChecks(setStartupChecks([this] {
              ++startupCheckRuns;
              if (startupAction)
                  startupAction();
          })),
          previousUpdater(setStatusLineUpdater([this](bool i_forced) {
              ++(i_forced ? forcedStatusUpdates : statusUpdates);
          })),
          previousTickBody(setBackgroundTickBody({}))
    {
    }
    ~FakeViewHooks()
    {
        setStartupChecks(std::move(previousChecks));
        setStatusLineUpdater(std::move(previousUpdater));
        setBackgroundTickBody(std::move(previousTickBody));
    }
    FakeViewHooks(const FakeViewHooks&) = delete;
    FakeViewHooks& operator=(const FakeViewHooks&) = delete;

    // What the start-up checks do besides counting; for instance load a calendar.
    std::function<void()> startupAction;
    int startupCheckRuns = 0;
    int statusUpdates = 0;
    int forcedStatusUpdates = 0;

private:
    StartupChecks previousChecks;
    StatusLineUpdater previousUpdater;
    RealThreadTimers::TickBody previousTickBody;
};
