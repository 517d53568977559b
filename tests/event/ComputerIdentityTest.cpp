/*
 * Checks how a computer's identity is derived from its network adapters. One address is chosen
 * from the adapter list, or else the machine id, and from its text come a SHA-1 fingerprint and an
 * identity of 32 hex digits; the clock supplies the salt and the start of the counter for UIDs.
 * The results land in global variables, so the fixture saves and restores them. A fake adapter
 * list replaces the system's, and OpenSSL computes the expected digests separately from the code
 * under test.
 */
#include "event/ComputerIdentity.h"

#include "common/FakeClock.h"
#include "datetime/CDate.h"
#include "event/UidStr.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/NetInfo.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

namespace {

// Takes the place of the system's network information as long as the object lives. A test fills
// list and id before it calls the code under test, and may change them between calls.
class FakeNetInfo final : public platform::NetInfo {
public:
    std::vector<platform::NetAdapter> adapters() const override { return list; }
    std::string machineId() const override { return id; }

    std::vector<platform::NetAdapter> list;
    std::string id;

private:
    // Has to stay the last member: it is built after list and id and destroyed before them, so the
    // installed object has its data the whole time.
    platform::ScopedNetInfo installed{*this};
};

// Digest of a text as hex digits, two for each byte: 40 digits for SHA-1, 64 for SHA3-256.
std::string referenceHex(const EVP_MD* i_md, const std::string& i_text, bool i_upperCase)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int length = 0;
    // OpenSSL returns 1 on success and sets length to the bytes written. A buffer of
    // EVP_MAX_MD_SIZE holds any of its digests.
    EXPECT_EQ(EVP_Digest(i_text.data(), i_text.size(), md.data(), &length, i_md, nullptr), 1);
    const char* digits = i_upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first, so the byte 0x3A becomes "3A".
        hex += digits[md[i] >> 4];
        hex += digits[md[i] & 0x0F];
    }
    return hex;
}

// Rebuilds the identity step by step: the address between two stored texts is hashed, 32 of the 64
// digits are taken from position 18 on, and two of them are then overwritten in the manner of a
// version 4 UUID without hyphens.
std::string expectedIdentity(const std::string& i_physAddr)
{
    const StringMgr& store = theStringMgr();
    std::string identity =
        referenceHex(EVP_sha3_256(), store.getStr(432) + i_physAddr + store.getStr(443), true).substr(18, 32);
    // Keeps the two low bits of the digit and sets the 8, which leaves 8, 9, A or B. An E, for
    // example, is 14: 14 & 3 is 2, and 2 | 8 is 10, so A. The digit must be read before it is
    // replaced below.
    const auto variant = (std::string_view("0123456789ABCDEF").find(identity[16]) & 3) | 8;
    identity[12] = '4';
    identity[16] = "0123456789ABCDEF"[variant];
    return identity;
}

// The device flag comes before the loopback flag here, the other way round than in NetAdapter, so
// that the rarer loopback flag can be left out.
platform::NetAdapter adapter(const char* i_name, std::vector<std::uint8_t> i_address, bool i_hasDevice,
                             bool i_isLoopback = false)
{
    return {i_name, std::move(i_address), i_isLoopback, i_hasDevice};
}

// Keeps the identity texts and the UID counter as a test found them.
class ComputerIdentityTest : public ::testing::Test {
protected:
    // Runs after each test, failed or not. The saved values are members and still exist in the
    // destructor's body.
    ~ComputerIdentityTest() override
    {
        adaptersFingerprintStr = savedFingerprint;
        adaptersFingerprint16Str = savedFingerprint16;
        computerIdentityStr = savedIdentity;
        uidSaltStr = savedSalt;
        uidCounter = savedCounter;
    }

    FakeNetInfo net;

private:
    // These initialisers run while the fixture is built, before the test body can change the
    // globals.
    std::string savedFingerprint = adaptersFingerprintStr;
    std::string savedFingerprint16 = adaptersFingerprint16Str;
    std::string savedIdentity = computerIdentityStr;
    std::string savedSalt = uidSaltStr;
    std::int32_t savedCounter = uidCounter;
};

}  // namespace

// Loopback and all-zero addresses do not count; adapters with a device come before virtual
// ones, then the names decide. Without an adapter the machine id stands in.
TEST_F(ComputerIdentityTest, FirstRealAdapterOrMachineId)
{
    const auto lo = adapter("lo", {0, 0, 0, 0, 0, 0}, false, true);
    const auto loWithAddress = adapter("lo", {1, 2, 3, 4, 5, 6}, false, true);
    // It has an address but no device behind it, so it counts only when no adapter with a device
    // has a usable address.
    const auto docker = adapter("docker0", {0x02, 0x42, 0xAC, 0x11, 0, 1}, false);
    const auto ethZero = adapter("eth0", {0, 0, 0, 0, 0, 0}, true);
    const auto wlan = adapter("wlp2s0", {0x3C, 0xA9, 0xF4, 0x0B, 0xC5, 0x7E}, true);
    const auto lan = adapter("enp3s0", {0x00, 0x1B, 0x21, 0x3A, 0x4F, 0xE0}, true);
    const auto tunnel = adapter("tun0", {}, false);
    const std::string machineId = "3d1210f8a0b64c0e9c2e6e1b8f0a7d55";
    struct Case {
        std::vector<platform::NetAdapter> adapters;
        std::string machineId;
        std::string expected;
    };
    // In the first case docker0 stands ahead in the list, yet enp3s0 wins: it has a device, and
    // its name sorts before wlp2s0. The second case has another list order and the same result. A
    // machine id of 32 digits becomes 16 pairs, its line feed dropped; an id of zeros or
    // "uninitialized" counts as none.
    const Case cases[] = {
        {{lo, docker, wlan, lan, tunnel}, machineId, "00-1B-21-3A-4F-E0"},
        {{lan, wlan, lo}, machineId, "00-1B-21-3A-4F-E0"},
        {{wlan, ethZero, docker}, "", "3C-A9-F4-0B-C5-7E"},
        {{loWithAddress, docker, tunnel}, "", "02-42-AC-11-00-01"},
        {{lo, ethZero, tunnel}, machineId + "\n", "3D-12-10-F8-A0-B6-4C-0E-9C-2E-6E-1B-8F-0A-7D-55"},
        {{}, machineId, "3D-12-10-F8-A0-B6-4C-0E-9C-2E-6E-1B-8F-0A-7D-55"},
        {{lo}, "", ""},
        {{}, "00000000000000000000000000000000", ""},
        {{}, "uninitialized", ""},
    };
    for (const Case& c : cases) {
        net.list = c.adapters;
        net.id = c.machineId;
        EXPECT_EQ(getFirstAdapterPhysAddrStr(), c.expected) << c.expected;
        // Without an address the fingerprint is empty, not the digest of an empty text.
        EXPECT_EQ(getAdaptersFingerprintStr(),
                  c.expected.empty() ? "" : referenceHex(EVP_sha1(), c.expected, true))
            << c.expected;
    }
}

TEST_F(ComputerIdentityTest, IdentityIsStableAndDerivedFromTheAdapter)
{
    // The clock stands at 09:07:04 and 56 milliseconds, the "09:07:04056" that goes into the run
    // hash below.
    FakeClock clock(2024, 3, 31, 9, 7, 4);
    clock.advanceMs(56);
    const platform::ScopedClock installedClock(clock);
    // Must follow the installation of the clock, so that the cached date is the fake 31 March.
    refreshCachedToday();
    net.list = {adapter("enp3s0", {0x00, 0x1B, 0x21, 0x3A, 0x4F, 0xE0}, true)};
    const std::string physAddr = "00-1B-21-3A-4F-E0";

    computeComputerIdentityStrs();
    const std::string fingerprint = referenceHex(EVP_sha1(), physAddr, true);
    EXPECT_EQ(adaptersFingerprintStr, fingerprint);
    EXPECT_EQ(adaptersFingerprint16Str, fingerprint.substr(0, 16));
    EXPECT_EQ(computerIdentityStr, expectedIdentity(physAddr));
    // 12 + 1 + 3 + 1 + 15 gives the 32 digits, with the two fixed places at positions 12 and 16.
    EXPECT_TRUE(std::regex_match(computerIdentityStr, std::regex("[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}")))
        << computerIdentityStr;
    // Day 31 takes the last ten digits of the run hash.
    const std::string runHash = referenceHex(EVP_sha1(), std::string("09:07:04056") + theStringMgr().getStr(451), true);
    // The hash has 40 digits, so ten from position 30 are the last ones.
    EXPECT_EQ(uidSaltStr, runHash.substr(30, 10));
    // The counter starts at the milliseconds of the clock.
    EXPECT_EQ(uidCounter, 56);

    const std::string firstIdentity = computerIdentityStr;
    // 1234 milliseconds later the clock reads 09:07:05.290. The salt has to change with it, while
    // identity and fingerprint depend on the adapter alone.
    clock.advanceMs(1234);
    computeComputerIdentityStrs();
    EXPECT_EQ(computerIdentityStr, firstIdentity);
    EXPECT_EQ(adaptersFingerprintStr, fingerprint);
    EXPECT_NE(uidSaltStr, runHash.substr(30, 10));

    // Another adapter, another identity.
    net.list = {adapter("enp3s0", {0x00, 0x1B, 0x21, 0x3A, 0x4F, 0xE1}, true)};
    computeComputerIdentityStrs();
    EXPECT_NE(computerIdentityStr, firstIdentity);
}

// Without any address the fingerprints stay empty and the identity comes from the texts alone.
TEST_F(ComputerIdentityTest, WithoutAddress)
{
    computeComputerIdentityStrs();
    EXPECT_EQ(adaptersFingerprintStr, "");
    EXPECT_EQ(adaptersFingerprint16Str, "");
    EXPECT_EQ(computerIdentityStr, expectedIdentity(""));
    // The salt comes from the time, so it has its ten digits without an address too.
    EXPECT_EQ(uidSaltStr.size(), 10u);
}

TEST_F(ComputerIdentityTest, KnownComputers)
{
    for (const int textNumber : {461, 462, 463}) {
        // The tail is made up, so a match has to rest on the stored text in front of it.
        computerIdentityStr = std::string(theStringMgr().getStr(textNumber)) + "ABCDEF0123456";
        EXPECT_TRUE(isKnownComputerIdentity()) << textNumber;
    }
    computerIdentityStr = expectedIdentity("00-1B-21-3A-4F-E0");
    EXPECT_FALSE(isKnownComputerIdentity());
}

// The system's own list: whatever it holds, the choice is well-formed and the same each time.
TEST(NetInfo, SystemAdapters)
{
    const std::string first = getFirstAdapterPhysAddrStr();
    // The empty alternative at the end allows for a system with neither a usable adapter nor a
    // machine id.
    EXPECT_TRUE(std::regex_match(first, std::regex("([0-9A-F]{2}-)*[0-9A-F]{2}|"))) << first;
    EXPECT_EQ(getFirstAdapterPhysAddrStr(), first);
    for (const platform::NetAdapter& entry : platform::netInfo().adapters()) {
        if (entry.name == "lo") {
            EXPECT_TRUE(entry.isLoopback);
        }
    }
}
