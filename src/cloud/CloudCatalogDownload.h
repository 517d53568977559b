#pragma once

#include "cloud/CloudCatalogEntry.h"
#include "datetime/QorDateTime.h"

#include <cstddef>
#include <string>
#include <vector>

// Fetching the catalogue of the list the user looks at, with a 30-minute cache per list, and
// the download of single offered files. GUI thread only.

// 1 the root list, 2 inside a folder.
extern int cloudListLevel;
extern std::string cloudCurrentFolder;
extern std::string cloudPreviousFolder;
// From the first line of the last catalogue built.
extern int cloudCatalogVersion;

// A cached catalogue text: the folder's name (empty for the root), the text and when it was
// fetched (date and minute of day).
struct CloudCatalogCacheRecord {
    std::string key;
    std::string text;
    QorDateTime fetchTime{CDate(0, 0, 0), QorTime(), false};
};
extern CloudCatalogCacheRecord cloudRootCatalogCache;
// At most cloudFolderCacheCapacity records; a folder beyond them is fetched at every visit.
extern std::vector<CloudCatalogCacheRecord> cloudFolderCatalogCache;
inline constexpr std::size_t cloudFolderCacheCapacity = 32;

// The entries of the list of cloudListLevel; io_code 48 to 51, 120 or a connect code on failure.
std::vector<CloudCatalogEntry> downloadCloudCatalog(int& io_code, bool& o_messageShown);
std::string downloadCloudRootCatalogText(bool& o_unavailable, int& io_code);
std::string downloadCloudFolderCatalogText(bool& o_unavailable, int& io_code);
std::string downloadCloudFolderCatalogTextUncached(int& io_code);
// The catalogue file of level 1 (root) or 2 (folder): its name, the offered data version as two
// digits and the extension; empty for another level.
std::string getCloudCatalogFileName(int i_level);
// The folder cache's record of cloudCurrentFolder, or -1.
int findCloudFolderCacheIndex();

// Downloads an offered file of the current list (keeping a local copy); the empty text with
// io_code set on failure. A name that could leave its folder is refused with 120.
std::string downloadCloudFileStr(const std::string& i_remoteName, int& io_code, bool& o_messageShown);

// The start-up state: the root list, no folder, empty caches.
void resetCloudCatalogState();
