/*
 * Manages the memory block behind an event array and moves single records between places. Growing
 * builds a larger block, moves the records in use across one by one and then replaces the old
 * block. The last index in use stays with the caller, who passes it in.
 */
#include "store/EventArray.h"

#include "event/EventValueCopy.h"

#include <string>
#include <utility>

void EventArray::allocate(int i_capacity)
{
    records = EventRecords(static_cast<std::size_t>(i_capacity));
    isAllocated = true;
}

void EventArray::release()
{
    // The temporary takes the old block and frees it at the end of the statement.
    EventRecords().swap(records);
    isAllocated = false;
}

void EventArray::reallocate(int i_capacity, int i_lastIdx)
{
    EventRecords block(static_cast<std::size_t>(i_capacity));
    // Bounded by both values, so a smaller capacity drops the records beyond it.
    for (int i = 0; i <= i_lastIdx && i < i_capacity; ++i)
        moveEventRecord(records[static_cast<std::size_t>(i)], block[static_cast<std::size_t>(i)]);
    records = std::move(block);
    isAllocated = true;
}

namespace {

// Hands a text's buffer over; the source is left empty.
void handOverText(std::string& io_source, std::string& o_target)
{
    o_target = std::move(io_source);
    // A moved-from std::string has unspecified content; clearing it makes the source reliably
    // empty.
    io_source.clear();
}

}  // namespace

void moveEventRecord(Event& io_source, Event& o_target)
{
    copyEventValues(io_source, o_target);
    for (std::string Event::*text : {&Event::uid, &Event::extUid, &Event::text, &Event::location, &Event::note,
                                     &Event::tzid, &Event::tzData, &Event::tzWallTime})
        handOverText(io_source.*text, o_target.*text);
    o_target.readOrder = io_source.readOrder;
    o_target.isElemCopy = io_source.isElemCopy;
    o_target.isWrittenToFile = io_source.isWrittenToFile;
    o_target.isSelected = io_source.isSelected;
    o_target.layoutSlot = io_source.layoutSlot;
    // A pointer to itself must follow the record, or it would still point at the old place. A
    // pointer to another record is kept as it is.
    o_target.serDef = io_source.serDef == &io_source ? &o_target : io_source.serDef;
}

void growEventArray(EventArray& io_array, int i_lastIdx)
{
    // With capacity 1024, last index 1022 still leaves a slot free; 1023 grows the array to 2048.
    if (i_lastIdx < io_array.getCapacity() - 1)
        return;
    io_array.reallocate(io_array.getCapacity() + eventArrayGrowStep, i_lastIdx);
}
