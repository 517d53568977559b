#include "fileformats/EventExporter.h"

#include "fileformats/CsvFile.h"
#include "fileformats/ExportState.h"
#include "fileformats/HtmlFile.h"
#include "fileformats/IcalFile.h"
#include "fileformats/JsonFile.h"
#include "fileformats/TextFile.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"

namespace {

// What the calendar data file of an export writes differently from the calendar file, fixed
// when the file is made: the calendar file's save never reads these choices.
JsonEntryOptions exportEntryOptions()
{
    JsonEntryOptions options;
    options.writeHiddenInFull = doWriteHiddenEventsInFull.load() != 0;
    options.writeAllFields = CfgVars::doExportAllJsonFlds;
    options.birthdayLabelIdx = CfgVars::birthdayShowTextIdx;
    options.leaveOutReminders = doNotExportReminders && exportFileDialogOpen;
    options.writeOrigStartOfCutPieces = isExportRunning;
    return options;
}

}  // namespace

std::unique_ptr<EventFile> createExportFile(const std::string& i_path, int i_type)
{
    std::unique_ptr<EventFile> writer;
    // Each file format adds its writer here. A writer tells why its file could not be written; the
    // export then reports the failed export.
    if (i_type == QZV_EXPTYPE)
        writer = std::make_unique<JsonFile>(i_path, OUT_FDIR, true, exportEntryOptions());
    if (i_type == CSV_EXPTYPE)
        writer = std::make_unique<CsvFile>(i_path);
    if (i_type == TXT_EXPTYPE)
        writer = std::make_unique<TextFile>(i_path);
    if (i_type == HTML_EXPTYPE)
        writer = std::make_unique<HtmlFile>(i_path, currentHtmlPageLook());
    if (i_type == ICAL_EXPTYPE)
        writer = std::make_unique<IcalFile>(i_path, OUT_FDIR, true);
    if (writer == nullptr || writer->hasOpenFailed)
        return nullptr;
    return writer;
}
