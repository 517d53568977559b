/*
 * Joins the name parts that the parser split at the last dot.
 */
#include "cloud/CloudCatalogEntry.h"

std::string CloudCatalogEntry::getRemoteFileName() const
{
    return kind == CLOUD_FOLDER_KIND ? name : name + "." + extension;
}
