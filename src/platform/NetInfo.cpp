/*
 * Lists the network interfaces with their hardware addresses and reads the machine id from the
 * system. Link-level entries are copied into records of their own, so nothing returned points into
 * the system's list. One atomic pointer holds the source in use; a scoped object swaps and
 * restores it.
 */
#include "platform/NetInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>

namespace platform {
namespace {

class SystemNetInfo final : public NetInfo {
public:
    std::vector<NetAdapter> adapters() const override
    {
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0)
            return {};
        // Frees the list on every way out, exceptions included; the entries must not be used after
        // that.
        const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);

        std::vector<NetAdapter> found;
        // An interface has one entry per address, so the same name can come up several times.
        for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
            // The link-level entry of an interface carries its hardware address.
            if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET || entry->ifa_name == nullptr)
                continue;
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            // sll_halen may exceed the 8 bytes of sll_addr; the smaller value keeps the copy
            // inside the array.
            const std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
            NetAdapter adapter;
            adapter.name = entry->ifa_name;
            adapter.hardwareAddress.assign(link->sll_addr, link->sll_addr + length);
            adapter.isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
            std::error_code ignored;
            // Passing an error code keeps a failed lookup from throwing and losing the whole list.
            adapter.hasDevice = std::filesystem::exists("/sys/class/net/" + adapter.name + "/device", ignored);
            found.push_back(std::move(adapter));
        }
        return found;
    }

    std::string machineId() const override
    {
        std::ifstream file("/etc/machine-id");
        std::string line;
        // If the file did not open, getline leaves line empty, so no separate check is needed.
        std::getline(file, line);
        return line;
    }
};

const SystemNetInfo systemNetInfo;
std::atomic<const NetInfo*> currentNetInfo{&systemNetInfo};

}  // namespace

const NetInfo& netInfo()
{
    return *currentNetInfo.load(std::memory_order_acquire);
}

ScopedNetInfo::ScopedNetInfo(const NetInfo& i_netInfo)
    : previous(currentNetInfo.exchange(&i_netInfo, std::memory_order_acq_rel))
{
}

ScopedNetInfo::~ScopedNetInfo()
{
    currentNetInfo.store(previous, std::memory_order_release);
}

}  // namespace platform
