#include "cloud/CloudCatalogView.h"

#include "cloud/CloudLocalCopy.h"

void showCloudCatalogInView(ViewBase* /*i_controller*/, DocBase* /*i_doc*/, bool /*i_connect*/, bool /*i_listShown*/)
{
    removeLeftoverCloudLocalCopies();
}
