#pragma once

#include "datetime/CDate.h"
#include "store/EventArray.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

class DocBase;
class EventFile;
struct IcalExportContext;
class SelEvtList;

// One export from start to end: which events it takes, the period it asks for, the question on
// hidden events, the export file dialog, the writer of the chosen type, the walks that feed it,
// and the report. Built on the stack by the view's export commands for one run; while it exists
// isExportRunning is set. GUI thread.
class EventExporter {
public:
    EventExporter();
    ~EventExporter();
    EventExporter(const EventExporter&) = delete;
    EventExporter& operator=(const EventExporter&) = delete;

    // One export of the kind i_trigger (ExportTriggerType); the result means nothing to callers.
    int run(DocBase* i_doc, SelEvtList* i_selList, int i_trigger);
    // Takes the document, the selection list and the store's arrays as they stand; run does it
    // first.
    void takeSources(DocBase* i_doc, SelEvtList* i_selList);

    // The start date of the first (last) record of the display array that is selected and shown
    // by the filters; the null date when there is none.
    void findFirstShownEventDate(CDate& o_date) const;
    void findLastShownEventDate(CDate& o_date) const;
    // Draws the shown view as text into the file at i_path; true when the file is on disk. A file
    // that cannot be written is named in a box of its own, and the export says no more.
    bool renderViewToFile(const std::string& i_path);

    // --- the walks (EventExporterWalks.cpp) --------------------------------------------------------
    // Each creates the writer of i_type on i_path, writes header, body and trailer and puts the
    // file on disk; false when the file could not be written. i_walkMode is the trigger.
    // All stored events (walk mode 1), normal events and series definitions by start date.
    bool writeFile(const std::string& i_path, int i_walkMode, int i_type, int i_seriesChoice, bool i_weekday,
                   bool i_viewData);
    // The marked, shown events (walk modes 0, 2 and 3).
    bool writeEvents(const std::string& i_path, int i_walkMode, int i_type, int i_seriesChoice, bool i_weekday,
                     bool i_viewData);
    // The marked display records in order, series occurrences as single events.
    void writeShownEventsSingly(EventFile& io_writer);
    // The marked normal events, then the marked series definitions.
    void writeStoredEvents(EventFile& io_writer);
    // The iCal entries of what the view shows besides the events, day by day from i_start to
    // i_end: holidays, clock changes and sun times as the settings ask for them
    // (EventExporterViewData.cpp).
    void writeViewDataEvents(const CDate& i_start, const CDate& i_end, std::ostream& o_out, int i_seriesChoice,
                             const IcalExportContext& i_context) const;

    // The number of events the last walk wrote.
    int getNumWritten() const { return numWritten; }
    // The last walk stopped at the step limit: its file holds only what was written before.
    bool wasWalkCut() const { return isWalkCut; }
    // The steps a walk may take; beyond them it stops with stepLimitText.
    int walkStepLimit = 2000000;
    // Makes the writer of a file type (createExportFile).
    std::function<std::unique_ptr<EventFile>(const std::string& i_path, int i_type)> writerFactory;

private:
    // One of the store's arrays with its last index as the export took them when it started.
    struct ArrayView {
        EventArray* array = nullptr;
        int lastIdx = -1;
        int count() const { return lastIdx + 1; }
        Event& at(int i_idx) const { return (*array)[i_idx]; }
    };

    // Selected and shown by the filters: what the walks of modes 0, 2 and 3 write.
    static bool isMarkedAndShown(const Event& i_event);
    // Sets exportPeriodStart/End by the trigger; false when the user cancelled the period.
    bool setPeriodForTrigger(int i_trigger, bool& o_periodInView);
    // Asks about the details of hidden events when they take part; false when the user cancelled.
    bool askHiddenDetailsIfNeeded(int i_trigger, bool i_periodInView) const;
    bool hasHiddenStoredEvent() const;
    static bool hasHiddenEvent(const ArrayView& i_view);
    // Writes the file the way the export kind asks; true when it is on disk.
    bool writeByTrigger(int i_trigger, int i_type, int i_seriesChoice, bool i_weekday, bool i_viewData);
    // Marks the display records of the period (or their series definitions).
    void markPeriodRecords(int i_seriesChoice) const;
    // The count the info box names.
    int countExportedEvents(int i_trigger) const;
    // The writer of i_type on i_path with the five file options set; null when none was made.
    std::unique_ptr<EventFile> createWriter(const std::string& i_path, int i_walkMode, int i_type,
                                            int i_seriesChoice, bool i_weekday, bool i_viewData) const;
    // Writes the trailer with the written count and puts the file on disk; true when it is there.
    bool finishFile(EventFile& io_writer);

    ArrayView normEvents;
    ArrayView serDefs;
    ArrayView dispEvents;
    DocBase* doc = nullptr;
    SelEvtList* selList = nullptr;
    int numWritten = 0;
    bool isWalkCut = false;
    // The export's failure has been told in a box of its own.
    bool isFailureTold = false;
    std::string stepLimitText;
};

// The writer of an export: a new file of type i_type (EventExportType_t) at i_path, opened for
// writing; null for a type this program cannot write.
std::unique_ptr<EventFile> createExportFile(const std::string& i_path, int i_type);

// The period dialog of an export: 1 accepted (o_start, o_end set, cut to the display period),
// 2 cancelled, 4 the dialog is to be shown again.
int askExportPeriod(CDate& o_start, CDate& o_end);
