/*
 * Holds the one installed set of cloud list callbacks, empty until setCloudListUi() swaps in
 * another.
 */
#include "cloud/CloudListUi.h"

#include <utility>

namespace {

CloudListUi& installedCloudListUi()
{
    static CloudListUi ui;
    return ui;
}

}  // namespace

CloudListUi setCloudListUi(CloudListUi i_ui)
{
    return std::exchange(installedCloudListUi(), std::move(i_ui));
}

const CloudListUi& cloudListUi()
{
    return installedCloudListUi();
}
