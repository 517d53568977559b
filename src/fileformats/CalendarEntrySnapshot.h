#pragma once

#include "event/Event.h"
#include "foundation/LargeBlockAllocator.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// What the entries of the calendar file read of the records, copied in the file's order into
// plain values and text buffers, so that the copy costs no allocation per record or text. It is
// made on the thread that owns the records (a large calendar in parts on several threads while
// that thread waits) and formatted later on any other, since it shares nothing with them.
class CalendarEntrySnapshot {
public:
    CalendarEntrySnapshot();
    // The records in their order, each series once, where its first record stands.
    explicit CalendarEntrySnapshot(std::span<const Event* const> i_records);
    CalendarEntrySnapshot(CalendarEntrySnapshot&&) noexcept;
    CalendarEntrySnapshot& operator=(CalendarEntrySnapshot&&) noexcept;
    ~CalendarEntrySnapshot();

    std::size_t size() const;
    // The bytes of the texts of the entries first..last.
    std::size_t textBytes(std::size_t i_first, std::size_t i_last) const;

    // A record that the entries are restored into one after the other, and the series definition
    // it points to. Members that no entry reads keep their defaults.
    class RestoredRecord {
    public:
        RestoredRecord() { record.serDef = &definition; }
        RestoredRecord(const RestoredRecord&) = delete;
        RestoredRecord& operator=(const RestoredRecord&) = delete;

        const Event& get() const { return record; }

    private:
        friend class CalendarEntrySnapshot;
        Event record;
        Event definition;
    };
    // Every member that the entry i_idx reads, into io_target.
    void restore(std::size_t i_idx, RestoredRecord& io_target) const;

private:
    struct Entry;
    // The entries of a run of records, and their texts one after the other.
    struct Part {
        std::vector<Entry, LargeBlockAllocator<Entry>> entries;
        std::vector<char, LargeBlockAllocator<char>> texts;
    };
    // Copies the records into io_part.
    static void copyPart(std::span<const Event* const> i_records, Part& io_part);
    const Entry& entryAt(std::size_t i_idx) const;

    std::vector<Part> parts;
    // The index of each part's first entry.
    std::vector<std::size_t> partStarts;
};
