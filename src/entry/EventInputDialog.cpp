/*
 * Keeps the replaceable factory for the entry dialog and counts each dialog as open from
 * construction to destruction.
 */
#include "entry/EventInputDialog.h"

#include "messages/OpenDialogCount.h"

#include <utility>

namespace {

EventInputDialogFactory& installedFactory()
{
    // Created at the first call, so a factory can be installed during static initialisation too.
    static EventInputDialogFactory factory;
    return factory;
}

}  // namespace

EventInputDialog::EventInputDialog()
{
    raiseOpenDialogCount();
}

EventInputDialog::~EventInputDialog()
{
    lowerOpenDialogCount();
}

EventInputDialogFactory setEventInputDialogFactory(EventInputDialogFactory i_factory)
{
    return std::exchange(installedFactory(), std::move(i_factory));
}

std::unique_ptr<EventInputDialog> createEventInputDialog()
{
    const EventInputDialogFactory& factory = installedFactory();
    // Calling an empty std::function would throw, so it is tested first.
    return factory ? factory() : nullptr;
}
