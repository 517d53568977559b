#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (the session's logout, a shutdown, Ctrl+C in a terminal, the
// terminal closed) into a call on
// the GUI thread, so that the program ends in order: saved, the lock file deleted. The handler only
// writes a byte to a pipe; the GUI thread reads it. One instance at a time; the former handling
// comes back when it ends.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> i_onSignal);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void onReadable();

    std::function<void()> onSignal;
    std::unique_ptr<QSocketNotifier> notifier;
};
