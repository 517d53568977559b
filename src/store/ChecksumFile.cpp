#include "store/ChecksumFile.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileSystemNames.h"
#include "foundation/Sha3Digest.h"
#include "foundation/TextFiles.h"
#include "settings/FileNameParts.h"
#include "store/CheckedFileCopy.h"

#include <optional>

std::string computeFileDigestHex(const std::string& i_path)
{
    if (i_path.empty())
        return {};
    const std::optional<std::string> bytes = readWholeFile(toFsPath(i_path));
    if (!bytes)
        return {};
    return Sha3Digest(false).hashStrToHex(*bytes);
}

std::string writeChecksumFile(const std::string& i_path)
{
    const std::string digest = computeFileDigestHex(i_path);
    if (digest.empty() || !writeFileAtomically(toFsPath(i_path + std::string(checksumFileSuffixStr)), digest))
        return {};
    return digest;
}

std::string digestTextToHex(std::string_view i_bytes)
{
    return Sha3Digest(false).hashStrToHex(i_bytes);
}

std::string readChecksumOfFile(const std::string& i_path)
{
    if (i_path.empty())
        return {};
    return readFileToStrNoLineBreaks(i_path + std::string(checksumFileSuffixStr));
}

void saveLastStateCopy(const std::string& i_path)
{
    if (i_path.empty())
        return;
    const std::string copyPath = i_path + std::string(lastStateFileSuffixStr);
    if (copyFileChecked(toFsPath(i_path), toFsPath(copyPath)))
        writeChecksumFile(copyPath);
}
