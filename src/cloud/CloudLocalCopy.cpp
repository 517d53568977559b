#include "cloud/CloudLocalCopy.h"

#include "fileformats/ImportDriverState.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/FileSystemNames.h"
#include "foundation/Sha3Digest.h"
#include "foundation/textstore/StringMgr.h"
#include "system/ShellFolders.h"

namespace {

constexpr int localNameSuffixTextNum = 881;
constexpr std::size_t localNameDigits = 32;

}  // namespace

std::string getHashedLocalFileNameStr(const std::string& i_remoteName)
{
    Sha3Digest digest(false);
    return digest.hashStrToHex(i_remoteName + theStringMgr().getStr(localNameSuffixTextNum)).substr(0, localNameDigits);
}

std::filesystem::path cloudLocalCopyPath(const std::string& i_remotePath)
{
    const std::size_t slash = i_remotePath.find('/');
    const std::string name = slash == std::string::npos ? i_remotePath : i_remotePath.substr(slash + 1);
    return toFsPath(getEnvVarDirStr()) / getHashedLocalFileNameStr(name);
}

bool keepCloudLocalCopy(const std::string& i_remotePath, std::string_view i_bytes)
{
    const std::filesystem::path path = cloudLocalCopyPath(i_remotePath);
    // The temporary file is created anew (never through a link), and only the complete file
    // takes the final name.
    if (!writeFileAtomically(path, i_bytes))
        return false;
    rememberImportDownload(fromFsPath(path));
    return true;
}
