#include "BenchSupport.h"

#include "common/ScopedEnv.h"
#include "common/ScopedUserFolders.h"
#include "settings/CfgVars.h"
#include "system/FileTypeLinkCheck.h"
#include "system/FileTypeRegistration.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>

namespace {

// The start-up check of both file types on a desktop where everything is in place: the program's
// entries and MIME type installed and chosen as the default applications.
void BM_FileTypeCheckAtStartEverythingInPlace(benchmark::State& io_state)
{
    ScopedUserFolders user;
    const ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
    CfgVars::doShowDifferentQzvFileProgLink = false;
    CfgVars::doShowDifferentIcsFileProgLink = false;
    checkAndRegisterFileTypeLinks();
    CfgVars::doShowDifferentQzvFileProgLink = true;
    CfgVars::doShowDifferentIcsFileProgLink = true;
    if (!isFileTypeLinkedWithApplicationInRegistry("qzv") || !isFileTypeLinkedWithApplicationInRegistry("ics"))
        throw std::runtime_error("the file types are not in place");
    for (auto _ : io_state)
        checkAndRegisterFileTypeLinks();
    io_state.SetLabel(qzvFileCheckDiagStr + " | " + icsFileCheckDiagStr);
}
BENCHMARK(BM_FileTypeCheckAtStartEverythingInPlace)->Unit(benchmark::kMillisecond);

}  // namespace
