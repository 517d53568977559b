#include "fileformats/CalendarEntrySnapshot.h"

#include "event/EventPrefetch.h"
#include "foundation/LargeBlockAllocator.h"
#include "foundation/WorkInParts.h"

#include <array>
#include <cstring>
#include <new>
#include <type_traits>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The plain members of a record that its entry in the calendar file reads (Event::appendJsonEntry),
// texts apart: each is copied and restored as it is. A member the entry comes to read must be
// listed here or in entryTextMembers, else the file gets its default.
constexpr auto entryValueMembers = std::make_tuple(
    &Event::startDate, &Event::endDate, &Event::serStartDate, &Event::untilDate, &Event::createdDT, &Event::lastModDT,
    &Event::lastAlarmDT, &Event::nextAlarmDT, &Event::startTime, &Event::endTime, &Event::mainType, &Event::evType,
    &Event::alarmPrespan, &Event::prespanUnit, &Event::alarmShowState, &Event::style, &Event::interval,
    &Event::ivalUnit, &Event::times, &Event::repType, &Event::isElemCopy, &Event::hasTime, &Event::isAllDay,
    &Event::doShowAlarm, &Event::alarmAgain, &Event::isHidden);

constexpr std::array entryTextMembers{&Event::uid,  &Event::extUid, &Event::text,  &Event::location,
                                      &Event::note, &Event::tzid,   &Event::tzData, &Event::tzWallTime};

template <typename>
struct MemberType;
template <typename Member>
struct MemberType<Member Event::*> {
    using type = Member;
};

template <typename>
struct ValuesOf;
template <typename... Pointers>
struct ValuesOf<std::tuple<Pointers...>> {
    using type = std::tuple<typename MemberType<Pointers>::type...>;
};

using EntryValues = ValuesOf<std::remove_const_t<decltype(entryValueMembers)>>::type;
constexpr auto entryValueIndexes = std::make_index_sequence<std::tuple_size_v<EntryValues>>();

template <std::size_t... Idx>
EntryValues takeValues(const Event& i_record, std::index_sequence<Idx...>)
{
    return EntryValues(i_record.*std::get<Idx>(entryValueMembers)...);
}

template <std::size_t... Idx>
void putValues(const EntryValues& i_values, Event& io_record, std::index_sequence<Idx...>)
{
    ((io_record.*std::get<Idx>(entryValueMembers) = std::get<Idx>(i_values)), ...);
}

std::size_t textBytesOf(const Event& i_record)
{
    std::size_t bytes = 0;
    for (const auto member : entryTextMembers)
        bytes += (i_record.*member).size();
    return bytes;
}

// The texts of a record lie elsewhere on the heap, each a wait for memory when it is read: they are
// asked for some records ahead, so that the waits overlap.
constexpr std::size_t textPrefetchDistance = 8;

void prefetchTexts(const Event& i_record)
{
    for (const auto member : entryTextMembers)
        __builtin_prefetch((i_record.*member).data());
}

// The records themselves are asked for further ahead still, so that the places of their texts
// are at hand when those are asked for.
constexpr std::size_t recordPrefetchDistance = 2 * textPrefetchDistance;

// A part copies this many records at least; a large calendar makes many small parts, so that the
// caller, which waits for the parts its helper has begun, never waits long. A second thread
// shortens the copy where a core is free; more gain little, since the copy mostly waits for
// memory, and on a busy machine each helper is one more part that may keep the caller waiting.
constexpr std::size_t minRecordsPerPart = 4096;
constexpr std::size_t maxParts = 32;
constexpr std::size_t maxCopyThreads = 2;

// The records without the further records of a series already among them; none when every record
// is the first of its series.
std::optional<std::vector<const Event*>> withoutRepeatedSeries(std::span<const Event* const> i_records)
{
    std::unordered_set<const Event*> seenSeries;
    std::optional<std::vector<const Event*>> kept;
    for (std::size_t i = 0; i < i_records.size(); ++i) {
        const Event* const record = i_records[i];
        const bool isRepeated = record->evType == SERIAL_ETYPE && !seenSeries.insert(record->serDef).second;
        if (isRepeated && !kept)
            kept.emplace(i_records.begin(), i_records.begin() + static_cast<std::ptrdiff_t>(i));
        else if (!isRepeated && kept)
            kept->push_back(record);
    }
    return kept;
}

}  // namespace

struct CalendarEntrySnapshot::Entry {
    EntryValues values;
    // The dates of the series definition, which a series' entry gives as its own.
    CDate definitionStart;
    CDate definitionEnd;
    // The texts stand one after the other from here on.
    std::size_t textsAt = 0;
    std::array<std::uint32_t, entryTextMembers.size()> textLengths{};
};

void CalendarEntrySnapshot::BlockFree::operator()(void* i_block) const noexcept
{
    freeLargeBlock(i_block, bytes);
}

CalendarEntrySnapshot::CalendarEntrySnapshot() = default;

CalendarEntrySnapshot::CalendarEntrySnapshot(CalendarEntrySnapshot&& io_other) noexcept
    : entries(std::move(io_other.entries)),
      numEntries(std::exchange(io_other.numEntries, 0)),
      texts(std::move(io_other.texts)),
      numTextBytes(std::exchange(io_other.numTextBytes, 0))
{
}

CalendarEntrySnapshot& CalendarEntrySnapshot::operator=(CalendarEntrySnapshot&& io_other) noexcept
{
    entries = std::move(io_other.entries);
    numEntries = std::exchange(io_other.numEntries, 0);
    texts = std::move(io_other.texts);
    numTextBytes = std::exchange(io_other.numTextBytes, 0);
    return *this;
}

CalendarEntrySnapshot::~CalendarEntrySnapshot() = default;

CalendarEntrySnapshot::CalendarEntrySnapshot(std::span<const Event* const> i_records)
{
    const std::optional<std::vector<const Event*>> kept = withoutRepeatedSeries(i_records);
    const std::span<const Event* const> records = kept ? std::span<const Event* const>(*kept) : i_records;
    const std::size_t numParts = numWorkParts(records.size(), minRecordsPerPart, maxParts);
    std::vector<PartStart> starts(numParts + 1);
    for (std::size_t part = 0; part <= numParts; ++part)
        starts[part].record = workPartStart(records.size(), part, numParts);
    const auto partRecords = [&](std::size_t i_part) {
        return records.subspan(starts[i_part].record, starts[i_part + 1].record - starts[i_part].record);
    };
    // Both blocks are sized first, so that each part fills its own stretch of them in one pass.
    std::vector<std::size_t> partTextBytes(numParts);
    runWorkParts(numParts, maxCopyThreads, [&](std::size_t i_part) {
        for (const Event* record : partRecords(i_part))
            partTextBytes[i_part] += textBytesOf(*record);
    });
    for (std::size_t part = 0; part < numParts; ++part)
        starts[part + 1].textByte = starts[part].textByte + partTextBytes[part];
    // The block of entries is freed without a destructor call for each.
    static_assert(std::is_trivially_destructible_v<Entry>);
    numEntries = records.size();
    numTextBytes = starts[numParts].textByte;
    entries = {static_cast<Entry*>(allocateLargeBlock(numEntries * sizeof(Entry))), {numEntries * sizeof(Entry)}};
    texts = {static_cast<char*>(allocateLargeBlock(numTextBytes)), {numTextBytes}};
    runWorkParts(numParts, maxCopyThreads, [&](std::size_t i_part) { copyPart(partRecords(i_part), starts[i_part]); });
}

void CalendarEntrySnapshot::copyPart(std::span<const Event* const> i_records, const PartStart& i_start)
{
    std::size_t textsAt = i_start.textByte;
    for (std::size_t i = 0; i < i_records.size(); ++i) {
        if (i + recordPrefetchDistance < i_records.size())
            prefetchEventRecord(*i_records[i + recordPrefetchDistance]);
        if (i + textPrefetchDistance < i_records.size())
            prefetchTexts(*i_records[i + textPrefetchDistance]);
        const Event& record = *i_records[i];
        Entry* const entry = new (entries.get() + i_start.record + i) Entry{
            takeValues(record, entryValueIndexes), record.serDef->startDate, record.serDef->endDate, textsAt, {}};
        for (std::size_t text = 0; text < entryTextMembers.size(); ++text) {
            const std::string& value = record.*entryTextMembers[text];
            std::memcpy(texts.get() + textsAt, value.data(), value.size());
            textsAt += value.size();
            entry->textLengths[text] = static_cast<std::uint32_t>(value.size());
        }
    }
}

std::size_t CalendarEntrySnapshot::size() const
{
    return numEntries;
}

std::size_t CalendarEntrySnapshot::textBytes(std::size_t i_first, std::size_t i_last) const
{
    const auto startOf = [this](std::size_t i_idx) {
        return i_idx < numEntries ? entries.get()[i_idx].textsAt : numTextBytes;
    };
    return startOf(i_last) - startOf(i_first);
}

void CalendarEntrySnapshot::restore(std::size_t i_idx, RestoredRecord& io_target) const
{
    const Entry& entry = entries.get()[i_idx];
    putValues(entry.values, io_target.record, entryValueIndexes);
    io_target.definition.startDate = entry.definitionStart;
    io_target.definition.endDate = entry.definitionEnd;
    const char* text = texts.get() + entry.textsAt;
    for (std::size_t i = 0; i < entryTextMembers.size(); ++i) {
        (io_target.record.*entryTextMembers[i]).assign(text, entry.textLengths[i]);
        text += entry.textLengths[i];
    }
}
