#include "fileformats/CalendarEntrySnapshot.h"

#include "foundation/WorkInParts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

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
                                      &Event::note, &Event::tzid,   &Event::tzData};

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

// A part copies this many records at least; a large calendar makes many small parts, so that the
// caller, which waits for the parts its helper has begun, never waits long. One helper halves the
// copy; more gain little, since the copy waits for memory, and on a busy machine each one more is
// one more part to wait for.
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
    // The texts stand one after the other from here on, in their part's buffer.
    const char* texts = nullptr;
    std::array<std::uint32_t, entryTextMembers.size()> textLengths{};
};

CalendarEntrySnapshot::CalendarEntrySnapshot() = default;
CalendarEntrySnapshot::CalendarEntrySnapshot(CalendarEntrySnapshot&&) noexcept = default;
CalendarEntrySnapshot& CalendarEntrySnapshot::operator=(CalendarEntrySnapshot&&) noexcept = default;
CalendarEntrySnapshot::~CalendarEntrySnapshot() = default;

CalendarEntrySnapshot::CalendarEntrySnapshot(std::span<const Event* const> i_records)
{
    const std::optional<std::vector<const Event*>> kept = withoutRepeatedSeries(i_records);
    const std::span<const Event* const> records = kept ? std::span<const Event* const>(*kept) : i_records;
    const std::size_t numParts = numWorkParts(records.size(), minRecordsPerPart, maxParts);
    parts.resize(numParts);
    for (std::size_t part = 0; part < numParts; ++part)
        partStarts.push_back(records.size() * part / numParts);
    runWorkParts(numParts, maxCopyThreads, [&](std::size_t i_part) {
        const std::size_t end = i_part + 1 < numParts ? partStarts[i_part + 1] : records.size();
        copyPart(records.subspan(partStarts[i_part], end - partStarts[i_part]), parts[i_part]);
    });
}

void CalendarEntrySnapshot::copyPart(std::span<const Event* const> i_records, Part& io_part)
{
    // Both blocks sized first, so that they are filled in one pass and their texts stay in place.
    std::size_t numTextBytes = 0;
    for (const Event* record : i_records)
        numTextBytes += textBytesOf(*record);
    io_part.entries.reserve(i_records.size());
    io_part.texts.reserve(numTextBytes);
    for (std::size_t i = 0; i < i_records.size(); ++i) {
        if (i + textPrefetchDistance < i_records.size())
            prefetchTexts(*i_records[i + textPrefetchDistance]);
        const Event& record = *i_records[i];
        Entry& entry = io_part.entries.emplace_back(Entry{takeValues(record, entryValueIndexes),
                                                          record.serDef->startDate, record.serDef->endDate,
                                                          io_part.texts.data() + io_part.texts.size(), {}});
        for (std::size_t text = 0; text < entryTextMembers.size(); ++text) {
            const std::string& value = record.*entryTextMembers[text];
            io_part.texts.insert(io_part.texts.end(), value.begin(), value.end());
            entry.textLengths[text] = static_cast<std::uint32_t>(value.size());
        }
    }
}

std::size_t CalendarEntrySnapshot::size() const
{
    return parts.empty() ? 0 : partStarts.back() + parts.back().entries.size();
}

const CalendarEntrySnapshot::Entry& CalendarEntrySnapshot::entryAt(std::size_t i_idx) const
{
    const std::size_t part =
        static_cast<std::size_t>(std::upper_bound(partStarts.begin(), partStarts.end(), i_idx) - partStarts.begin()) - 1;
    return parts[part].entries[i_idx - partStarts[part]];
}

std::size_t CalendarEntrySnapshot::textBytes(std::size_t i_first, std::size_t i_last) const
{
    std::size_t bytes = 0;
    for (std::size_t i = i_first; i < i_last; ++i)
        for (const std::uint32_t length : entryAt(i).textLengths)
            bytes += length;
    return bytes;
}

void CalendarEntrySnapshot::restore(std::size_t i_idx, RestoredRecord& io_target) const
{
    const Entry& entry = entryAt(i_idx);
    putValues(entry.values, io_target.record, entryValueIndexes);
    io_target.definition.startDate = entry.definitionStart;
    io_target.definition.endDate = entry.definitionEnd;
    const char* text = entry.texts;
    for (std::size_t i = 0; i < entryTextMembers.size(); ++i) {
        (io_target.record.*entryTextMembers[i]).assign(text, entry.textLengths[i]);
        text += entry.textLengths[i];
    }
}
