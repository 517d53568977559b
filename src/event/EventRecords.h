#pragma once

#include "event/Event.h"
#include "foundation/LargeBlockAllocator.h"

#include <vector>

// Event records in one block: what a file reader gives and a stored array keeps, so that the
// store takes a read calendar over without copying it. A large block lies in huge pages.
using EventRecords = std::vector<Event, LargeBlockAllocator<Event>>;
