#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UIDs of events: 32 lower-case hex digits laid out as a version-4 UUID without its dashes.

// Mixed into every UID; raised by 369 whenever the clock has not moved on since the previous
// UID. Starts at the millisecond part of the start time.
extern std::int32_t uidCounter;
// Local time of the newest UID so far, in milliseconds since 1.1.0001; -1 before the first.
extern std::int64_t lastUidTimeMs;

// A new UID, unique within the run also when many are made in one millisecond or the clock
// is set back. Refreshes the cached today.
void createNewUidStr(std::string& o_uid);

// New UIDs for many events made at once (an import, on several threads): the moment and the
// counter values of the whole block are taken in one step, as if its UIDs were made one after
// the other within one millisecond, so they differ from every UID before, in and after the
// block. Refreshes the cached today. One block belongs to one thread.
class NewUidBlock {
public:
    explicit NewUidBlock(std::size_t i_numUids);

    // The next UID of the block; past the block's end, a new UID of its own.
    void takeNextUidStr(std::string& o_uid);

private:
    std::string momentText;
    std::int32_t nextCounter = 0;
    std::size_t numLeft = 0;
};

// Sets the version digit (index 12) to 4 and the variant digit (index 16) to 8, 9, a or b,
// in upper case when i_upperCase is set. A text shorter than 17 characters stays as it is.
void setUuidVersionAndVariant(std::string& io_text, bool i_upperCase);

// 32 characters in groups 8-4-4-4-12 joined by "-"; a text of any other length unchanged.
std::string formatAsUuidStr(std::string_view i_text);

// Exactly 32 hex digits of either case.
bool isUuidHex32Str(std::string_view i_text);
// 32 hex digits, or (with o_isDashed set) 36 characters of hex digits and "-" with dashes at
// indexes 8, 13, 18 and 23.
bool isValidUidStr(std::string_view i_text, bool& o_isDashed);
