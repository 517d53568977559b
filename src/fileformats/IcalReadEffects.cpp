/*
 * Sends each change of the shared import state to the list of this thread's innermost live scope,
 * or runs it at once without one.
 */
#include "fileformats/IcalReadEffects.h"

namespace {

thread_local IcalReadEffects* heldEffects = nullptr;

}  // namespace

void IcalReadEffects::apply() const
{
    for (const std::function<void()>& change : changes)
        change();
}

ScopedIcalReadEffects::ScopedIcalReadEffects(IcalReadEffects& io_effects) : previous(heldEffects)
{
    heldEffects = &io_effects;
}

ScopedIcalReadEffects::~ScopedIcalReadEffects()
{
    // Restoring the outer list lets scopes nest.
    heldEffects = previous;
}

void applyOrHoldIcalReadEffect(std::function<void()> i_change)
{
    if (heldEffects != nullptr)
        heldEffects->hold(std::move(i_change));
    else
        i_change();
}
