/*
 * Derives the texts that identify the computer from one hardware address, or from the machine id
 * when no adapter qualifies, plus a salt taken from the clock. computeComputerIdentityStrs reads
 * the address once and feeds it to both the SHA-1 fingerprint and the SHA-3 identity, so the two
 * rest on the same adapter. The results lie in globals that stay empty until it has run, and
 * isKnownComputerIdentity reads one of them, so it has to be called later.
 */
#include "event/ComputerIdentity.h"

#include "datetime/CDate.h"
#include "datetime/ClockReadings.h"
#include "event/UidStr.h"
#include "foundation/CSHA1.h"
#include "foundation/NumConv.h"
#include "foundation/Sha3Digest.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/NetInfo.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

std::string adaptersFingerprintStr;
std::string adaptersFingerprint16Str;
std::string computerIdentityStr;
std::string uidSaltStr;

namespace {

using Bytes = std::vector<std::uint8_t>;

// An empty address fails as well as an all-zero one, since any_of finds nothing in an empty range.
bool isUsableAddress(const Bytes& i_address)
{
    return std::any_of(i_address.begin(), i_address.end(), [](std::uint8_t i_byte) { return i_byte != 0; });
}

std::string physAddrText(const Bytes& i_address)
{
    std::string text;
    for (const std::uint8_t byte : i_address) {
        if (!text.empty())
            text += '-';
        text += byteToHexCStr(byte);
    }
    return text;
}

std::optional<Bytes> firstAdapterAddress()
{
    std::vector<platform::NetAdapter> adapters = platform::netInfo().adapters();
    std::erase_if(adapters, [](const platform::NetAdapter& i_adapter) {
        return i_adapter.isLoopback || !isUsableAddress(i_adapter.hardwareAddress);
    });
    const auto first = std::min_element(adapters.begin(), adapters.end(),
                                        [](const platform::NetAdapter& i_a, const platform::NetAdapter& i_b) {
                                            // A differing hasDevice decides before the name: eth0
                                            // with a device beats docker0 without one, though
                                            // docker0 sorts first.
                                            if (i_a.hasDevice != i_b.hasDevice)
                                                return i_a.hasDevice;
                                            return i_a.name < i_b.name;
                                        });
    if (first == adapters.end())
        return std::nullopt;
    return first->hardwareAddress;
}

// The machine id is 32 hex digits: the 16 bytes they stand for.
std::optional<Bytes> machineIdBytes()
{
    std::string id = platform::netInfo().machineId();
    // Line ends and blanks after the id would spoil the digit check below, so they go first.
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ' || id.back() == '\t'))
        id.pop_back();
    if (!isUuidHex32Str(id))
        return std::nullopt;
    Bytes bytes;
    // Two digits make one byte: "0aff" gives 10 and 255.
    for (std::size_t i = 0; i < id.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(hexStrToInt(id.substr(i, 2))));
    if (!isUsableAddress(bytes))
        return std::nullopt;
    return bytes;
}

std::string storeText(int i_n)
{
    return theStringMgr().getStr(i_n);
}

std::string fingerprintOf(const std::string& i_physAddr)
{
    // The digest of an empty text would look like a real fingerprint, the same on every computer
    // without an address.
    if (i_physAddr.empty())
        return {};
    std::string hex;
    CSHA1().hashStrToHex(i_physAddr, hex);
    return hex;
}

}  // namespace

std::string getFirstAdapterPhysAddrStr()
{
    std::optional<Bytes> address = firstAdapterAddress();
    if (!address)
        address = machineIdBytes();
    return address ? physAddrText(*address) : std::string();
}

std::string getAdaptersFingerprintStr()
{
    return fingerprintOf(getFirstAdapterPhysAddrStr());
}

void computeComputerIdentityStrs()
{
    const std::string physAddr = getFirstAdapterPhysAddrStr();
    adaptersFingerprintStr = fingerprintOf(physAddr);
    adaptersFingerprint16Str = adaptersFingerprintStr.substr(0, 16);

    // The identity is the digest's characters 18 to 49. Without an address the two store texts
    // alone are hashed, so it is filled even when the fingerprint is empty.
    computerIdentityStr =
        Sha3Digest(true).hashStrToHex(storeText(432) + physAddr + storeText(443)).substr(18, 32);
    setUuidVersionAndVariant(computerIdentityStr, true);

    std::string runHash;
    CSHA1().hashStrToHex(getCurrTimeSecStr() + getCurrMillisStr() + storeText(451), runHash);
    // Day 31 takes the last ten of the 40 digits.
    const int day = std::clamp(getCachedToday().getDay(), 1, 31);
    // The clamped day starts the cut at 0 to 30, so ten digits always remain of the 40.
    uidSaltStr = runHash.substr(static_cast<std::size_t>(day - 1), 10);

    uidCounter = getCurrMillis();
}

bool isKnownComputerIdentity()
{
    const std::string head = computerIdentityStr.substr(0, 18);
    for (const int textNumber : {462, 461, 463}) {
        if (head == storeText(textNumber))
            return true;
    }
    return false;
}
