#pragma once

#include "platform/DiskSpaceProbe.h"

#include <atomic>
#include <string>

// Two drives as the test sets them up: a path under the second folder lies on drive "/zweit",
// every other path on drive "/daten", each with as much room as the test says; installed while it
// lives.
class TwoDrivesProbe final : public platform::DiskSpaceProbe {
public:
    explicit TwoDrivesProbe(std::filesystem::path i_secondFolder) : secondFolder(std::move(i_secondFolder)) {}

    std::optional<std::uint64_t> freeBytes(const std::filesystem::path& i_path) const override
    {
        return isOnSecond(i_path) ? secondFree.load() : firstFree.load();
    }
    std::filesystem::path mountPoint(const std::filesystem::path& i_path) const override
    {
        return isOnSecond(i_path) ? "/zweit" : "/daten";
    }

    std::atomic<std::uint64_t> firstFree{0};
    std::atomic<std::uint64_t> secondFree{0};

private:
    bool isOnSecond(const std::filesystem::path& i_path) const
    {
        return i_path.string().rfind(secondFolder.string(), 0) == 0;
    }

    std::filesystem::path secondFolder;
    platform::ScopedDiskSpaceProbe installed{*this};
};
