#include "BenchSupport.h"

#include "cloud/CloudConfigFiles.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatus.h"
#include "cloud/CloudStatusGlobals.h"
#include "common/LoopbackSshd.h"
#include "common/ScopedEnv.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <memory>
#include <optional>
#include <string>

// The cloud connection against a real OpenSSH server on loopback (root only: the server needs a
// throw-away account and a chroot). Targets: connect and status check within 300 ms, a 512 KiB
// read within 100 ms.

namespace {

// The server and a user whose settings and known host key point at it.
class CloudBenchServer {
public:
    CloudBenchServer()
    {
        server.putFile("status.txt", "min:1500,newest:1500,max:3,offered:3,lines:3,a:1,b:1,c:1,");
        server.putFile("large.ics", std::string(512 * 1024, 'x'));
        server.makeAccountFolder("zaehler");
        writeCloudConfigFile(cloudAccessSettingsPath(), "Host=127.0.0.1\nPort=" + std::to_string(server.port()) +
                                                            "\nUser=" + server.user() +
                                                            "\nPassword=" + server.password() + "\n");
        writeCloudConfigFile(cloudKnownHostsPath(), server.knownHostsLine());
        runningVersionNumber = 1500;
    }
    ~CloudBenchServer()
    {
        sftpShutdown();
        resetCloudStatusGlobals();
    }
    CloudBenchServer(const CloudBenchServer&) = delete;
    CloudBenchServer& operator=(const CloudBenchServer&) = delete;

private:
    ScopedBenchFolder home{"zandrel-bench-cloud"};
    ScopedEnv config{"XDG_CONFIG_HOME", (home / "config").c_str()};
    ScopedEnv cache{"XDG_CACHE_HOME", (home / "cache").c_str()};
    LoopbackSshd server;
};

std::unique_ptr<CloudBenchServer> startServer(benchmark::State& io_state)
{
    if (const std::optional<std::string> reason = LoopbackSshd::whyUnavailable()) {
        io_state.SkipWithError(reason->c_str());
        return nullptr;
    }
    return std::make_unique<CloudBenchServer>();
}

void BM_CloudConnectAndStatusCheck(benchmark::State& io_state)
{
    const auto server = startServer(io_state);
    if (!server)
        return;
    for (auto _ : io_state) {
        // Every connect resolves, logs in and reads the status file anew; the day's access is
        // counted only once, as in the program.
        const std::string countedDay = CfgVars::lastCldGlobAccCntrDate;
        resetCloudStatusGlobals();
        CfgVars::lastCldGlobAccCntrDate = countedDay;
        int code = 0;
        bool shown = false;
        cloudConnectAndCheckStatus(code, shown);
        if (code != 0)
            io_state.SkipWithError("the connect failed");
        sftpShutdown();
    }
}
BENCHMARK(BM_CloudConnectAndStatusCheck)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CloudRead512KiB(benchmark::State& io_state)
{
    const auto server = startServer(io_state);
    if (!server)
        return;
    int code = 0;
    bool shown = false;
    cloudConnectAndCheckStatus(code, shown);
    for (auto _ : io_state) {
        const std::string bytes = sftpReadFile("large.ics", false, false, code);
        if (code != 0 || bytes.size() != 512 * 1024)
            io_state.SkipWithError("the read failed");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_CloudRead512KiB)->Unit(benchmark::kMillisecond);

}  // namespace
