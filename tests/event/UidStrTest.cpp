/*
 * Tests how 32-digit UIDs are made from the clock, the identity texts and a counter, singly and in
 * blocks, and how UID texts are formatted and judged. The tests on the fixture share the globals
 * uidCounter, lastUidTimeMs, adaptersFingerprintStr and uidSaltStr, so the fixture saves them
 * first and puts them back. Most install a fake clock and then set the globals, which makes the
 * counter steps and the hash input computable by hand. The UidFormat tests need none of this state
 * and call the text functions directly.
 */
#include "event/UidStr.h"

#include "common/FakeClock.h"
#include "datetime/CDate.h"
#include "event/ComputerIdentity.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

// The size is tested first, so that the indexes 12 and 16 are in range. They hold the UUID
// version, here 4, and the variant digit, whose top two bits are 10, hence 8, 9, a or b.
// Upper-case digits fail.
bool hasUidLayout(const std::string& i_uid)
{
    if (i_uid.size() != 32 || i_uid[12] != '4' || std::string_view("89ab").find(i_uid[16]) == std::string_view::npos)
        return false;
    return i_uid.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// SHA3-256 as OpenSSL's libcrypto computes it, in lower case.
std::string referenceSha3(const std::string& i_text)
{
    // The buffer fits the largest digest OpenSSL has; SHA3-256 fills 32 bytes of it, so length
    // bounds the loop and the result has 64 digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(i_text.data(), i_text.size(), md.data(), &length, EVP_sha3_256(), nullptr), 1);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += "0123456789abcdef"[md[i] >> 4];
        hex += "0123456789abcdef"[md[i] & 0x0F];
    }
    return hex;
}

// Keeps the UID state and the identity texts mixed into the UIDs as a test found them.
class UidStrTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so that a test which stops early leaves no changed counter
    // or salt to the next one.
    ~UidStrTest() override
    {
        uidCounter = savedCounter;
        lastUidTimeMs = savedLastTime;
        adaptersFingerprintStr = savedFingerprint;
        uidSaltStr = savedSalt;
    }

private:
    // The initialisers read the globals while the fixture is built, before the test body can
    // change them.
    std::int32_t savedCounter = uidCounter;
    std::int64_t savedLastTime = lastUidTimeMs;
    std::string savedFingerprint = adaptersFingerprintStr;
    std::string savedSalt = uidSaltStr;
};

std::string newUid()
{
    std::string uid;
    createNewUidStr(uid);
    return uid;
}

}  // namespace

TEST_F(UidStrTest, ManyUidsInATightLoopAreDistinct)
{
    // Runs on the real clock, where many of these UIDs fall into the same millisecond and differ
    // by the counter alone.
    constexpr int count = 100'000;
    std::unordered_set<std::string> uids;
    uids.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::string uid = newUid();
        ASSERT_TRUE(hasUidLayout(uid)) << uid;
        uids.insert(uid);
    }
    EXPECT_EQ(uids.size(), static_cast<std::size_t>(count));
}

// A clock that stands still: every UID after the first raises the counter.
TEST_F(UidStrTest, SameMillisecondRaisesTheCounter)
{
    FakeClock clock(2024, 3, 5, 9, 7, 4);
    const platform::ScopedClock installed(clock);
    // No reading of the fake clock equals -1, so the first UID leaves the counter at 56. The other
    // 999 add 369 each: 56 + 368631 = 368687.
    lastUidTimeMs = -1;
    uidCounter = 56;
    std::unordered_set<std::string> uids;
    for (int i = 0; i < 1000; ++i)
        uids.insert(newUid());
    EXPECT_EQ(uids.size(), 1000u);
    EXPECT_EQ(uidCounter, 56 + 999 * 369);

    // In a new millisecond the time itself makes the hash input differ, so the counter stays where
    // it is and is not reset either.
    clock.advanceMs(1);
    newUid();
    EXPECT_EQ(uidCounter, 56 + 999 * 369);
}

// The clock set back (summer time ending, a time server's correction) must not repeat a UID
// made at the same clock reading before.
TEST_F(UidStrTest, ClockSetBackDoesNotRepeatUids)
{
    FakeClock clock(2024, 10, 27, 2, 30, 0);
    const platform::ScopedClock installed(clock);
    lastUidTimeMs = -1;
    std::unordered_set<std::string> uids;
    for (int i = 0; i < 5; ++i) {
        uids.insert(newUid());
        clock.advanceMs(1);
    }
    // The second loop meets the same five readings, 2:30:00.000 to 2:30:00.004, so only the
    // counter can keep its UIDs apart from the first five.
    clock.setLocal(2024, 10, 27, 2, 30, 0);
    for (int i = 0; i < 5; ++i) {
        uids.insert(newUid());
        clock.advanceMs(1);
    }
    EXPECT_EQ(uids.size(), 10u);
}

// The UID is the SHA3-256 of date, time, milliseconds, fingerprint, counter and salt.
TEST_F(UidStrTest, TextIsTheHashOfTimeIdentityCounterAndSalt)
{
    FakeClock clock(2024, 3, 5, 9, 7, 4);
    // Gives the "056" in the expected text: the milliseconds are padded to three digits and follow
    // the time without a separator.
    clock.advanceMs(56);
    const platform::ScopedClock installed(clock);
    adaptersFingerprintStr = "0123456789ABCDEF0123456789ABCDEF01234567";
    uidSaltStr = "89ABCDEF01";
    uidCounter = -7;
    lastUidTimeMs = -1;

    // The counter enters the text in decimal with its sign, and only the first 32 of the 64 hash
    // digits are used.
    std::string expected =
        referenceSha3("05.03.202409:07:04056" + adaptersFingerprintStr + "-7" + uidSaltStr).substr(0, 32);
    // Keeps the low two bits of the digit and sets the 8: a 'd' is 13, 13 & 3 is 1, and 1 | 8
    // gives '9'. It must be read from the hash before index 16 is overwritten.
    const auto variant = (std::string_view("0123456789abcdef").find(expected[16]) & 3) | 8;
    expected[12] = '4';
    expected[16] = "0123456789abcdef"[variant];
    EXPECT_EQ(newUid(), expected);
    // The cached date must agree with the one that went into the hash.
    EXPECT_EQ(getCachedToday(), CDate(5, 3, 2024));
}

// A block's UIDs are those that as many single UIDs made in one millisecond would be, and the
// counter goes on after the block as after them.
TEST_F(UidStrTest, ABlockGivesTheUidsOfOneMillisecond)
{
    FakeClock clock(2024, 3, 5, 9, 7, 4);
    const platform::ScopedClock installed(clock);
    // Sets back both values, so that the singles and the block start from the same hash input.
    const auto startAt = [](std::int32_t i_counter) {
        lastUidTimeMs = -1;
        uidCounter = i_counter;
    };
    constexpr int blockSize = 5;
    startAt(-400);
    std::vector<std::string> singles;
    for (int i = 0; i < blockSize + 1; ++i)
        singles.push_back(newUid());

    startAt(-400);
    // The block claims its counters when it is built: -400, -31, 338, 707 and 1076. The sixth
    // single, at 1445, is the one that must follow.
    NewUidBlock block(blockSize);
    EXPECT_EQ(uidCounter, -400 + (blockSize - 1) * 369) << "the counter stands at the block's last";
    std::vector<std::string> fromBlock(blockSize);
    for (std::string& uid : fromBlock)
        block.takeNextUidStr(uid);
    EXPECT_EQ(fromBlock, std::vector<std::string>(singles.begin(), singles.begin() + blockSize));
    EXPECT_EQ(newUid(), singles.back()) << "the next UID follows the block";

    std::string pastTheEnd;
    block.takeNextUidStr(pastTheEnd);
    EXPECT_TRUE(hasUidLayout(pastTheEnd));
    EXPECT_EQ(std::count(singles.begin(), singles.end(), pastTheEnd), 0) << "a UID of its own past the end";
}

// Blocks and single UIDs taken on several threads at once, as an import and the user's entries
// may: every UID differs.
TEST_F(UidStrTest, BlocksOnSeveralThreadsGiveDistinctUids)
{
    constexpr int numThreads = 4;
    constexpr int numBlocks = 50;
    constexpr int blockSize = 20;
    // Sized before the threads start and not resized after, so each thread changes only its own
    // inner vector and needs no lock.
    std::vector<std::vector<std::string>> made(numThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < numThreads; ++t) {
        // The index is captured by value, since the loop changes t while the thread runs.
        threads.emplace_back([&made, t] {
            for (int b = 0; b < numBlocks; ++b) {
                NewUidBlock block(blockSize);
                for (int i = 0; i < blockSize; ++i) {
                    made[t].emplace_back();
                    block.takeNextUidStr(made[t].back());
                }
                made[t].push_back(newUid());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::unordered_set<std::string> uids;
    for (const std::vector<std::string>& ofThread : made)
        uids.insert(ofThread.begin(), ofThread.end());
    EXPECT_EQ(uids.size(), static_cast<std::size_t>(numThreads * numBlocks * (blockSize + 1)));
}

TEST(UidFormat, VersionAndVariant)
{
    struct Case {
        char digit16;
        bool upperCase;
        char expected;
    };
    // Only the low two bits of the digit at 16 survive: '7' becomes 3 | 8 = 11, so 'b', and 'E'
    // becomes 2 | 8 = 10, written 'A' when upper case is asked for.
    const Case cases[] = {{'0', false, '8'}, {'3', false, 'b'}, {'7', false, 'b'}, {'9', false, '9'},
                          {'c', false, '8'}, {'F', false, 'b'}, {'E', true, 'A'}, {'a', true, 'A'}};
    for (const Case& c : cases) {
        std::string text = "0123456789abcdef" + std::string(1, c.digit16);
        setUuidVersionAndVariant(text, c.upperCase);
        EXPECT_EQ(text, std::string("0123456789ab4def") + c.expected) << c.digit16;
    }
    // Sixteen characters have no index 16, so the text stays whole; not even the 'c' at index 12
    // becomes '4'.
    std::string tooShort = "0123456789abcdef";
    setUuidVersionAndVariant(tooShort, false);
    EXPECT_EQ(tooShort, "0123456789abcdef");
}

TEST(UidFormat, DashedForm)
{
    // The dashes cut the text into 8, 4, 4, 4 and 12 digits, and the case of the letters is kept.
    // Texts of another length, dashed ones included, come back unchanged.
    EXPECT_EQ(formatAsUuidStr("0123456789abcdef0123456789ABCDEF"), "01234567-89ab-cdef-0123-456789ABCDEF");
    for (const std::string text : {"", "0123456789abcdef0123456789abcde", "01234567-89ab-cdef-0123-456789abcdef"})
        EXPECT_EQ(formatAsUuidStr(text), text);
}

TEST(UidFormat, Validity)
{
    struct Case {
        const char* text;
        bool valid, dashed;
    };
    const Case cases[] = {
        {"0123456789abcdef0123456789ABCDEF", true, false},
        {"01234567-89ab-cdef-0123-456789abcdef", true, true},
        {"01234567-89AB-CDEF-0123-456789ABCDEF", true, true},
        {"01234567-89ab-cdef00123-456789abcdef", false, false},  // no dash at 18
        {"01234567-89ab-cdef-0123-456789abcdeg", false, false},
        {"0123456789abcdef0123456789abcdeg", false, false},
        {"0123456789abcdef0123456789abcde", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Starts as true, so that the false expected for undashed and invalid texts must have been
        // written by the call.
        bool dashed = true;
        EXPECT_EQ(isValidUidStr(c.text, dashed), c.valid) << c.text;
        EXPECT_EQ(dashed, c.dashed) << c.text;
        EXPECT_EQ(isUuidHex32Str(c.text), c.valid && !c.dashed) << c.text;
    }
}
