#include "app/ExitWithoutDisplay.h"

#include "app/ProgramEnd.h"
#include "platform/MsgBoxPresenter.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

namespace {

// Nobody can see a box any more: each counts as closed without an answer.
class NoDisplayPresenter final : public platform::MsgBoxPresenter {
public:
    platform::MsgBoxAnswer present(const platform::MsgBoxDesc& i_desc) override
    {
        return {.buttonCode = platform::MSGBOX_CANCEL, .checkBoxTicked = i_desc.checkBoxTicked, .closedWithoutAnswer = true};
    }
};

// The run's end and the thread it belongs to, while a guard lives.
std::function<void()> endRunAtExit;
std::thread::id guardThread;

void onProcessExit()
{
    if (!endRunAtExit || std::this_thread::get_id() != guardThread)
        return;
    const std::function<void()> endRun = std::exchange(endRunAtExit, {});
    NoDisplayPresenter noDisplay;
    const platform::ScopedMsgBoxPresenter nobodyAnswers(noDisplay);
    try {
        endRun();
    } catch (...) {
        // The lock and the files are as far as the end got; the process ends all the same.
    }
    std::fflush(nullptr);
    ::_exit(requestedProgramEnd.value_or(1));
}

}  // namespace

ExitWithoutDisplayGuard::ExitWithoutDisplayGuard(std::function<void()> i_endRun)
{
    // Registered once, after endRunAtExit exists, so that it runs before that is destroyed.
    static const bool isRegistered = std::atexit(onProcessExit) == 0;
    static_cast<void>(isRegistered);
    endRunAtExit = std::move(i_endRun);
    guardThread = std::this_thread::get_id();
}

ExitWithoutDisplayGuard::~ExitWithoutDisplayGuard()
{
    endRunAtExit = {};
}
