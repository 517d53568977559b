#include "fileformats/EmptyCalendarFile.h"

#include "event/Event.h"
#include "fileformats/JsonFile.h"
#include "fileformats/ReplacedCalendarCopy.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "messages/KeptOpenNote.h"
#include "messages/ReplacedCalendarNotices.h"
#include "settings/ProgNameTexts.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarFileProbe.h"
#include "store/EventStoreState.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

constexpr int newFileFailedTextNum = 268;
constexpr std::string_view beforeNewCalendarSuffix = "-vor-Neuanlage";

// The box on an empty calendar that could not be written at i_path: nothing was replaced, and the
// calendar open meanwhile stays open.
void showEmptyCalendarNotWritten(const std::string& i_path)
{
    std::string text = std::string(theStringMgr().getStr(newFileFailedTextNum)) + "\n\n\"" + i_path + "\"";
    if (areEventArraysLoaded && !evDataFileFullPathStr.empty())
        text += "\n\n" + keptOpenNote(evDataFileFullPathStr);
    showPlainMsgBox(applicationNameStr, text);
}

// An empty calendar whose companion files could not follow (a drive that filled up between them)
// gives way to the file at i_path as it was, i_before (none: no file was there): the box says that
// nothing was made, and the calendar open meanwhile may be that file.
void putBack(const std::string& i_path, const std::optional<FileBytes>& i_before)
{
    std::error_code ignored;
    const std::optional<std::filesystem::path> file = fileToWriteBehindLink(toFsPath(i_path), ignored);
    if (!file)
        return;
    if (i_before)
        writeFileChecked(*file, i_before->view(), ignored);
    else
        std::filesystem::remove(*file, ignored);
}

}  // namespace

EmptyCalendarResult putEmptyCalendarFile(const std::string& i_path, ReplacedCalendar i_replaced,
                                         std::span<const Event> i_events)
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
    const bool wasThere = isRegularFile(i_path);
    const std::optional<FileBytes> before = wasThere ? readWholeFile(toFsPath(i_path)) : std::nullopt;
    // The companion files of the calendar it replaces would otherwise be taken for its own: the
    // load would renew them and the next start put the older last-state copy over it.
    const bool isWritten = writeCalendarDataFile(i_path, i_events);
    if (!isWritten || !writeCompanionFiles(i_path)) {
        // Only what was read is put back: a file that was there unread is not deleted.
        if (isWritten && wasThere == before.has_value())
            putBack(i_path, before);
        showEmptyCalendarNotWritten(i_path);
        return EmptyCalendarResult::notWritten;
    }
    if (!keptCopy.empty())
        showNewCalendarReplacedKept(i_path, keptCopy);
    return EmptyCalendarResult::written;
}
