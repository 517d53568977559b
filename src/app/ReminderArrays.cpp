#include "app/ReminderArrays.h"

#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <cstdint>

namespace {

// What the arrays were last built from.
struct BuildStamp {
    const DocBase* doc = nullptr;
    std::uint64_t changeCount = 0;
    CDate today{nullDate};
};

BuildStamp lastBuild;

BuildStamp currentStamp(const DocBase& i_doc, const CDate& i_today)
{
    return {&i_doc, isEventDataModified.getChangeCount(), i_today};
}

bool isSameStamp(const BuildStamp& i_a, const BuildStamp& i_b)
{
    return i_a.doc == i_b.doc && i_a.changeCount == i_b.changeCount && i_a.today == i_b.today;
}

}  // namespace

CDate reminderWindowStart(const CDate& i_today)
{
    return CDate(1, 1, i_today.getYear() - 1);
}

CDate reminderWindowEnd(const CDate& i_today)
{
    return CDate(31, 12, i_today.getYear() + 1);
}

bool rebuildReminderArrays(DocBase& io_doc, const CDate& i_today)
{
    const CDate start = reminderWindowStart(i_today);
    const CDate end = reminderWindowEnd(i_today);
    // The last build's records go first, so that the window is never held twice.
    isRemindEvtArrayBuilt = false;
    remindEvtArray.release();
    lastRemindEvtIdx = -1;
    io_doc.expandSeries(start.getDay(), start.getMonth(), start.getYear(), end.getDay(), end.getMonth(),
                        end.getYear(), 1);
    io_doc.buildDisplayEventArray(start, end, 1);
    lastBuild = currentStamp(io_doc, i_today);
    return isRemindEvtArrayBuilt;
}

bool refreshReminderArrays(DocBase& io_doc, const CDate& i_today)
{
    // A reset of the document releases the arrays, a new calendar file frees them.
    if (isRemindEvtArrayBuilt && remindEvtArray.exists() && isSameStamp(lastBuild, currentStamp(io_doc, i_today)))
        return true;
    return rebuildReminderArrays(io_doc, i_today);
}
