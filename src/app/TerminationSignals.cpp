/*
 * Moves the reaction to a signal out of the handler, where few calls are allowed, into the event
 * loop, where the callback may do ordinary work. The pipe is file-wide because a handler gets no
 * pointer to an object. The constructor builds pipe and notifier before it installs the handlers,
 * and the destructor undoes this in reverse.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> endSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; the write end is what the handler may touch.
std::array<int, 2> signalPipe{-1, -1};
std::array<struct sigaction, endSignals.size()> formerActions{};

extern "C" void onEndSignal(int /*i_signal*/)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> i_onSignal) : onSignal(std::move(i_onSignal))
{
    // Non-blocking, so that the handler cannot hang on a full pipe and the reading loop ends on an
    // empty one.
    if (::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this] { onReadable(); });
    struct sigaction action {};
    action.sa_handler = &onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endSignals.size(); ++i)
        ::sigaction(endSignals[i], &action, &formerActions[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (notifier == nullptr)
        return;
    // Restored before the pipe closes, so no later signal writes to a closed descriptor.
    for (std::size_t i = 0; i < endSignals.size(); ++i)
        ::sigaction(endSignals[i], &formerActions[i], nullptr);
    notifier.reset();
    for (int& end : signalPipe)
        ::close(std::exchange(end, -1));
}

void TerminationSignals::onReadable()
{
    char bytes[16];
    // Emptied first: several waiting bytes lead to one call.
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (onSignal)
        onSignal();
}
