#include "foundation/WorkInParts.h"

#include "platform/SystemFacts.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// The parts not yet taken and the parts done, shared with helpers that may outlive the call: a
// helper that starts after the last part was taken only finds that out and ends.
class PartQueue {
public:
    PartQueue(std::size_t i_numParts, std::function<void(std::size_t)> i_work)
        : numParts(i_numParts), work(std::move(i_work))
    {
    }

    // Runs parts until none is left to take.
    void runUntilAllTaken()
    {
        for (std::size_t part = nextPart++; part < numParts; part = nextPart++) {
            work(part);
            if (++numDone == numParts)
                numDone.notify_all();
        }
    }

    void waitUntilAllDone()
    {
        for (std::size_t done = numDone.load(); done < numParts; done = numDone.load())
            numDone.wait(done);
    }

private:
    const std::size_t numParts;
    const std::function<void(std::size_t)> work;
    std::atomic<std::size_t> nextPart{0};
    std::atomic<std::size_t> numDone{0};
};

}  // namespace

std::size_t numWorkParts(std::size_t i_numItems, std::size_t i_minItemsPerPart, std::size_t i_maxParts)
{
    return std::clamp(i_numItems / std::max(std::size_t{1}, i_minItemsPerPart), std::size_t{1},
                      std::max(std::size_t{1}, i_maxParts));
}

void runWorkParts(std::size_t i_numParts, std::size_t i_maxThreads, std::function<void(std::size_t)> i_work)
{
    const auto queue = std::make_shared<PartQueue>(i_numParts, std::move(i_work));
    // Asked once: the system reads its list of processors for every question.
    static const std::size_t numProcessors = platform::usableProcessorCount();
    const std::size_t numHelpers = std::max(std::size_t{1}, std::min({i_numParts, numProcessors, i_maxThreads})) - 1;
    for (std::size_t i = 0; i < numHelpers; ++i) {
        try {
            std::thread([queue] { queue->runUntilAllTaken(); }).detach();
        } catch (const std::system_error&) {
            break;
        }
    }
    queue->runUntilAllTaken();
    queue->waitUntilAllDone();
}
