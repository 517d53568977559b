#pragma once

#include "event/Event.h"

#include <cstddef>

// Asks for every cache line of a record ahead of its use. A pass over a block of records larger
// than the caches touches each record in several places; asked for some records ahead, the waits
// for memory overlap.
inline void prefetchEventRecord(const Event& i_record)
{
    const auto* const bytes = reinterpret_cast<const char*>(&i_record);
    for (std::size_t offset = 0; offset < sizeof(Event); offset += 64)
        __builtin_prefetch(bytes + offset);
}
