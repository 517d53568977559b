/*
 * Keeps the one installed set of window functions for exports and ties exportFileDialogOpen to the
 * lifetime of a dialog object.
 */
#include "fileformats/ExportUi.h"

#include "fileformats/ExportState.h"

#include <utility>

namespace {

ExportUi& installedUi()
{
    // Created at the first call, so it exists however early setExportUi runs.
    static ExportUi ui;
    return ui;
}

}  // namespace

ExportFileDialogIfc::ExportFileDialogIfc()
{
    exportFileDialogOpen = true;
}

ExportFileDialogIfc::~ExportFileDialogIfc()
{
    exportFileDialogOpen = false;
}

ExportUi setExportUi(ExportUi i_ui)
{
    return std::exchange(installedUi(), std::move(i_ui));
}

const ExportUi& exportUi()
{
    return installedUi();
}
