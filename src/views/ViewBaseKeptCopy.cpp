// The road of a copy kept after another copy took the calendar over: its events into the calendar.
#include "fileformats/EventImportCommand.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/ImportMode.h"
#include "foundation/FileBehindLink.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "messages/KeptEventsTakenInNotice.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/ImportDecisionLog.h"
#include "store/KeptCopyRecord.h"
#include "store/UnsavedAfterTakeOver.h"
#include "views/BackupRestoreRoad.h"
#include "views/OpenChosenDataFile.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

std::vector<std::string> namesOf(const std::vector<Event>& i_events)
{
    std::vector<std::string> names;
    names.reserve(i_events.size());
    for (const Event& event : i_events)
        names.push_back(event.getReportLine());
    return names;
}

KeptEventsTakenIn namedDecisions(const ImportDecisionLog& i_log)
{
    return {namesOf(i_log.getAdded()), i_log.getNumReplaced(), namesOf(i_log.getNotTaken())};
}

// The calendar file the copy at i_keptPath goes into, found beside the calendar of these settings.
KeptCopyCalendar calendarOfKeptCopyForTakeIn(const std::string& i_keptPath)
{
    return calendarOfKeptCopy(i_keptPath, originalCalendarPath());
}

// The calendar open now when it is not i_calendar; empty otherwise.
std::string otherOpenCalendar(const std::string& i_calendar)
{
    const bool isOther = !evDataFileFullPathStr.empty() && !isSameFile(evDataFileFullPathStr, i_calendar);
    return isOther ? evDataFileFullPathStr : std::string();
}

// A copy whose calendar file is not here: opened as it is or left where it is, and named either way.
void answerKeptCopyWithoutItsCalendar(ViewBase& io_view, const std::string& i_keptPath,
                                      const KeptCopyCalendar& i_calendar)
{
    const int answer = askOpenKeptCopyWithoutItsCalendar(i_keptPath, i_calendar);
    if (answer == IDCANCEL_MBRESULT)
        return;
    noteKeptCopyNamed(i_keptPath);
    if (answer == IDNO_MBRESULT)
        openChosenDataFile(io_view, i_keptPath);
}

// The take-in saved into the calendar file at once: no box calls events taken in that only the
// window holds, and the copy stays unnamed until they are written.
bool isTakeInWritten()
{
    waitWhileEventSaveRuns();
    if (isEventDataModified && !isReadOnlyDataMode)
        currentDoc->saveEventFile();
    return !isEventDataModified && !isReadOnlyDataMode;
}

}  // namespace

void ViewBase::openKeptAfterTakeOver(const std::string& i_keptPath)
{
    // Restored, the copy would drop what the other copy saved: its events go in beside those.
    const KeptCopyCalendar calendar = calendarOfKeptCopyForTakeIn(i_keptPath);
    if (calendar.calendar.empty()) {
        answerKeptCopyWithoutItsCalendar(*this, i_keptPath, calendar);
        return;
    }
    switch (askHowToOpenKeptAfterTakeOver(i_keptPath, calendar, otherOpenCalendar(calendar.calendar))) {
    case IDYES_MBRESULT:
        if (takeKeptEventsIntoCalendar(i_keptPath, calendar.calendar))
            noteKeptCopyNamed(i_keptPath);
        break;
    case IDNO_MBRESULT:
        noteKeptCopyNamed(i_keptPath);
        openChosenDataFile(*this, i_keptPath);
        break;
    default: break;
    }
}

void ViewBase::offerKeptCopiesLeftUnnamed(const std::string& i_calendar)
{
    // Nothing could be taken in: they wait for a start or an open that can write.
    if (isReadOnlyDataMode || !areEventArraysLoaded)
        return;
    for (const std::string& kept : keptCopiesLeftUnnamed(getBackupFolderPath())) {
        const KeptCopyCalendar calendar = calendarOfKeptCopyForTakeIn(kept);
        if (!i_calendar.empty() && !isSameFile(calendar.calendar, i_calendar))
            continue;
        if (calendar.calendar.empty()) {
            answerKeptCopyWithoutItsCalendar(*this, kept, calendar);
            continue;
        }
        switch (askTakeInKeptCopyLeftUnnamed(kept, calendar, otherOpenCalendar(calendar.calendar))) {
        case IDYES_MBRESULT:
            if (takeKeptEventsIntoCalendar(kept, calendar.calendar))
                noteKeptCopyNamed(kept);
            break;
        // Declined, the copy stays on disk; it is asked about no more.
        case IDNO_MBRESULT: noteKeptCopyNamed(kept); break;
        default: break;
        }
    }
}

bool ViewBase::takeKeptEventsIntoCalendar(const std::string& i_keptPath, const std::string& i_calendar)
{
    if ((!isSameFile(i_calendar, evDataFileFullPathStr) || !areEventArraysLoaded) &&
        !openDataFileByPath(i_calendar))
        return false;
    // Synchronised by identity rather than added: the copy holds the calendar's events as this
    // window last had them, and adding would double each of them.
    importMode = SYNC_IMODE;
    const ImportDecisionLog log(differInCalendarFileEntry);
    if (runEventImportCommand(this, currentDoc, i_keptPath) == 2 || !log.wereAllDecided() || !isTakeInWritten())
        return false;
    showKeptEventsTakenIn(i_keptPath, evDataFileFullPathStr, namedDecisions(log));
    return true;
}
