/*
 * Raises decimal counters kept as text files on the SFTP server by reading the file, adding one
 * and writing the sum back. Both increment functions connect first when necessary, then build the
 * path and hand it to raiseCounter(). Their result is 0 on success, otherwise the code of the step
 * that stopped them.
 */
#include "cloud/CloudCounters.h"

#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogParser.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatus.h"
#include "event/ComputerIdentity.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr int rootFileCode = 48;
constexpr int counterSuffixTextNum = 882;
// The largest 64-bit value, 18446744073709551615, has 20 digits; std::from_chars still refuses
// 20-digit text above it.
constexpr std::size_t maxCounterDigits = 20;

// 0 when connected (or connected now), else the code of the failed connect.
int connectIfNeeded()
{
    int code = 0;
    bool shown = false;
    if (cloudConnectIfNeeded(code, shown))
        return 0;
    // Callers take 0 for success, so a failed connect that set no code needs a nonzero one here.
    return code == 0 ? cloudcode::resolveFailed : code;
}

std::optional<std::uint64_t> counterValue(const std::string& i_text)
{
    if (i_text.empty())
        return 0;
    std::uint64_t value = 0;
    if (i_text.size() > maxCounterDigits || !isAllDigits(i_text))
        return std::nullopt;
    const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), value);
    if (error != std::errc() || end != i_text.data() + i_text.size())
        return std::nullopt;
    return value;
}

int raiseCounter(const std::string& i_path)
{
    int code = 0;
    const std::string text = sftpReadFile(i_path, false, true, code);
    // Only a counter that does not exist yet starts at 0; any other failure leaves it alone.
    if (code != 0 && !(code == cloudcode::readOpenFailed && sftpLastReadFoundNoFile()))
        return code;
    const std::optional<std::uint64_t> value = counterValue(code == 0 ? text : std::string());
    // At the maximum, adding 1 would wrap to 0 and lose the count.
    if (!value || *value == std::numeric_limits<std::uint64_t>::max())
        return cloudCatalogFaultCode;
    code = 0;
    sftpWriteFile(i_path, std::to_string(*value + 1), code);
    return code;
}

}  // namespace

std::string cloudCounterFolder()
{
    return theStringMgr().getStr(isKnownComputerIdentity() ? 886 : 885);
}

std::string cloudFileCounterFolder()
{
    return theStringMgr().getStr(isKnownComputerIdentity() ? 884 : 883);
}

int incrementCloudCounterFile(const std::string& i_name)
{
    if (const int code = connectIfNeeded(); code != 0)
        return code;
    return raiseCounter(cloudCounterFolder() + i_name);
}

int incrementCloudFileDownloadCounter(const std::string& i_remoteName)
{
    if (const int code = connectIfNeeded(); code != 0)
        return code;
    if (cloudListLevel != 2)
        return rootFileCode;
    // "a/b.txt" becomes "b.txt" and then "b" plus the suffix. Without a slash, npos + 1 is 0 and
    // the whole name stays; without a dot nothing is cut off.
    const std::string name = i_remoteName.substr(i_remoteName.rfind('/') + 1);
    const std::string counterName = name.substr(0, name.rfind('.')) + theStringMgr().getStr(counterSuffixTextNum);
    return raiseCounter(cloudCurrentFolder + cloudFileCounterFolder() + counterName);
}
