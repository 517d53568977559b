/*
 * Flags, per day of the year, which days the multi-day records of the display array cover. A call
 * clears the table first, so it has to be repeated once the display array changes.
 */
#include "store/ViewQueryState.h"

#include "event/Event.h"
#include "store/EventStoreState.h"

#include <algorithm>

std::array<unsigned char, numMultiDayMarks> multiDayMarks{};
int firstDrawnDispIdx = 0;
// Below the first index, so the range starts out empty.
int lastDrawnDispIdx = -1;

void markMultiDayEventDays()
{
    multiDayMarks.fill(0);
    for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
        const Event& record = dispEvtArray[i];
        if (record.endDate == record.startDate)
            continue;
        const Event* def = record.serDef != &record ? record.serDef : nullptr;
        int span = 0;
        if (def == nullptr)
            span = record.startDate.getDayDiffToDate(record.endDate);
        else if (def->endDate != def->startDate)
            span = def->startDate.getDayDiffToDate(def->endDate);
        // Marked from the clipped start for the whole span; nothing reads the marks to need more.
        const int first = record.startDate.getDayOfYear();
        // A start on day 364 with a span of 4 marks 364, 365 and 366.
        for (int day = std::max(first, 1); day <= std::min(first + span, 366); ++day)
            multiDayMarks[static_cast<std::size_t>(day)] = 1;
    }
}
