// The road of a copy kept after another copy took the calendar over: its events into the calendar.
#include "fileformats/EventImportCommand.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/ImportMode.h"
#include "foundation/MessageBoxes.h"
#include "messages/KeptEventsTakenInNotice.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"
#include "store/ImportDecisionLog.h"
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

}  // namespace

void ViewBase::openKeptAfterTakeOver(const std::string& i_keptPath)
{
    // Restored, the copy would drop what the other copy saved: its events go in beside those.
    switch (askHowToOpenKeptAfterTakeOver(i_keptPath, originalCalendarPath())) {
    case IDYES_MBRESULT: takeKeptEventsIntoCalendar(i_keptPath); break;
    case IDNO_MBRESULT: openChosenDataFile(*this, i_keptPath); break;
    default: break;
    }
}

void ViewBase::takeKeptEventsIntoCalendar(const std::string& i_keptPath)
{
    const std::string calendar = originalCalendarPath();
    if ((calendar != evDataFileFullPathStr || !areEventArraysLoaded) && !openDataFileByPath(calendar))
        return;
    // Synchronised by identity rather than added: the copy holds the calendar's events as this
    // window last had them, and adding would double each of them.
    importMode = SYNC_IMODE;
    const ImportDecisionLog log(differInCalendarFileEntry);
    if (runEventImportCommand(this, currentDoc, i_keptPath) != 2 && log.wereAllDecided())
        showKeptEventsTakenIn(i_keptPath, evDataFileFullPathStr, namedDecisions(log));
}
