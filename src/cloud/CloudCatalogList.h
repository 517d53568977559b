#pragma once

#include "cloud/CloudCatalogEntry.h"

#include <vector>

// The catalogue entries the cloud list shows, in the catalogue's order.
extern std::vector<CloudCatalogEntry> cloudCatalogEntries;

// Text lines and notes are shown only when both the catalogue and the status file speak a line
// format that carries them (version 3 or later).
bool areCloudCatalogNotesShown();
