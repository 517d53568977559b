#include "fileformats/CalendarEntrySnapshot.h"

#include <array>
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

}  // namespace

struct CalendarEntrySnapshot::Entry {
    EntryValues values;
    // The dates of the series definition, which a series' entry gives as its own.
    CDate definitionStart;
    CDate definitionEnd;
    // The texts stand one after the other from textsAt on.
    std::size_t textsAt = 0;
    std::array<std::uint32_t, entryTextMembers.size()> textLengths{};
};

CalendarEntrySnapshot::CalendarEntrySnapshot() = default;
CalendarEntrySnapshot::CalendarEntrySnapshot(CalendarEntrySnapshot&&) noexcept = default;
CalendarEntrySnapshot& CalendarEntrySnapshot::operator=(CalendarEntrySnapshot&&) noexcept = default;
CalendarEntrySnapshot::~CalendarEntrySnapshot() = default;

CalendarEntrySnapshot::CalendarEntrySnapshot(std::span<const Event* const> i_records)
{
    // Both blocks sized first, so that they are filled in one pass without a move.
    std::size_t numTextBytes = 0;
    for (const Event* record : i_records)
        numTextBytes += textBytesOf(*record);
    entries.reserve(i_records.size());
    texts.reserve(numTextBytes);
    std::unordered_set<const Event*> writtenSeries;
    for (const Event* record : i_records)
        if (record->evType != SERIAL_ETYPE || writtenSeries.insert(record->serDef).second)
            add(*record);
}

void CalendarEntrySnapshot::add(const Event& i_record)
{
    Entry& entry = entries.emplace_back(Entry{takeValues(i_record, entryValueIndexes), i_record.serDef->startDate,
                                              i_record.serDef->endDate, texts.size(), {}});
    for (std::size_t i = 0; i < entryTextMembers.size(); ++i) {
        const std::string& text = i_record.*entryTextMembers[i];
        texts.insert(texts.end(), text.begin(), text.end());
        entry.textLengths[i] = static_cast<std::uint32_t>(text.size());
    }
}

std::size_t CalendarEntrySnapshot::size() const
{
    return entries.size();
}

std::size_t CalendarEntrySnapshot::textBytes(std::size_t i_first, std::size_t i_last) const
{
    const auto startOf = [this](std::size_t i_idx) { return i_idx < entries.size() ? entries[i_idx].textsAt : texts.size(); };
    return startOf(i_last) - startOf(i_first);
}

void CalendarEntrySnapshot::restore(std::size_t i_idx, RestoredRecord& io_target) const
{
    const Entry& entry = entries[i_idx];
    putValues(entry.values, io_target.record, entryValueIndexes);
    io_target.definition.startDate = entry.definitionStart;
    io_target.definition.endDate = entry.definitionEnd;
    const char* text = texts.data() + entry.textsAt;
    for (std::size_t i = 0; i < entryTextMembers.size(); ++i) {
        (io_target.record.*entryTextMembers[i]).assign(text, entry.textLengths[i]);
        text += entry.textLengths[i];
    }
}
