#pragma once

#include "platform/DiskSpaceProbe.h"

#include <atomic>

// A drive with as much room as the test says, mounted at "/daten"; installed while it lives.
class FakeDiskSpaceProbe final : public platform::DiskSpaceProbe {
public:
    explicit FakeDiskSpaceProbe(std::uint64_t i_freeBytes) : free(i_freeBytes), installed(*this) {}

    void setFreeBytes(std::uint64_t i_freeBytes) { free = i_freeBytes; }

    std::optional<std::uint64_t> freeBytes(const std::filesystem::path&) const override { return free.load(); }
    std::filesystem::path mountPoint(const std::filesystem::path&) const override { return "/daten"; }

private:
    std::atomic<std::uint64_t> free;
    platform::ScopedDiskSpaceProbe installed;
};
