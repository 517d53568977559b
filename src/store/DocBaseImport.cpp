#include "store/DocBase.h"

#include "messages/ImportFileRefusals.h"
#include "messages/ImportQuestions.h"
#include "messages/ImportCalendarRefusals.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "fileformats/DataFileError.h"
#include "fileformats/EventFile.h"
#include "fileformats/ImportMode.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/MessageHelpers.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "store/DocViewIfc.h"
#include "store/EventSort.h"
#include "store/EventStoreState.h"
#include "store/FileOrderWalk.h"
#include "store/ImportDecisionLog.h"
#include "store/ImportMatchIndex.h"
#include "store/ImportMergeState.h"
#include "store/ImportTarget.h"
#include "store/StoreBusyScope.h"

#include <algorithm>
#include <cstdint>
#include <vector>

std::string lastUsedImportAlgo;
InstalledHook<const std::string&> showImportProgressMsg;
InstalledHook<> clearImportProgressMsg;

namespace {

constexpr int progressStartTextNum = 830;
constexpr int progressEndTextNum = 831;
constexpr std::uint64_t fineProgressComparisons = 50'000'000;
constexpr const char* noEventsImportedText = "\n\nEs wurden keine Events importiert.";

void showImportRefusal(const std::string& i_text, int i_width, int i_height)
{
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), i_text, i_width, i_height, false, false,
                     NORMAL_MBKIND);
}

// The box on an import file that gave no events.
void showNoEventsRead(const EventFile& i_file)
{
    const std::string& name = i_file.fileName;
    if (i_file.getFormatName() != "ICAL" || !i_file.wasImportRejected()) {
        showImportRefusal("Die Import-Datei \"" + name + std::string("\" ist keine gültige "_w1252) + i_file.getFormatName() +
                              "-Datei",
                          600, 400);
    } else if (i_file.wasRejectedForOtherReason()) {
        showImportRefusal("Der Import der folgenden Datei wurde abgebrochen:\n" + name +
                              noEventsImportedText,
                          1024, 540);
    } else {
        showImportRefusal("Die Import-Datei \"" + name +
                              "\" besitzt ein zu altes Datenformat.\nErst Dateien mit VCALENDAR-VERSION: " +
                              std::to_string(i_file.getMinFileFormatVersion()) +
                              std::string(".0 oder höher können importiert werden!"_w1252),
                          600, 400);
    }
}

// The box on an import file whose every event was left out; the import's report names each.
void showNoEventTaken(const EventFile& i_file)
{
    showImportRefusal("Keines der " + std::to_string(i_file.getNumRawLines()) + " Events der Import-Datei \"" +
                          i_file.fileName + "\" konnte importiert werden." + noEventsImportedText,
                      600, 400);
}

// The status line's progress of the replacement pass: every 10 % of the read records, every 5 %
// from fineProgressComparisons comparisons on.
class ImportProgress {
public:
    ImportProgress(int i_numRead, std::uint64_t i_comparisons)
        : numRead(i_numRead), step(i_comparisons >= fineProgressComparisons ? 5 : 10),
          threshold(static_cast<std::int64_t>(i_numRead) * step / 100)
    {
        if (i_comparisons > longImportComparisons)
            show(0);
    }
    ~ImportProgress() { clearImportProgressMsg(); }
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

    void noteProcessed(int i_processed)
    {
        if (i_processed < threshold)
            return;
        stepsSum += step;
        threshold = static_cast<std::int64_t>(numRead) * stepsSum / 100;
        show(static_cast<int>(std::min<std::int64_t>(100, std::int64_t{i_processed} * 100 / numRead)));
    }

private:
    static void show(int i_percent)
    {
        const StringMgr& texts = theStringMgr();
        showImportProgressMsg(std::string(texts.getStr(progressStartTextNum)) + std::to_string(i_percent) +
                              texts.getStr(progressEndTextNum));
    }

    int numRead;
    int step;
    std::int64_t threshold;
    std::int64_t stepsSum = step;
};

// The read records that stay, in their order; the others are dropped.
EventRecords keptRecords(EventRecords& io_read, const std::vector<bool>& i_isDropped)
{
    EventRecords kept;
    kept.reserve(io_read.size());
    for (std::size_t idx = 0; idx < io_read.size(); ++idx) {
        if (!i_isDropped[idx])
            kept.push_back(std::move(io_read[idx]));
    }
    return kept;
}

// Copies of the stored records that no imported record replaces, in the order of the calendar
// file. The marks of an earlier import go: the new marks tell the last import.
EventRecords storedRecordsKept(const ImportMatchIndex* i_index)
{
    EventRecords kept;
    kept.reserve(static_cast<std::size_t>(std::max(0, lastNormEvtIdx + 1) + std::max(0, lastSerEvtIdx + 1)));
    const auto keep = [&kept, i_index](bool i_isSerial, int i_idx) {
        if (i_index != nullptr && i_index->isReplaced({i_isSerial, i_idx}))
            return;
        Event& copy = kept.emplace_back((i_isSerial ? serEvtArray : normEvtArray)[i_idx]);
        copy.markFlags &= ~importedMarkBit;
    };
    walkStoredInFileOrder(keep);
    return kept;
}

// The imported records merged by date and time into the kept stored ones, an imported record
// before a stored one of the same date and time.
EventRecords mergeByDate(EventRecords&& io_imported, EventRecords&& io_stored)
{
    const auto numImported = static_cast<int>(io_imported.size());
    const auto numStored = static_cast<int>(io_stored.size());
    EventArray imported(std::move(io_imported));
    EventArray stored(std::move(io_stored));
    EventArray merged = arrayMergeTwoInOne(imported, numImported, LT_DATETIME, stored, numStored);
    EventRecords records = merged.takeRecords();
    records.resize(static_cast<std::size_t>(numImported + numStored));
    return records;
}

}  // namespace

int DocBase::removeEventReplacedByImport(ImportMatchIndex& io_index, Event& io_read, int i_format)
{
    const std::string key = importMatchKey(io_read, i_format);
    const ImportMatchIndex::StoredRef* match = io_index.findFirst(key);
    ImportDecisionLog* log = ImportDecisionLog::active();
    if (match == nullptr) {
        if (log != nullptr)
            log->noteAdded(io_read);
        return 0;
    }
    const Event& stored = (match->isSerial ? serEvtArray : normEvtArray)[match->index];
    if (importMode == ADD_IMODE || (importMode == SYNC_IMODE && !(io_read.lastModDT > stored.lastModDT))) {
        if (log != nullptr)
            log->noteDropped(io_read, stored);
        return 2;
    }
    if (log != nullptr)
        log->noteReplaced();
    if (i_format == 2 && !match->isSerial) {
        io_read.style = stored.style;
        io_read.isHidden = stored.isHidden;
    }
    io_index.takeFirst(key);
    return 1;
}

ImportResult DocBase::importEventFile(EventFile& io_importFile, int i_format, bool i_directOpen, CDate& o_firstDate)
{
    o_firstDate = nullDate;
    ImportResult result;
    if (!mayCalendarTakeImport()) {
        result.refused = 1;
        return result;
    }
    if (!areEventArraysLoaded) {
        showNoCalendarOpenForImport();
        result.refused = 1;
        return result;
    }
    const StoreBusyScope busy;

    int numNormal = 0;
    int numSerial = 0;
    std::optional<EventRecords> read;
    try {
        read = io_importFile.readAndCountAllEventLines(numNormal, numSerial, 1);
    } catch (const TooManyLinesError& error) {
        // It names the file: a path too long for the box gives way to the notice of the limit.
        showPathMsgBox(error.getBeforePath(), error.getPath(), error.getAfterPath() + noEventsImportedText);
        result.refused = 1;
        return result;
    } catch (const UsrError& error) {
        // The program goes on: ending here would lose the calendar's unsaved changes.
        showPlainMsgBox(theStringMgr().getStr(programNameTextNum), error.getMessage() + noEventsImportedText);
        result.refused = 1;
        return result;
    }
    result.numRead = numNormal + numSerial;
    if (i_format == 1 && io_importFile.wasReadAborted()) {
        showOldQzvImportFormatMsg();
        io_importFile.clearReadAborted();
        result.refused = 1;
        return result;
    }
    if (!read) {
        // A file that is no iCal file, whose VERSION was refused or declined, or that holds no
        // event, is told about here; the reader told about its other refusals itself.
        if (!io_importFile.wasRefusalTold())
            showNoEventsRead(io_importFile);
        result.refused = 1;
        return result;
    }
    // The report counts the events of the file, also those the reader left out and named.
    result.numRead = std::max(result.numRead, io_importFile.getNumRawLines());
    if (read->empty()) {
        if (i_format == 2 && io_importFile.getNumRawLines() > 0)
            showNoEventTaken(io_importFile);
        return ImportResult{};
    }

    std::vector<bool> isDropped(read->size(), false);
    std::optional<ImportMatchIndex> index;
    if (importMode != ADD_IMODE) {
        const std::uint64_t comparisons = static_cast<std::uint64_t>(read->size()) *
                                          static_cast<std::uint64_t>(std::max(0, numNormEvts + numSerEvts));
        if (!confirmLongImport(comparisons)) {
            result.refused = 1;
            return result;
        }
        index.emplace(i_format);
        ImportProgress progress(static_cast<int>(read->size()), comparisons);
        for (std::size_t idx = 0; idx < read->size(); ++idx) {
            isDropped[idx] = removeEventReplacedByImport(*index, (*read)[idx], i_format) == 2;
            progress.noteProcessed(static_cast<int>(idx + 1));
        }
        if (ImportDecisionLog* log = ImportDecisionLog::active())
            log->noteDecided();
    }
    EventRecords imported = keptRecords(*read, isDropped);
    read.reset();
    result.numAdded = static_cast<int>(imported.size());
    lastUsedImportAlgo = "1 x complete arrayMergeTwoInOne()";
    if (imported.empty())
        return result;
    if (!i_directOpen)
        o_firstDate = imported.front().startDate;
    for (Event& record : imported)
        record.markFlags |= importedMarkBit;

    EventRecords merged = mergeByDate(std::move(imported), storedRecordsKept(index ? &*index : nullptr));
    // The selection points into the arrays that the merged records replace.
    if (docViewController != nullptr) {
        if (SelEvtList* selection = docViewController->getSelectionList())
            selection->deselectAllAndClear();
    }
    // From here on the merged records are the calendar.
    loadEventFile(1, &merged);
    int numInvalid = 0;
    checkLoadedEvents(false, numInvalid);
    result.numAdded = std::max(0, result.numAdded - numInvalid);
    markEventDataModified();
    saveEventFile();
    return result;
}
