#include "fileformats/EmptyCalendarFile.h"

#include "event/Event.h"
#include "fileformats/JsonFile.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "store/CalendarFileProbe.h"

namespace {

constexpr int newFileFailedTextNum = 268;

}  // namespace

EmptyCalendarResult putEmptyCalendarFile(const std::string& i_path)
{
    if (!keepLastStateOfMissingCalendar(i_path))
        return EmptyCalendarResult::lastStateNotKept;
    // The companion files of the calendar it replaces would otherwise be taken for its own: the
    // load would renew them and the next start put the older last-state copy over it.
    if (!writeCalendarDataFile(i_path, {}) || !writeCompanionFiles(i_path)) {
        showPlainMsgBox(applicationNameStr, theStringMgr().getStr(newFileFailedTextNum));
        return EmptyCalendarResult::notWritten;
    }
    return EmptyCalendarResult::written;
}
