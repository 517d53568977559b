/*
 * Keeps the provider in use as an atomic pointer, with a counter that grows at each installation
 * and each restoration.
 */
#include "platform/TzProvider.h"

#include "platform/SystemTzProvider.h"

#include <atomic>

namespace platform {
namespace {

const SystemTzProvider systemTzProvider;
std::atomic<const TzProvider*> currentProvider{&systemTzProvider};
std::atomic<unsigned> providerChanges{0};

}  // namespace

const TzProvider& tzProvider()
{
    return *currentProvider.load(std::memory_order_acquire);
}

unsigned tzProviderChangeCount()
{
    return providerChanges.load(std::memory_order_acquire);
}

// Nested objects must end in reverse order, since each puts back the pointer it found; i_provider
// must outlive this object.
ScopedTzProvider::ScopedTzProvider(const TzProvider& i_provider)
    : previous(currentProvider.exchange(&i_provider, std::memory_order_acq_rel))
{
    providerChanges.fetch_add(1, std::memory_order_acq_rel);
}

ScopedTzProvider::~ScopedTzProvider()
{
    currentProvider.store(previous, std::memory_order_release);
    providerChanges.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace platform
