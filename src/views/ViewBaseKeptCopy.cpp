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
#include "store/EventStoreState.h"
#include "store/ImportDecisionLog.h"
#include "store/KeptCopyRecord.h"
#include "store/UnsavedAfterTakeOver.h"
#include "views/BackupRestoreRoad.h"
#include "views/OpenChosenDataFile.h"
#include "views/ViewBase.h"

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

// The calendar the copy at i_keptPath was kept of; a copy that does not tell goes into the calendar
// of these settings, as before such copies told.
std::string calendarOfKeptCopyForTakeIn(const std::string& i_keptPath)
{
    const std::string original = originalCalendarPath();
    const std::string calendar = calendarOfKeptCopy(i_keptPath, getDirPart(original));
    return calendar.empty() ? original : calendar;
}

// The calendar open now when it is not i_calendar; empty otherwise.
std::string otherOpenCalendar(const std::string& i_calendar)
{
    const bool isOther = !evDataFileFullPathStr.empty() && !isSameFile(evDataFileFullPathStr, i_calendar);
    return isOther ? evDataFileFullPathStr : std::string();
}

}  // namespace

void ViewBase::openKeptAfterTakeOver(const std::string& i_keptPath)
{
    // Restored, the copy would drop what the other copy saved: its events go in beside those.
    const std::string calendar = calendarOfKeptCopyForTakeIn(i_keptPath);
    switch (askHowToOpenKeptAfterTakeOver(i_keptPath, calendar, otherOpenCalendar(calendar))) {
    case IDYES_MBRESULT:
        if (takeKeptEventsIntoCalendar(i_keptPath, calendar))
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
        const std::string calendar = calendarOfKeptCopyForTakeIn(kept);
        if (!i_calendar.empty() && !isSameFile(calendar, i_calendar))
            continue;
        switch (askTakeInKeptCopyLeftUnnamed(kept, calendar, otherOpenCalendar(calendar))) {
        case IDYES_MBRESULT:
            if (takeKeptEventsIntoCalendar(kept, calendar))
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
    if (runEventImportCommand(this, currentDoc, i_keptPath) == 2 || !log.wereAllDecided())
        return false;
    showKeptEventsTakenIn(i_keptPath, evDataFileFullPathStr, namedDecisions(log));
    return true;
}
