#include "store/DocBase.h"

#include "event/Event.h"
#include "event/EventPrefetch.h"
#include "event/StoredEventLimits.h"
#include "fileformats/CalendarFileDamage.h"
#include "fileformats/DataFileError.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/JsonFile.h"
#include "fileformats/KeptReadCounts.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/MessageHelpers.h"
#include "foundation/NumConv.h"
#include "foundation/PathParts.h"
#include "foundation/ScopedFlag.h"
#include "foundation/SystemErrorText.h"
#include "foundation/UsrError.h"
#include "foundation/UsrErrorText.h"
#include "foundation/textstore/StringMgr.h"
#include "messages/KeptOpenNote.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarFileSeen.h"
#include "store/EventArrayEdit.h"
#include "store/EventSort.h"
#include "store/EventStoreState.h"
#include "store/FileCountWarning.h"
#include "store/StoreBusyScope.h"

#include <algorithm>
#include <system_error>

int evtFileReadTimeMs = 0;

namespace {

constexpr int maxCountedNotes = 256;

// The file is not there at all (as opposed to there but unreadable).
bool isMissingFile(const std::error_code& i_openError)
{
    return i_openError == std::errc::no_such_file_or_directory || i_openError == std::errc::not_a_directory;
}

// The box on a file that exists but cannot be read; it ends with i_note where the calendar open
// before stays open.
void showUnreadableFile(const std::string& i_path, const std::error_code& i_error, const std::string& i_note = {})
{
    std::string text = "Die Kalenderdatei\n\"" + i_path + "\"\nist vorhanden, kann aber nicht gelesen werden.\n\n";
    text += "Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252;
    text += systemErrorText(i_error) + "\"\n\n";
    if (i_note.empty()) {
        text += "Es ist keine Kalenderdatei geöffnet. Bitte prüfen Sie die Zugriffsrechte oder die Verbindung zum "
                "Laufwerk und starten Sie Zandrel danach erneut."_w1252;
    } else {
        text += "Bitte prüfen Sie die Zugriffsrechte oder die Verbindung zum Laufwerk.\n\n"_w1252;
        text += i_note;
    }
    showMsgBoxDialog("Kalenderdatei kann nicht gelesen werden", text, 750, 480, false, false, NORMAL_MBKIND);
}

// Takes the invalid records out of an array, keeping the others in their order, and returns how
// many went; each is counted in io_count and described in io_report while the count stays within
// the limit. Right after a load no record is selected, so the selection mark can tell them.
int dropInvalidEvents(EventArray& io_array, int& io_lastIdx, int& io_count, std::string& io_report,
                      int i_maxReportLines)
{
    for (int idx = 0; idx <= io_lastIdx; ++idx) {
        Event& record = io_array[idx];
        record.isSelected = !hasStorableTimes(record);
        if (record.isSelected && ++io_count <= i_maxReportLines)
            io_report += record.getReportLine() + "\n";
    }
    const int dropped = removeMarkedFromArray(io_array.data(), io_lastIdx);
    io_lastIdx -= dropped;
    return dropped;
}

// Moves a read record into its place in a stored array, where it is a stored record of its own:
// its own series definition, not selected, not laid out.
void placeRecord(Event& io_source, Event& o_target)
{
    if (&io_source != &o_target)
        moveEventRecord(io_source, o_target);
    o_target.isElemCopy = 0;
    o_target.isWrittenToFile = false;
    o_target.isSelected = false;
    o_target.layoutSlot = -1;
    o_target.serDef = &o_target;
}

// How many records ahead the placing asks for a record's memory.
constexpr int placingLookAhead = 8;

void showInvalidEventType()
{
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), "Ungültiges i_evFld[idx]! Leere Event-Daten Datei?"_w1252,
                     540, 360, false, false, NORMAL_MBKIND);
}

// Nothing of the file is taken, and no save may write over it.
void forgetFailedRead()
{
    numNormEvts = 0;
    numSerEvts = 0;
    isEventFileLoadIncomplete = true;
}

// The reader's own data error, in its own words: the program ends.
EventLoadResult endOnDataFileError(const DataFileError& i_error)
{
    forgetFailedRead();
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), i_error.getMessage());
    return EventLoadResult::dataError;
}

// A file of more event lines than the program reads: the program ends.
EventLoadResult endOnTooManyLines(const TooManyLinesError& i_error)
{
    forgetFailedRead();
    showPathMsgBox(i_error.getBeforePath(), i_error.getPath(), i_error.getAfterPath());
    return EventLoadResult::dataError;
}

// Any other error while the file is read: with its abort mark the program ends, else the file
// stays unread.
EventLoadResult reportLoadError(const UsrError& i_error)
{
    forgetFailedRead();
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), usrErrorBoxText(i_error));
    return i_error.getAbortMark() != 0 ? EventLoadResult::dataError : EventLoadResult::unreadable;
}

// A file refused as damaged: nothing of it is taken, no save may write over it, and the start
// closes it, so that nothing typed afterwards seems saved.
EventLoadResult refuseFile()
{
    forgetFailedRead();
    loadCountMismatch = true;
    return EventLoadResult::damaged;
}

// The count warning where fewer or more events were read than the file has event lines; the
// damage's own reason where the counts agree (a file cut right after a whole entry) or where no
// count tells it (another encoding, bytes of no text, a missing block).
void tellDamage(const std::string& i_path, const CalendarFileDamage& i_damage, int i_numEventLines,
                const std::string& i_note = {})
{
    const int numRead = i_damage.getNumNormal() + i_damage.getNumSerial();
    if (i_damage.getNumWholeEntries() >= 0 && numRead != i_numEventLines)
        showFileCountWarning(i_path, i_damage.getNumNormal(), i_damage.getNumSerial(), i_numEventLines, i_note);
    else
        showCalendarFileDamage(i_damage, i_note);
}

EventLoadResult refuseDamagedFile(const CalendarFileDamage& i_damage, int i_numEventLines)
{
    tellDamage(evDataFileFullPathStr, i_damage, i_numEventLines);
    return refuseFile();
}

// Events lost from the middle of a file leave its lines whole: the count its header stored tells.
EventLoadResult refuseDifferingStoredCount(int i_numRead)
{
    showStoredCountWarning(evDataFileFullPathStr, fileNumEvents, i_numRead);
    return refuseFile();
}

}  // namespace

bool mayOpenInPlaceOfLoadedCalendar(const std::string& i_path)
{
    JsonFile file(i_path, IN_FDIR, false);
    const std::string note = keptOpenNote(evDataFileFullPathStr);
    if (file.hasOpenFailed) {
        if (isMissingFile(file.openError))
            return true;
        showUnreadableFile(i_path, file.openError, note);
        return false;
    }
    const KeptReadCounts keptCounts;
    try {
        const auto numListed = static_cast<int>(file.countListedEntries());
        if (fileNumEvents >= 0 && fileNumEvents != numListed) {
            showStoredCountWarning(i_path, fileNumEvents, numListed, note);
            return false;
        }
    } catch (const CalendarFileDamage& damage) {
        tellDamage(i_path, damage, file.getNumRawLines(), note);
        return false;
    } catch (const UsrError&) {
        // A faulty header or too many lines end the program at the load, which tells them.
    }
    return true;
}

EventLoadResult DocBase::loadEventFile(int i_readOption, EventRecords* io_records)
{
    openJsonFile = std::make_unique<JsonFile>(evDataFileFullPathStr, IN_FDIR, false);
    isEventFileOpen = true;
    areEventArraysLoaded = false;
    // A fresh read of the file decides anew; records handed over by an import join a calendar
    // that may have been loaded only in part, which must stay unsaved.
    if (io_records == nullptr) {
        isEventFileLoadIncomplete = false;
        loadCountMismatch = false;
        ++calendarFileOpenCount;
    }
    numNormEvts = 0;
    numSerEvts = 0;

    EventRecords records;
    if (io_records != nullptr) {
        records = std::move(*io_records);
        io_records->clear();
        for (const Event& record : records) {
            numNormEvts += record.evType == NORMAL_ETYPE ? 1 : 0;
            numSerEvts += record.evType == SERIAL_ETYPE ? 1 : 0;
        }
    } else {
        if (openJsonFile->hasOpenFailed && !isMissingFile(openJsonFile->openError)) {
            showUnreadableFile(evDataFileFullPathStr, openJsonFile->openError);
            isEventFileLoadIncomplete = true;
            return EventLoadResult::unreadable;
        }
        // What the open read, not the file at the path now: a file another copy puts in place
        // meanwhile is not taken for it.
        noteCalendarFileRead(evDataFileFullPathStr, openJsonFile->readIdentity, openJsonFile->digestOfReadBytes());
        const std::int64_t startMs = platform::clock().monotonicMs();
        std::optional<EventRecords> read;
        try {
            const ScopedFlag wholeTexts(keepOverlongEventTexts);
            read = openJsonFile->readAndCountAllEventLines(numNormEvts, numSerEvts, i_readOption);
        } catch (const CalendarFileDamage& damage) {
            return refuseDamagedFile(damage, openJsonFile->getNumRawLines());
        } catch (const TooManyLinesError& error) {
            return endOnTooManyLines(error);
        } catch (const DataFileError& error) {
            return endOnDataFileError(error);
        } catch (const UsrError& error) {
            return reportLoadError(error);
        }
        evtFileReadTimeMs = static_cast<int>(platform::clock().monotonicMs() - startMs);
        if (!read) {
            forgetFailedRead();
            return EventLoadResult::conversionDeclined;
        }
        records = std::move(*read);
        if (fileNumEvents >= 0 && fileNumEvents != static_cast<int>(records.size()))
            return refuseDifferingStoredCount(static_cast<int>(records.size()));
    }

    // The load goes on with the records before one of an unknown kind; the file is never saved
    // over, which would lose the records after it.
    if (!distributeReadEvents(records))
        isEventFileLoadIncomplete = true;
    areEventArraysLoaded = true;
    if (CfgVars::actView == CfgVars::listViewNum)
        computeDisplayPeriod();
    expandSeriesOfDisplayPeriod();
    return EventLoadResult::loaded;
}

bool DocBase::distributeReadEvents(EventRecords& io_records)
{
    const std::size_t normCapacity = static_cast<std::size_t>(numNormEvts) + eventArrayGrowStep;
    serEvtArray.allocate(numSerEvts + eventArrayGrowStep);
    lastSerEvtIdx = -1;
    lastNormEvtIdx = -1;
    // The normal records move to the front of their own block, which becomes the normal array
    // with its spare records: a calendar is read into memory once, not copied. The records before
    // the first one of an unknown kind are placed.
    io_records.reserve(normCapacity);
    const auto numRead = static_cast<int>(io_records.size());
    int numNormal = 0;
    int numSerial = 0;
    int readOrder = 0;
    for (; readOrder < numRead; ++readOrder) {
        Event& source = io_records[static_cast<std::size_t>(readOrder)];
        if (source.evType != NORMAL_ETYPE && source.evType != SERIAL_ETYPE)
            break;
        if (readOrder + placingLookAhead < numRead)
            prefetchEventRecord(io_records[static_cast<std::size_t>(readOrder + placingLookAhead)]);
        const bool isNormal = source.evType == NORMAL_ETYPE;
        Event& placed = isNormal ? io_records[static_cast<std::size_t>(numNormal)] : serEvtArray[numSerial];
        placeRecord(source, placed);
        if (isNormal) {
            placed.index = numNormal++;
            placed.mainType = APP_MTYPE;
            placed.serAppType = NO_SER_APP;
        } else {
            placed.index = numSerial++;
            if (placed.mainType == BIRTH_MTYPE)
                placed.makeBirthdaySeries();
            else if (placed.mainType == APP_MTYPE)
                placed.serAppType = SER_APP_DEF;
        }
        placed.readOrder = readOrder;
        if (!placed.note.empty() && numEvtsWithNote < maxCountedNotes)
            ++numEvtsWithNote;
    }
    const int numPlaced = readOrder;
    io_records.resize(static_cast<std::size_t>(numNormal));
    io_records.resize(normCapacity);
    normEvtArray = EventArray(std::move(io_records));
    lastNormEvtIdx = numNormal - 1;
    lastSerEvtIdx = numSerial - 1;
    numNormEvts = numNormal;
    numSerEvts = numSerial;
    if (numPlaced < numRead) {
        showInvalidEventType();
        return false;
    }
    return true;
}

bool DocBase::findInvalidEvents(int& o_count, std::string& o_report, int i_maxReportLines)
{
    o_count = 0;
    o_report.clear();
    const StoreBusyScope busy;
    dropInvalidEvents(normEvtArray, lastNormEvtIdx, o_count, o_report, i_maxReportLines);
    numNormEvts = lastNormEvtIdx + 1;
    dropInvalidEvents(serEvtArray, lastSerEvtIdx, o_count, o_report, i_maxReportLines);
    numSerEvts = lastSerEvtIdx + 1;
    return o_count == 0;
}

void DocBase::removeInvalidEvents(int i_count, int i_numReported, const std::string& i_report)
{
    std::string backupPath;
    const bool isBackedUp =
        copyDataFileToBackupFolder(backupPath, "-before-deletion-of-invalid-events") == BackupResult::done;
    const bool isOne = i_count == 1;
    const std::string count = intToStr(i_count);
    const std::string events = isOne ? "Event" : "Events";
    std::string text = "In Ihrer Kalenderdatei:\n\"" + evDataFileFullPathStr + "\"\n" + (isOne ? "wurde " : "wurden ") +
                       count + " " + events;
    text += " mit ungültigem Datum und/oder ungültiger Uhrzeit gefunden!\n\n"_w1252;
    if (i_numReported == i_count) {
        text += "Die ungültigen Events waren:\n"_w1252;
    } else {
        text += "Die ersten " + intToStr(i_numReported);
        text += " ungültigen Events davon waren:\n"_w1252;
    }
    text += i_report + "\n";
    if (isBackedUp) {
        text += "Die " + count + " fehlerhaften Events wurden aus der Kalenderdatei entfernt.\n\n";
        text += "Die ursprüngliche Kalenderdatei wurde gesichert im Verzeichnis:\n\""_w1252;
        text += getDirPart(backupPath) + "\"\n\nunter dem Dateinamen:\n\"" + getFileNamePart(backupPath) + "\"\n\n";
    } else {
        // Without a copy of the file the records would be gone for good with the next save.
        isEventFileLoadIncomplete = true;
        text += "Die ursprüngliche Kalenderdatei konnte NICHT gesichert werden. Damit keine Daten verloren gehen, "
                "werden Änderungen in dieser Sitzung NICHT in die Kalenderdatei gespeichert.\n\n"_w1252;
    }
    std::string title = events;
    title += " mit ungültigem Datum in Kalenderdatei"_w1252;
    showMsgBoxDialog(title, text, 800, 560, false, true, NORMAL_MBKIND);
}

void DocBase::checkLoadedEvents(bool i_withTime, int& o_numInvalid)
{
    std::string report;
    const int numSeriesLoaded = lastSerEvtIdx + 1;
    const bool isAllValid = findInvalidEvents(o_numInvalid, report, 5);
    if (!isAllValid)
        removeInvalidEvents(o_numInvalid, std::min(o_numInvalid, 5), report);
    bool isChanged = !isAllValid;
    if (!isEventArraySorted(normEvtArray, lastNormEvtIdx + 1, i_withTime)) {
        sortEventArray(normEvtArray, lastNormEvtIdx + 1, i_withTime);
        isChanged = true;
    }
    bool areSeriesMoved = lastSerEvtIdx + 1 != numSeriesLoaded;
    if (!isEventArraySorted(serEvtArray, lastSerEvtIdx + 1, i_withTime)) {
        sortEventArray(serEvtArray, lastSerEvtIdx + 1, i_withTime);
        isChanged = true;
        areSeriesMoved = true;
    }
    // The load's occurrences name their definitions by address: a definition moved since would
    // lend its age, dialog, reminders and edits to another series' row, so they are made anew.
    if (areSeriesMoved)
        expandSeriesOfDisplayPeriod();
    if (isChanged)
        markEventDataModified();
    // A calendar taken only in part stays open to be looked at; what is typed into it is never
    // saved, so the read-only mode says so in the title and in the entry dialog.
    if (isEventFileLoadIncomplete && areEventArraysLoaded && !isReadOnlyDataMode)
        enterReadOnlyDataMode(ReadOnlyReason::loadedInPart);
}
