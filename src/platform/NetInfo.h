#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One network interface of the computer as the system lists it.
struct NetAdapter {
    std::string name;
    std::vector<std::uint8_t> hardwareAddress;  // empty when the interface has none
    bool isLoopback = false;
    // Backed by a hardware device; bridges, tunnels and virtual pairs are not.
    bool hasDevice = false;
};

// What the computer tells about its network adapters and its installation, for the computer
// identity. Tests install a fake.
class NetInfo {
public:
    virtual ~NetInfo() = default;

    virtual std::vector<NetAdapter> adapters() const = 0;
    // The first line of /etc/machine-id, or the empty text when it cannot be read.
    virtual std::string machineId() const = 0;
};

// The source in use: the system's unless a test has installed another one.
const NetInfo& netInfo();

// Installs i_netInfo for the lifetime of this object and restores the previous one after it.
class ScopedNetInfo {
public:
    explicit ScopedNetInfo(const NetInfo& i_netInfo);
    ~ScopedNetInfo();
    ScopedNetInfo(const ScopedNetInfo&) = delete;
    ScopedNetInfo& operator=(const ScopedNetInfo&) = delete;

private:
    const NetInfo* previous;
};

}  // namespace platform
