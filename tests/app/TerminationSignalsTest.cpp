#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// SIGTERM and SIGINT reach the GUI thread as one call each, through its event loop; afterwards the
// former handling is back.
TEST(TerminationSignals, ASignalToEndIsHandledOnTheGuiThread)
{
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    int calls = 0;
    {
        const TerminationSignals endSignals([&calls] { ++calls; });
        for (const int signal : {SIGTERM, SIGINT}) {
            const int callsBefore = calls;
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_EQ(calls, callsBefore) << "nothing runs inside the handler";
            QElapsedTimer waited;
            waited.start();
            while (calls == callsBefore && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(calls, callsBefore + 1);
        }
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
