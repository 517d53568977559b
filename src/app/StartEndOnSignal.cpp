#include "app/StartEndOnSignal.h"

#include "app/MainLoopReturn.h"
#include "app/ProgramEnd.h"

#include <chrono>

namespace {

// How soon a box the start opens after the signal is closed again.
constexpr std::chrono::milliseconds closeInterval{10};

}  // namespace

StartEndOnSignal::StartEndOnSignal()
{
    boxCloser.setInterval(closeInterval);
    connect(&boxCloser, &QTimer::timeout, this, [] { closeInnermostDialog(); });
}

void StartEndOnSignal::end()
{
    requestProgramEnd(0);
    // The boxes' callers go on with their cancel answers until the start checks the request; the
    // boxes they open meanwhile are closed in turn.
    boxCloser.start();
    closeInnermostDialog();
}
