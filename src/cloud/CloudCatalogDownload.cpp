/*
 * Turns the catalogue of the list on view into entries and fetches single offered files over SFTP.
 * cloudListLevel and cloudCurrentFolder choose the remote path for both jobs, so they must be set
 * before a call. A catalogue's text comes from the cache or the server, is split into head lines
 * and entry lines, and is then parsed line by line. Only the raw text is cached, so a cached list
 * is parsed anew at each visit.
 */
#include "cloud/CloudCatalogDownload.h"

#include "cloud/CloudAccessLock.h"
#include "cloud/CloudCatalogParser.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatus.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

#include <algorithm>

int cloudListLevel = 1;
std::string cloudCurrentFolder;
std::string cloudPreviousFolder;
int cloudCatalogVersion = 0;
CloudCatalogCacheRecord cloudRootCatalogCache;
std::vector<CloudCatalogCacheRecord> cloudFolderCatalogCache;

namespace {

constexpr int levelCode = 48;
constexpr int rootUnavailableCode = 49;
constexpr int folderUnavailableCode = 50;
constexpr int noFolderCode = 51;
constexpr int cacheMinutes = 30;

// A record counts through its 30th minute and on its own day only: one fetched at 10:00 (minute
// 600) is fresh at 10:30 and stale at 10:31, and one from 23:50 is stale after midnight. A record
// never filled has no time and is not fresh.
bool isFresh(const CloudCatalogCacheRecord& i_record)
{
    const QorDateTime now = cloudTimeNow();
    return i_record.fetchTime.getHasTime() && i_record.fetchTime.getDate() == now.getDate() &&
           now.getMinutes() - i_record.fetchTime.getMinutes() <= cacheMinutes && !i_record.text.empty();
}

// The current folder as part of a remote path; only a folder the catalogue offered may be one.
bool isUsableFolder(const std::string& i_folder)
{
    // The parser lets a folder line named ".." through, so it is refused here, before it can
    // become part of a path.
    return isSafeCloudFolderName(i_folder) && !i_folder.starts_with("..");
}

void storeFolderCatalog(const std::string& i_text)
{
    const CloudCatalogCacheRecord record{cloudCurrentFolder, i_text, cloudTimeNow()};
    const int index = findCloudFolderCacheIndex();
    // A stale record is overwritten in place, which keeps one record per folder and works even
    // when the cache is full.
    if (index >= 0)
        cloudFolderCatalogCache[static_cast<std::size_t>(index)] = record;
    else if (cloudFolderCatalogCache.size() < cloudFolderCacheCapacity)
        cloudFolderCatalogCache.push_back(record);
}

}  // namespace

std::vector<CloudCatalogEntry> downloadCloudCatalog(int& io_code, bool& o_messageShown)
{
    const CloudAccessLock lock;
    std::vector<CloudCatalogEntry> entries;
    if (!cloudConnectIfNeeded(io_code, o_messageShown))
        return entries;
    bool unavailable = false;
    std::string text;
    if (cloudListLevel == 1)
        text = downloadCloudRootCatalogText(unavailable, io_code);
    else if (cloudListLevel == 2)
        text = downloadCloudFolderCatalogText(unavailable, io_code);
    else
        io_code = levelCode;
    if (unavailable || io_code == levelCode)
        return entries;
    const CloudCatalogSplit split = splitCloudCatalogText(text);
    if (split.faulty) {
        io_code = cloudCatalogFaultCode;
        return entries;
    }
    // The number can exceed an int: 4294967295 becomes 2147483647 here, where a bare cast would
    // give -1 and switch the notes off.
    cloudCatalogVersion = static_cast<int>(std::min<unsigned>(split.version, 0x7FFFFFFF));
    entries.reserve(split.lines.size());
    // A faulty line sets io_code but keeps its place as an entry, so a filled list can come back
    // together with code 120.
    buildCloudCatalogEntries(split.lines, entries, io_code);
    return entries;
}

std::string downloadCloudRootCatalogText(bool& o_unavailable, int& io_code)
{
    if (isFresh(cloudRootCatalogCache))
        return cloudRootCatalogCache.text;
    bool shown = false;
    std::string text;
    if (cloudConnectIfNeeded(io_code, shown))
        text = sftpReadFile(getCloudCatalogFileName(1), false, false, io_code);
    // An empty text counts as a failure and is never cached; the code of the cause gives way to
    // 49.
    if (io_code != 0 || text.empty()) {
        io_code = rootUnavailableCode;
        o_unavailable = true;
        return {};
    }
    cloudRootCatalogCache = {"", text, cloudTimeNow()};
    return text;
}

std::string downloadCloudFolderCatalogText(bool& o_unavailable, int& io_code)
{
    if (!isUsableFolder(cloudCurrentFolder)) {
        io_code = noFolderCode;
        o_unavailable = true;
        return {};
    }
    const int index = findCloudFolderCacheIndex();
    if (index >= 0 && isFresh(cloudFolderCatalogCache[static_cast<std::size_t>(index)]))
        return cloudFolderCatalogCache[static_cast<std::size_t>(index)].text;
    std::string text = downloadCloudFolderCatalogTextUncached(io_code);
    if (io_code != 0 || text.empty()) {
        io_code = folderUnavailableCode;
        o_unavailable = true;
        return {};
    }
    storeFolderCatalog(text);
    return text;
}

std::string downloadCloudFolderCatalogTextUncached(int& io_code)
{
    bool shown = false;
    if (!cloudConnectIfNeeded(io_code, shown))
        return {};
    return sftpReadFile(cloudCurrentFolder + "/" + getCloudCatalogFileName(2), false, false, io_code);
}

std::string getCloudCatalogFileName(int i_level)
{
    if (i_level != 1 && i_level != 2)
        return {};
    // A slot value of 1 is taken as 2 and one of 7 as 3, so just the names with 02 and 03 can
    // arise.
    const int version = std::clamp(cloudStatusSlots[offeredDataVersion], 2, 3);
    return theStringMgr().getStr(i_level == 1 ? 875 : 876) + intToStrPadded(version, 2, true) +
           theStringMgr().getStr(546);
}

int findCloudFolderCacheIndex()
{
    const auto found = std::ranges::find(cloudFolderCatalogCache, cloudCurrentFolder, &CloudCatalogCacheRecord::key);
    return found == cloudFolderCatalogCache.end() ? -1 : static_cast<int>(found - cloudFolderCatalogCache.begin());
}

std::string downloadCloudFileStr(const std::string& i_remoteName, int& io_code, bool& o_messageShown)
{
    const CloudAccessLock lock;
    o_messageShown = false;
    if (!cloudConnectIfNeeded(io_code, o_messageShown) || o_messageShown)
        return {};
    std::string path;
    if (cloudListLevel == 1) {
        path = i_remoteName;
    } else if (cloudListLevel == 2) {
        path = cloudCurrentFolder + "/" + i_remoteName;
    } else {
        io_code = levelCode;
        o_messageShown = false;
        return {};
    }
    // The path is only joined so far; this check has to stay ahead of the read.
    if (!isSafeCloudFileName(i_remoteName) || (cloudListLevel == 2 && !isUsableFolder(cloudCurrentFolder))) {
        io_code = cloudCatalogFaultCode;
        o_messageShown = false;
        return {};
    }
    // Stays true after a successful read too, so success has to be judged by io_code.
    o_messageShown = true;  // the read shows its own messages
    return sftpReadFile(path, true, false, io_code);
}

void resetCloudCatalogState()
{
    cloudListLevel = 1;
    cloudCurrentFolder.clear();
    cloudPreviousFolder.clear();
    cloudCatalogVersion = 0;
    // A default record has no fetch time, so the next visit to the root list asks the server.
    cloudRootCatalogCache = {};
    cloudFolderCatalogCache.clear();
    cloudFolderCatalogCache.reserve(cloudFolderCacheCapacity);
    cloudCatalogNoteFlag = false;
}
