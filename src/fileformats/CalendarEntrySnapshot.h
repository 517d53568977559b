#pragma once

#include "event/Event.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// What the entries of the calendar file read of the records, copied in the file's order into
// one block of plain values and one of texts, so that the copy costs no allocation per record or
// text. It is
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
    // Frees a block of allocateLargeBlock.
    struct BlockFree {
        std::size_t bytes;
        void operator()(void* i_block) const noexcept;
    };
    // Where each part of the copy begins: its first record and the first byte of its texts.
    struct PartStart {
        std::size_t record = 0;
        std::size_t textByte = 0;
    };
    void copyPart(std::span<const Event* const> i_records, const PartStart& i_start);

    // The entries, and their texts one after the other in the entries' order.
    std::unique_ptr<Entry, BlockFree> entries;
    std::size_t numEntries = 0;
    std::unique_ptr<char, BlockFree> texts;
    std::size_t numTextBytes = 0;
};
