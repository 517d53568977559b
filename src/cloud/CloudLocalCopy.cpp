/*
 * Stores downloaded cloud files under names hashed from their remote paths and clears out
 * leftovers. keepCloudLocalCopy() writes to the path that cloudLocalCopyPath() gives. The cleanup
 * recognises copies by the form of the name alone, so a change to the hashed name must be matched
 * in isHashedLocalFileName().
 */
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
    // "a/b/c.txt" is hashed as "b/c.txt", and "c.txt" as it is.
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

namespace {

bool isHashedLocalFileName(const std::string& i_name)
{
    if (i_name.size() != localNameDigits)
        return false;
    for (const char c : i_name) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

}  // namespace

void removeLeftoverCloudLocalCopies()
{
    std::error_code error;
    // With the error code nothing is thrown: a missing folder or a failed step simply ends the
    // loop.
    std::filesystem::directory_iterator item(toFsPath(getEnvVarDirStr()), error);
    for (; !error && item != std::filesystem::directory_iterator(); item.increment(error)) {
        std::error_code statusError;
        // The link test is needed because is_regular_file() follows links and would accept one
        // that points to a plain file.
        if (item->is_symlink(statusError) || !item->is_regular_file(statusError))
            continue;
        if (isHashedLocalFileName(fromFsPath(item->path().filename())))
            std::filesystem::remove(item->path(), statusError);
    }
}
