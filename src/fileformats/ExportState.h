#pragma once

#include <string>
#include <string_view>

// Where the view writes its rows while it draws itself into an export's text file. The export
// owns it and turns the texts into the file's form.
class ViewTextSink {
public:
    virtual ~ViewTextSink() = default;
    virtual void write(std::string_view i_text) = 0;
    virtual void endLine() = 0;
};

// Which events an export takes.
enum ExportTriggerType {
    ALL_SHOWN_EXPTRG = 0,        // the events of the current view, with the view data
    ALL_EVTS_EXPTRG = 1,         // every stored event, hidden ones too, without view data
    SELECTED_EXPTRG = 2,         // the selected events
    SHOWN_IN_PERIOD_EXPTRG = 3,  // the shown events of a period the user chooses
};

// The file types of an export.
enum EventExportType_t {
    QZV_EXPTYPE = 0,   // calendar data file
    CSV_EXPTYPE = 1,
    TXT_EXPTYPE = 2,
    ICAL_EXPTYPE = 3,
    HTML_EXPTYPE = 4,
};

// The state of the running export, GUI thread. Its period is exportPeriodStart/End
// (datetime/ExportScanDates.h), whether hidden events keep their texts doWriteHiddenEventsInFull
// and the records the iCal time zones come from exportTimeZoneSource (both of the store).

// An export runs (an EventExporter exists): the calendar marks the dates of events that reach
// outside the export period.
extern bool isExportRunning;
// The ExportTriggerType of the running export.
extern int g_exportTriggerType;
// The export dialog's weekday box, for the writers.
extern bool exportWeekdayFlag;
// Sunrise and sunset entries go into an iCal export.
extern bool exportSunTimes;
// The working copy of the export file's path.
extern std::string workExportFileName;
// The export file dialog exists.
extern bool exportFileDialogOpen;
// The export file dialog's reminders box is off: while the dialog is open the writers leave
// reminders out. Not kept in the settings; off at every start.
extern bool doNotExportReminders;
// The view draws itself into viewTextSink; the calendar writes its rows there as it draws them.
extern bool isRenderingViewToFile;
// The sink given by the export while isRenderingViewToFile is set; null otherwise.
extern ViewTextSink* viewTextSink;
// The dates of the calendar text file carry their weekday part.
extern bool textFileWithWeekday;
// Writes to viewTextSink while the view renders into a file; nothing otherwise.
void writeToViewTextFile(std::string_view i_text);
void endViewTextFileLine();
bool isWritingViewTextFile();
