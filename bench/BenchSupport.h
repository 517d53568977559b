#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

// A folder under the system's temporary folder for the files a benchmark writes, removed with
// everything in it at the end. Its name holds the process id, so that benchmark runs at the same
// time do not write over or remove each other's files.
class ScopedBenchFolder {
public:
    explicit ScopedBenchFolder(const std::string& i_name)
        : path(std::filesystem::temp_directory_path() / (i_name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~ScopedBenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScopedBenchFolder(const ScopedBenchFolder&) = delete;
    ScopedBenchFolder& operator=(const ScopedBenchFolder&) = delete;

    std::filesystem::path operator/(const std::string& i_name) const { return path / i_name; }

    const std::filesystem::path path;
};

// The process's peak resident memory so far, as the counter peakRssMiB.
inline void reportPeakMemory(benchmark::State& io_state)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    io_state.counters["peakRssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The memory the process holds now, as the counter rssMiB: what stays after the timed work.
inline void reportResidentMemory(benchmark::State& io_state)
{
    std::ifstream statm("/proc/self/statm");
    double totalPages = 0;
    double residentPages = 0;
    statm >> totalPages >> residentPages;
    io_state.counters["rssMiB"] = residentPages * 4096.0 / (1024.0 * 1024.0);
}
