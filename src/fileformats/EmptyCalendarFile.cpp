#include "fileformats/EmptyCalendarFile.h"

#include "event/Event.h"
#include "fileformats/JsonFile.h"
#include "fileformats/ReplacedCalendarCopy.h"
#include "foundation/FileChecks.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "messages/ReplacedCalendarNotices.h"
#include "settings/ProgNameTexts.h"
#include "store/CalendarFileProbe.h"

#include <string_view>

namespace {

constexpr int newFileFailedTextNum = 268;
constexpr std::string_view beforeNewCalendarSuffix = "-vor-Neuanlage";

}  // namespace

EmptyCalendarResult putEmptyCalendarFile(const std::string& i_path, ReplacedCalendar i_replaced)
{
    if (!keepLastStateOfMissingCalendar(i_path))
        return EmptyCalendarResult::lastStateNotKept;
    // Kept although the user agreed to overwrite it: no other copy holds its last state.
    std::string keptCopy;
    if (i_replaced == ReplacedCalendar::keepCopy && isRegularFile(i_path)) {
        keptCopy =
            keepCopyOfCalendarBeforeReplace(i_path, beforeNewCalendarSuffix, "Neue Kalenderdatei nicht angelegt");
        if (keptCopy.empty())
            return EmptyCalendarResult::notWritten;
    }
    // The companion files of the calendar it replaces would otherwise be taken for its own: the
    // load would renew them and the next start put the older last-state copy over it.
    if (!writeCalendarDataFile(i_path, {}) || !writeCompanionFiles(i_path)) {
        showPlainMsgBox(applicationNameStr, theStringMgr().getStr(newFileFailedTextNum));
        return EmptyCalendarResult::notWritten;
    }
    if (!keptCopy.empty())
        showNewCalendarReplacedKept(i_path, keptCopy);
    return EmptyCalendarResult::written;
}
