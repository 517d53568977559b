#include "store/EventArray.h"

#include <utility>

void EventArray::allocate(int i_capacity)
{
    records = EventRecords(static_cast<std::size_t>(i_capacity));
    isAllocated = true;
}

void EventArray::release()
{
    EventRecords().swap(records);
    isAllocated = false;
}

void EventArray::reallocate(int i_capacity, int i_lastIdx)
{
    EventRecords block(static_cast<std::size_t>(i_capacity));
    for (int i = 0; i <= i_lastIdx && i < i_capacity; ++i)
        moveEventRecord(records[static_cast<std::size_t>(i)], block[static_cast<std::size_t>(i)]);
    records = std::move(block);
    isAllocated = true;
}

void moveEventRecord(Event& io_source, Event& o_target)
{
    // copyDataFrom copies these four texts; they are handed over instead.
    std::string uid = std::move(io_source.uid);
    std::string extUid = std::move(io_source.extUid);
    std::string tzid = std::move(io_source.tzid);
    std::string tzData = std::move(io_source.tzData);
    o_target.copyDataFrom(io_source);
    o_target.uid = std::move(uid);
    o_target.extUid = std::move(extUid);
    o_target.tzid = std::move(tzid);
    o_target.tzData = std::move(tzData);
    o_target.text = std::move(io_source.text);
    o_target.location = std::move(io_source.location);
    o_target.note = std::move(io_source.note);

    // What a copy leaves at the target's own values moves too.
    o_target.readOrder = io_source.readOrder;
    o_target.isElemCopy = io_source.isElemCopy;
    o_target.isWrittenToFile = io_source.isWrittenToFile;
    o_target.isSelected = io_source.isSelected;
    o_target.layoutSlot = io_source.layoutSlot;
    o_target.serDef = io_source.serDef == &io_source ? &o_target : io_source.serDef;

    io_source.clearTexts();
    io_source.uid.clear();
    io_source.extUid.clear();
}

void growEventArray(EventArray& io_array, int i_lastIdx)
{
    if (i_lastIdx < io_array.getCapacity() - 1)
        return;
    io_array.reallocate(io_array.getCapacity() + eventArrayGrowStep, i_lastIdx);
}
