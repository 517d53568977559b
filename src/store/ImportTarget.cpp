/*
 * Tests the two states that bar an import, read-only mode first, and shows just the notice of the
 * first that holds.
 */
#include "store/ImportTarget.h"

#include "messages/ImportCalendarRefusals.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/EventStoreState.h"

bool mayCalendarTakeImport()
{
    if (isReadOnlyDataMode) {
        showReadOnlyModeNoticeBox();
        return false;
    }
    if (isEventFileLoadIncomplete) {
        showCalendarReadInPartImportNotice();
        return false;
    }
    return true;
}
