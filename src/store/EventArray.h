#pragma once

#include "event/Event.h"
#include "event/EventRecords.h"

#include <string>
#include <utility>

// One block of event records: as many default records as the array's capacity. The store keeps
// the index of the last record in use beside it (-1: empty, whatever the capacity). A block is
// never shrunk; growing it moves the records into a larger block, texts included, without
// copying them.
class EventArray {
public:
    EventArray() = default;
    // Takes over a block of records as it stands; its size is the capacity.
    explicit EventArray(EventRecords&& io_records) : records(std::move(io_records)), isAllocated(true) {}
    // Moving hands the block over, records in place; the source is left without one.
    EventArray(EventArray&& io_other) noexcept
        : records(std::move(io_other.records)), isAllocated(std::exchange(io_other.isAllocated, false))
    {
        io_other.records.clear();
    }
    EventArray& operator=(EventArray&& io_other) noexcept
    {
        records = std::move(io_other.records);
        isAllocated = std::exchange(io_other.isAllocated, false);
        io_other.records.clear();
        return *this;
    }

    bool exists() const { return isAllocated; }
    int getCapacity() const { return static_cast<int>(records.size()); }

    Event* data() { return records.data(); }
    const Event* data() const { return records.data(); }
    Event& operator[](int i_idx) { return records[static_cast<std::size_t>(i_idx)]; }
    const Event& operator[](int i_idx) const { return records[static_cast<std::size_t>(i_idx)]; }

    // A new block of i_capacity default records in place of the old one.
    void allocate(int i_capacity);
    void release();
    // Hands the block over, records in place; the array is left without one.
    EventRecords takeRecords()
    {
        isAllocated = false;
        return std::exchange(records, EventRecords());
    }
    // A block of i_capacity records that takes over records 0..i_lastIdx.
    void reallocate(int i_capacity, int i_lastIdx);

    // --- over records 0..i_lastIdx (EventArrayQueries.cpp); an array without a block has none ---
    // The selected records that the view shows; with i_useLimit the count stops at i_limit.
    int countShownEvents(int i_lastIdx, bool i_useLimit, int i_limit) const;
    // Clears isWrittenToFile of every record.
    void clearTempMarks(int i_lastIdx);
    // Every record loses its layout position, its view index, its selection and isWrittenToFile.
    void resetLayoutPositions(int i_lastIdx);
    // The index of the first hidden record; false with o_index i_lastIdx + 1 (0 when empty).
    bool findHiddenEvent(int i_lastIdx, int& o_index) const;
    // Some record has both a zone id and zone data.
    bool hasTimeZoneData(int i_lastIdx) const;
    // Some record has exactly the zone id i_tzid.
    bool hasTzid(int i_lastIdx, const std::string& i_tzid) const;

private:
    // The number of records 0..i_lastIdx that the block holds.
    int countInUse(int i_lastIdx) const;

    EventRecords records;
    bool isAllocated = false;
};

// Spare records of a stored array at allocation, and its growth step.
inline constexpr int eventArrayGrowStep = 1024;

// Moves a record into another place with every member, the texts by handing over their buffers;
// a record that was its own series definition is so in its new place. The source is left with
// empty texts.
void moveEventRecord(Event& io_source, Event& o_target);

// When records 0..i_lastIdx fill the array, grows it by eventArrayGrowStep records.
void growEventArray(EventArray& io_array, int i_lastIdx);
