/*
 * Derives the names of a file's companions from its path, hashes its content and writes, reads or
 * removes those companions. The path goes through pathTextBehindLinks first, and the suffix is
 * appended to the result. Hashing has one routine, digestTextToHex, so a digest made from memory
 * and one made from disk agree. A digest that could not be made is empty text, which
 * writeChecksumFile tests for before it writes.
 */
#include "store/ChecksumFile.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileSystemNames.h"
#include "foundation/Sha3Digest.h"
#include "foundation/TextFiles.h"
#include "settings/FileNameParts.h"
#include "store/CheckedFileCopy.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// When a content has no such byte, find gives npos and substr keeps all of it.
constexpr char textEndByte = '\x1A';

}  // namespace

std::string computeFileDigestHex(const std::string& i_path)
{
    if (i_path.empty())
        return {};
    const auto bytes = readWholeFile(toFsPath(i_path));
    if (!bytes)
        return {};
    return digestTextToHex(*bytes);
}

std::string writeChecksumFile(const std::string& i_path)
{
    const std::string digest = computeFileDigestHex(i_path);
    std::error_code ignored;
    // The digest is tested first, so an unreadable file never replaces a stored checksum with
    // empty text.
    if (digest.empty() || !writeChecksumFile(i_path, digest, ignored))
        return {};
    return digest;
}

bool writeChecksumFile(const std::string& i_path, std::string_view i_digestHex, std::error_code& o_error)
{
    return writeFileAtomically(toFsPath(checksumFilePath(i_path)), i_digestHex, o_error);
}

std::string checksumFilePath(const std::string& i_path)
{
    return pathTextBehindLinks(i_path) + std::string(checksumFileSuffixStr);
}

std::string lastStateFilePath(const std::string& i_path)
{
    return pathTextBehindLinks(i_path) + std::string(lastStateFileSuffixStr);
}

std::string digestTextToHex(std::string_view i_bytes)
{
    // The content as text mode reads it: it ends at a byte 0x1A, and a carriage return before a
    // line feed is dropped.
    const std::string_view content = i_bytes.substr(0, i_bytes.find(textEndByte));
    Sha3Digest digest(false);
    std::size_t from = 0;
    for (std::size_t pair = content.find("\r\n"); pair != std::string_view::npos; pair = content.find("\r\n", from)) {
        digest.update(content.data() + from, pair - from);
        // Starts the next stretch at the line feed, so only the carriage return is skipped: for
        // "a\r\nb", pair is 1, "a" is hashed, from becomes 2 and "\nb" follows after the loop.
        from = pair + 1;
    }
    digest.update(content.data() + from, content.size() - from);
    return digest.finalHexStr();
}

std::string readChecksumOfFile(const std::string& i_path)
{
    if (i_path.empty())
        return {};
    return readFileToStrNoLineBreaks(checksumFilePath(i_path));
}

void saveLastStateCopy(const std::string& i_path)
{
    if (i_path.empty())
        return;
    const std::string copyPath = lastStateFilePath(i_path);
    std::error_code ignored;
    // Hashes the finished copy at its own path, so the copy must be in place first.
    if (copyFileChecked(toFsPath(i_path), toFsPath(copyPath), ignored))
        writeChecksumFile(copyPath);
}

std::array<std::string, 3> companionFilePaths(const std::string& i_path)
{
    const std::string lastStatePath = lastStateFilePath(i_path);
    return {checksumFilePath(i_path), lastStatePath, checksumFilePath(lastStatePath)};
}

void removeCompanionFiles(const std::string& i_path)
{
    for (const std::string& companion : companionFilePaths(i_path)) {
        std::error_code ignored;
        std::filesystem::remove(toFsPath(companion), ignored);
    }
}
