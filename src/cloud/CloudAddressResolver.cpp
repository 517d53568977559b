/*
 * Resolves a host name to one IPv4 address with a limit on the wait. The look-up runs
 * asynchronously through getaddrinfo_a, and its notification wakes the caller through a condition
 * variable. Under the mutex either the answer or the timeout comes first, and that order settles
 * which side deletes the heap object.
 */
#include "cloud/CloudAddressResolver.h"

#include "foundation/NumConv.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

namespace {

// One asynchronous look-up. Whoever comes last frees it: the caller once the answer is in, or
// the notification when the caller gave up waiting.
class PendingLookup {
public:
    // The request points to the host text, the hints and this object itself, so it must stay at
    // its address until the look-up ends.
    explicit PendingLookup(const std::string& i_host) : host(i_host)
    {
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        request.ar_name = host.c_str();
        request.ar_request = &hints;
        notification.sigev_notify = SIGEV_THREAD;
        notification.sigev_notify_function = &PendingLookup::onDone;
        notification.sigev_value.sival_ptr = this;
    }
    ~PendingLookup()
    {
        if (request.ar_result != nullptr)
            ::freeaddrinfo(request.ar_result);
    }
    PendingLookup(const PendingLookup&) = delete;
    PendingLookup& operator=(const PendingLookup&) = delete;

    bool start()
    {
        gaicb* list[] = {&request};
        return ::getaddrinfo_a(GAI_NOWAIT, list, 1, &notification) == 0;
    }

    // True when the answer came in time; false hands the object over to the notification.
    bool waitFor(int i_timeoutMs)
    {
        std::unique_lock lock(mutex);
        // The condition also covers an answer that arrived before the wait began, and spurious
        // wake-ups.
        if (answered.wait_for(lock, std::chrono::milliseconds(i_timeoutMs), [this] { return done; }))
            return true;
        abandoned = true;
        return false;
    }

    int status() { return ::gai_error(&request); }
    const addrinfo* result() const { return request.ar_result; }

private:
    static void onDone(sigval i_value)
    {
        auto* lookup = static_cast<PendingLookup*>(i_value.sival_ptr);
        std::unique_lock lock(lookup->mutex);
        lookup->done = true;
        if (lookup->abandoned) {
            // The mutex is a member, so it must be unlocked before the object goes.
            lock.unlock();
            delete lookup;
            return;
        }
        lookup->answered.notify_one();
    }

    std::string host;
    addrinfo hints{};
    gaicb request{};
    sigevent notification{};
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool abandoned = false;
};

std::string hexOfAddress(const sockaddr* i_address)
{
    std::array<char, INET_ADDRSTRLEN> dotted{};
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(i_address);
    if (::inet_ntop(AF_INET, &ipv4->sin_addr, dotted.data(), dotted.size()) == nullptr)
        return {};
    const std::string text(dotted.data());
    return isDottedQuadLikeStr(text) ? dottedDecToHexStr(text) : std::string();
}

// With three IPv4 entries, attempt 2 returns the second and says more follow, attempt 3 returns
// the last with noMoreAddresses set, and attempt 4 finds no address but sets it too.
CloudAddressLookup pickAddress(const addrinfo* i_list, int i_attempt)
{
    CloudAddressLookup lookup;
    int seen = 0;
    for (const addrinfo* entry = i_list; entry != nullptr; entry = entry->ai_next) {
        // The family is tested first, so other entries do not advance the count.
        if (entry->ai_family != AF_INET || ++seen != i_attempt)
            continue;
        lookup.addressHex = hexOfAddress(entry->ai_addr);
        lookup.noMoreAddresses = entry->ai_next == nullptr;
        return lookup;
    }
    lookup.noMoreAddresses = true;
    return lookup;
}

}  // namespace

CloudAddressLookup lookUpCloudAddress(const std::string& i_host, int i_attempt, int i_timeoutMs)
{
    CloudAddressLookup failed;
    failed.failed = true;
    auto lookup = std::make_unique<PendingLookup>(i_host);
    if (!lookup->start())
        return failed;
    if (!lookup->waitFor(i_timeoutMs)) {
        static_cast<void>(lookup.release());  // the notification frees it when the look-up ends
        return failed;
    }
    // Read only after the answer is in; the list belongs to the look-up and is freed with it on
    // return.
    if (lookup->status() != 0)
        return failed;
    return pickAddress(lookup->result(), i_attempt);
}
