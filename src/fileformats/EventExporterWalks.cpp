// The walks of the export: which records go into the file, in which order, through which slots
// of the writer.
#include "fileformats/EventExporter.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/ExportScanDates.h"
#include "event/SelEvtList.h"
#include "fileformats/EventFile.h"
#include "fileformats/EventHtml.h"
#include "fileformats/ExportState.h"
#include "fileformats/IcalFile.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "store/ExportTimeZones.h"
#include "store/HolidayScans.h"

#include <optional>

namespace {

// Sun times do not count here: they have no say in whether the walk over the display records asks
// for day rows.
bool withDayRows()
{
    return CfgVars::doShowHolidays || CfgVars::doShowSummerTimes;
}

// An occurrence on a day its month lacks (a 29 February birthday of a common year, shown on the
// calendar's extra row) goes to every file on the month's last day; o_moved holds that copy.
const Event& onExistingDays(const Event& i_record, std::optional<Event>& o_moved)
{
    const CDate start = withinItsMonth(i_record.startDate);
    const CDate end = withinItsMonth(i_record.endDate);
    if (start == i_record.startDate && end == i_record.endDate)
        return i_record;
    // The returned reference points into o_moved, so it holds until the next record that has to be
    // moved. The display record itself stays as it is.
    o_moved.emplace(i_record);
    o_moved->startDate = start;
    o_moved->endDate = end;
    return *o_moved;
}

// Writes the records with separators between the written ones and keeps the count and the date
// of the last written one.
class EntryWriter {
public:
    // i_firstDate serves as the last written date until an event is written, so with no event at
    // all finish hands the writer that date.
    EntryWriter(EventFile& io_writer, const CDate& i_firstDate) : writer(io_writer), lastWrittenDate(i_firstDate) {}

    void write(const Event& i_event)
    {
        // The separator goes out before the writer decides on the event, and it is not repeated
        // after a refused one. With A written, B refused and C written, the file gets A, one
        // separator, C.
        if (wasWritten)
            writer.writeExtraLine();
        wasWritten = writer.writeEvent(i_event);
        if (!wasWritten)
            return;
        ++count;
        lastWrittenDate = i_event.startDate;
    }

    // The empty line and the rest of the period after the last written date.
    int finish()
    {
        writer.writeEmptyLine();
        writer.writeDayBlock(lastWrittenDate);
        return count;
    }

private:
    EventFile& writer;
    CDate lastWrittenDate;
    bool wasWritten = false;
    int count = 0;
};

}  // namespace

bool EventExporter::isMarkedAndShown(const Event& i_event)
{
    return i_event.isSelected && i_event.isShownByFilters();
}

std::unique_ptr<EventFile> EventExporter::createWriter(const std::string& i_path, int i_walkMode, int i_type,
                                                       int i_seriesChoice, bool i_weekday, bool i_viewData) const
{
    // The factory gives null for a type that cannot be written; the walks then return false before
    // they touch any state.
    std::unique_ptr<EventFile> writer = writerFactory(i_path, i_type);
    if (writer != nullptr)
        writer->setFileOptions(i_walkMode, i_type, i_seriesChoice, i_weekday, i_viewData);
    return writer;
}

bool EventExporter::finishFile(EventFile& io_writer)
{
    // A day row still open has to be ended before the trailer, or the trailer would land inside
    // it.
    if (htmlDayRowOpen)
        io_writer.endDayBlock();
    io_writer.writeTrailer(numWritten);
    const bool isOnDisk = io_writer.closeFile();
    // Done whether or not the write succeeded, so no temporary marks on the series definitions
    // outlive the export.
    serEvtArray.clearTempMarks(serDefs.lastIdx);
    // A walk stopped at the step limit still gets its trailer and goes to disk, but it is reported
    // as failed.
    return isOnDisk && !isWalkCut;
}

bool EventExporter::writeFile(const std::string& i_path, int i_walkMode, int i_type, int i_seriesChoice,
                              bool i_weekday, bool i_viewData)
{
    const std::unique_ptr<EventFile> writer =
        createWriter(i_path, i_walkMode, i_type, i_seriesChoice, i_weekday, i_viewData);
    if (writer == nullptr)
        return false;
    if (i_type == ICAL_EXPTYPE)
        exportTimeZoneSource = 0;
    // The header gets the number of all stored records, known before the walk begins.
    writer->writeHeader(normEvents.count() + serDefs.count(), i_weekday);

    // Normal events and series definitions by start date, the normal event first on equal dates.
    int normIdx = 0;
    int serIdx = 0;
    int steps = 0;
    bool wasWritten = false;
    while (normIdx <= normEvents.lastIdx || serIdx <= serDefs.lastIdx) {
        // One step is one record: with a limit of 2 the third pass shows the box and stops, and
        // the two records before it stay in the file.
        if (++steps > walkStepLimit) {
            showPlainMsgBox(theStringMgr().getStr(programNameTextNum), stepLimitText);
            isWalkCut = true;
            break;
        }
        // Merges two arrays that must each be sorted by start date. Normal events on 3 and 5 May
        // and series on 3 and 4 May come out as normal 3, series 3, series 4, normal 5. Once one
        // array is used up, the rest of the other follows; the index tests come first so that at()
        // is not called past the end.
        const bool takeNormal = normIdx <= normEvents.lastIdx &&
                                (serIdx > serDefs.lastIdx ||
                                 normEvents.at(normIdx).startDate <= serDefs.at(serIdx).startDate);
        const Event& record = takeNormal ? normEvents.at(normIdx++) : serDefs.at(serIdx++);
        if (wasWritten)
            writer->writeExtraLine();
        wasWritten = writer->writeEvent(record);
    }
    numWritten = normIdx + serIdx;
    writer->writeEmptyLine();
    return finishFile(*writer);
}

bool EventExporter::writeEvents(const std::string& i_path, int i_walkMode, int i_type, int i_seriesChoice,
                                bool i_weekday, bool i_viewData)
{
    const std::unique_ptr<EventFile> writer =
        createWriter(i_path, i_walkMode, i_type, i_seriesChoice, i_weekday, i_viewData);
    if (writer == nullptr)
        return false;
    // The export period holds unless the mode replaces it: the display period for all shown
    // events, the dates of the first and last selected event for a selection. These dates go to
    // the writer and the view data; writeShownEventsSingly goes by exportPeriodStart and
    // exportPeriodEnd itself.
    CDate start = exportPeriodStart;
    CDate end = exportPeriodEnd;
    if (i_walkMode == ALL_SHOWN_EXPTRG) {
        start = displayPeriodStart;
        end = displayPeriodEnd;
    } else if (i_walkMode == SELECTED_EXPTRG) {
        // The period of the written dates: a selected 29 February of a common year ends February.
        start = selList != nullptr ? withinItsMonth(selList->getFirst().startDate) : nullDate;
        end = selList != nullptr ? withinItsMonth(selList->getLast().startDate) : nullDate;
    }
    // The header needs the count before the walk. Choice 1 counts among the display records, where
    // every occurrence of a series is a record of its own; otherwise a series counts by its
    // definition.
    const int count = i_seriesChoice == 1 ? dispEvtArray.countShownEvents(dispEvents.lastIdx, false, 0)
                                          : serEvtArray.countShownEvents(serDefs.lastIdx, false, 0) +
                                                normEvtArray.countShownEvents(normEvents.lastIdx, false, 0);
    resetHolidayScanCursor();
    writer->setPeriod(start, end);
    if (i_type == ICAL_EXPTYPE)
        exportTimeZoneSource = 1;
    writer->writeHeader(count, i_weekday);
    // Null for a writer that has no iCal context; such a file gets no view data entries. They are
    // written after the header, ahead of all events.
    const IcalExportContext* icalContext = icalExportContextOf(*writer);
    if (icalContext != nullptr && i_viewData)
        writeViewDataEvents(start, end, writer->getStream(), i_seriesChoice, *icalContext);
    // In search result list mode the stored events are walked even when single occurrences were
    // chosen.
    if (!isSearchResultListMode && i_seriesChoice == 1)
        writeShownEventsSingly(*writer);
    else
        writeStoredEvents(*writer);
    return finishFile(*writer);
}

void EventExporter::writeShownEventsSingly(EventFile& io_writer)
{
    const CDate& start = exportPeriodStart;
    const CDate& end = exportPeriodEnd;
    // The scan starts one day before the period: for a start of 1 May the cursor stands on 30
    // April. A null start leaves it as writeEvents reset it.
    if (!start.isNullDate()) {
        holidayScanCursor = start;
        holidayScanCursor.subDays(1);
    }
    EntryWriter entries(io_writer, displayPeriodStart);
    std::optional<Event> moved;
    for (int i = 0; i <= dispEvents.lastIdx; ++i) {
        const Event& shown = dispEvents.at(i);
        const Event& record = onExistingDays(shown, moved);
        // Both dates must lie before the start. For a period from 1 May, an event from 28 April to
        // 2 May stays in, one from 28 to 29 April is passed over.
        if (!start.isNullDate() && record.startDate < start && record.endDate < start)
            continue;
        // Comes before the end test and the mark test: unmarked records and the first one past the
        // end also move the day rows on, so the days between marked events are not lost.
        if (withDayRows())
            io_writer.beginDayBlock(record);
        // Stopping here relies on the display records being sorted by start date. A null end lets
        // the walk run through to the last record.
        if (!end.isNullDate() && end < record.startDate)
            break;
        if (isMarkedAndShown(shown))
            entries.write(record);
    }
    // The days after the last record up to the period's end.
    if (withDayRows()) {
        // A carrier for the date alone: a copy of the last display record, or an empty event when
        // there is none, set to the period's end.
        Event periodEnd = dispEvents.lastIdx >= 0 ? dispEvents.at(dispEvents.lastIdx) : Event();
        periodEnd.startDate = end;
        io_writer.beginDayBlock(periodEnd);
    }
    numWritten = entries.finish();
}

void EventExporter::writeStoredEvents(EventFile& io_writer)
{
    EntryWriter entries(io_writer, displayPeriodStart);
    // No merging by date as in writeFile: a series that starts before every normal event still
    // comes after them.
    for (const ArrayView* array : {&normEvents, &serDefs})
        for (int i = 0; i <= array->lastIdx; ++i)
            if (isMarkedAndShown(array->at(i)))
                entries.write(array->at(i));
    numWritten = entries.finish();
}
