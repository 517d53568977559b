#include "event/UidStr.h"

#include "datetime/CDate.h"
#include "event/ComputerIdentity.h"
#include "foundation/NumConv.h"
#include "foundation/Sha3Digest.h"
#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <utility>

std::int32_t uidCounter = 0;
std::int64_t lastUidTimeMs = -1;

namespace {

constexpr std::int64_t msPerDay = 86'400'000;
constexpr std::size_t uidLength = 32;
constexpr std::size_t dashedUidLength = 36;
constexpr std::array<std::size_t, 4> dashIndexes{8, 13, 18, 23};

std::int64_t toTimeMs(const platform::BrokenDownTime& i_time)
{
    const std::int64_t dayMs = ((i_time.hour * 60LL + i_time.minute) * 60 + i_time.second) * 1000 + i_time.millisecond;
    return CDate(i_time.day, i_time.month, i_time.year).getAbsDayNum() * msPerDay + dayMs;
}

// The counter after i_numSteps raises. It wraps around instead of overflowing; 369 is odd, so it
// runs through all 2^32 values before one comes back.
std::int32_t uidCounterAfter(std::int32_t i_counter, std::size_t i_numSteps)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(i_counter) +
                                     369u * static_cast<std::uint32_t>(i_numSteps));
}

// "05.03.202409:07:04056": the date, the time and the milliseconds with which a UID's text begins.
std::string uidMomentText(const platform::BrokenDownTime& i_now)
{
    std::string text = "DD.MM.YYYYHH:MM:SSmmm";
    const auto put = [&text](std::size_t i_at, int i_value, std::size_t i_numDigits) {
        for (std::size_t i = i_numDigits; i > 0; --i, i_value /= 10)
            text[i_at + i - 1] = static_cast<char>('0' + i_value % 10);
    };
    put(0, i_now.day, 2);
    put(3, i_now.month, 2);
    put(6, i_now.year, 4);
    put(10, i_now.hour, 2);
    put(13, i_now.minute, 2);
    put(16, i_now.second, 2);
    put(18, i_now.millisecond, 3);
    return text;
}

// The moment of a block of new UIDs and the counter value of its first one; the counter is left
// at the block's last. The import reads events on several threads: the clock reading and the
// counter steps are one step for each block.
std::pair<platform::BrokenDownTime, std::int32_t> takeUidMomentAndCounters(std::size_t i_numUids)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // One reading of the clock for the comparison and the text alike.
    const platform::BrokenDownTime now = platform::clock().localNow();
    const std::int64_t nowMs = toTimeMs(now);
    // A time not later than the newest UID's (the same millisecond, or a clock set back) could
    // repeat an earlier text: a new counter value keeps it apart.
    if (nowMs <= lastUidTimeMs)
        uidCounter = uidCounterAfter(uidCounter, 1);
    else
        lastUidTimeMs = nowMs;
    const std::int32_t firstCounter = uidCounter;
    // The block's other UIDs share its millisecond.
    uidCounter = uidCounterAfter(uidCounter, i_numUids - 1);
    return {now, firstCounter};
}

}  // namespace

void createNewUidStr(std::string& o_uid)
{
    NewUidBlock(1).takeNextUidStr(o_uid);
}

NewUidBlock::NewUidBlock(std::size_t i_numUids) : numLeft(std::max(std::size_t{1}, i_numUids))
{
    const auto [now, firstCounter] = takeUidMomentAndCounters(numLeft);
    nextCounter = firstCounter;
    momentText = uidMomentText(now);
    refreshCachedToday();
}

void NewUidBlock::takeNextUidStr(std::string& o_uid)
{
    if (numLeft == 0)
        *this = NewUidBlock(1);
    std::array<char, 12> counterDigits{};
    const auto counterEnd = std::to_chars(counterDigits.begin(), counterDigits.end(), nextCounter).ptr;
    Sha3Digest digest(false);
    digest.update(momentText.data(), momentText.size());
    digest.update(adaptersFingerprintStr.data(), adaptersFingerprintStr.size());
    digest.update(counterDigits.data(), static_cast<std::size_t>(counterEnd - counterDigits.begin()));
    digest.update(uidSaltStr.data(), uidSaltStr.size());
    o_uid.resize(uidLength);
    digest.writeFinalHex(o_uid);
    setUuidVersionAndVariant(o_uid, false);
    nextCounter = uidCounterAfter(nextCounter, 1);
    --numLeft;
}

void setUuidVersionAndVariant(std::string& io_text, bool i_upperCase)
{
    if (io_text.size() < 17)
        return;
    io_text[12] = '4';
    const int variant = (std::max(0, hexDigitValue(io_text[16])) & 3) | 8;
    io_text[16] = (i_upperCase ? "0123456789ABCDEF" : "0123456789abcdef")[variant];
}

std::string formatAsUuidStr(std::string_view i_text)
{
    if (i_text.size() != uidLength)
        return std::string(i_text);
    return std::string(i_text.substr(0, 8)) + "-" + std::string(i_text.substr(8, 4)) + "-" +
           std::string(i_text.substr(12, 4)) + "-" + std::string(i_text.substr(16, 4)) + "-" +
           std::string(i_text.substr(20));
}

bool isUuidHex32Str(std::string_view i_text)
{
    return i_text.size() == uidLength && isHexDigitsStr(i_text);
}

bool isValidUidStr(std::string_view i_text, bool& o_isDashed)
{
    o_isDashed = false;
    if (i_text.size() == uidLength)
        return isHexDigitsStr(i_text);
    if (i_text.size() != dashedUidLength || !isHexDigitsOrDashStr(i_text))
        return false;
    for (const std::size_t index : dashIndexes) {
        if (i_text[index] != '-')
            return false;
    }
    o_isDashed = true;
    return true;
}
