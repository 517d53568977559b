/*
 * Holds the entries on show and decides whether their notes appear.
 */
#include "cloud/CloudCatalogList.h"

#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudStatus.h"

std::vector<CloudCatalogEntry> cloudCatalogEntries;

namespace {

constexpr int firstCatalogVersionWithNotes = 3;

}  // namespace

bool areCloudCatalogNotesShown()
{
    // Catalogue version 3 with line version 2 gives false.
    return cloudCatalogVersion >= firstCatalogVersionWithNotes &&
           cloudStatusSlots[catalogLineVersion] >= firstCatalogVersionWithNotes;
}
