#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

// A line "VmRSS:" or "VmHWM:" of /proc/self/status in KiB; 0 when it is missing.
inline double statusKiB(const std::string& i_key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(i_key)) {
            std::istringstream fields(line.substr(i_key.size()));
            double kiB = 0;
            fields >> kiB;
            return kiB;
        }
    }
    return 0;
}

// The resident memory that i_work adds at its peak, in MiB, measured once in a child process:
// the memory the benchmark freed before goes back to the system and the peak starts anew, so that
// neither the benchmark's own data nor what earlier runs left behind counts. -1 when the child
// failed.
template <typename Work>
double childPeakGrowthMiB(Work i_work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = statusKiB("VmRSS:");
        i_work();
        const double growthMiB = (statusKiB("VmHWM:") - before) / 1024.0;
        const bool isWritten = ::write(channel[1], &growthMiB, sizeof growthMiB) == sizeof growthMiB;
        ::_exit(isWritten ? 0 : 1);
    }
    ::close(channel[1]);
    double growthMiB = -1;
    if (child < 0 || ::read(channel[0], &growthMiB, sizeof growthMiB) != sizeof growthMiB)
        growthMiB = -1;
    ::close(channel[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return growthMiB;
}
