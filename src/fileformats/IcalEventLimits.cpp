/*
 * Applies the stored limits to one imported event and reports the outcome: a refusal is noted and
 * returns false, while cut values are noted and the event is kept.
 */
#include "fileformats/IcalEventLimits.h"

#include "event/Event.h"
#include "event/StoredEventLimits.h"
#include "fileformats/IcalImportNotices.h"

bool keepIcalEventWithinStoredLimits(Event& io_event, int i_lineNumber)
{
    const StoredLimitsOutcome outcome = holdToStoredLimits(io_event);
    if (outcome.isRefused()) {
        noteIcalEventLeftOut(i_lineNumber, io_event.text, outcome.refusal);
        return false;
    }
    if (!outcome.clamps.empty()) {
        std::string list;
        // Clamps a and b become "a, b", so one event gives one notice.
        for (const std::string& clamp : outcome.clamps)
            list += (list.empty() ? "" : ", ") + clamp;
        addIcalImportNotice(ImportNoticeKind::outsideStoredLimits, icalLineNoticeHead(i_lineNumber, io_event.text) + list);
    }
    return true;
}
