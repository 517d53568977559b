/*
 * Keeps a small text file beside each kept copy, naming its calendar and, while the copy is
 * unnamed, the process responsible. noteKeptCopyNamed removes that process mark again.
 * keptCopiesLeftUnnamed searches a folder for copies whose mark is still there although its
 * process no longer runs here.
 */
#include "store/KeptCopyRecord.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileSystemNames.h"
#include "store/CalendarLockFile.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view recordSuffix = ".record";

std::string recordPathOf(const std::string& i_keptPath)
{
    return i_keptPath + std::string(recordSuffix);
}

}  // namespace

bool writeKeptCopyRecord(const std::string& i_keptPath, const KeptCopyRecord& i_record)
{
    // Line one is the calendar path, line two the process mark, left out when there is none.
    std::string text = i_record.calendarPath + "\n";
    if (i_record.unnamedBy)
        text += platform::formatProcessMark(*i_record.unnamedBy) + "\n";
    return writeFileAtomically(toFsPath(recordPathOf(i_keptPath)), text);
}

std::optional<KeptCopyRecord> readKeptCopyRecord(const std::string& i_keptPath)
{
    std::error_code error;
    const std::optional<FileBytes> bytes = readWholeFile(toFsPath(recordPathOf(i_keptPath)), error);
    if (!bytes)
        return std::nullopt;
    const std::string_view text = bytes->view();
    const std::size_t firstEnd = text.find('\n');
    // A record needs a non-empty first line closed by a line break; anything else counts as no
    // record.
    if (firstEnd == std::string_view::npos || firstEnd == 0)
        return std::nullopt;
    KeptCopyRecord record{std::string(text.substr(0, firstEnd)), std::nullopt};
    const std::string_view rest = text.substr(firstEnd + 1);
    platform::ProcessMark mark;
    // A second line that does not parse leaves unnamedBy empty, so such a copy is not reported as
    // unnamed.
    if (!rest.empty() && platform::parseProcessMark(rest.substr(0, rest.find('\n')), mark))
        record.unnamedBy = mark;
    return record;
}

void noteKeptCopyNamed(const std::string& i_keptPath)
{
    std::optional<KeptCopyRecord> record = readKeptCopyRecord(i_keptPath);
    // Without a mark there is nothing to take out, and the file is not written again.
    if (!record || !record->unnamedBy)
        return;
    record->unnamedBy.reset();
    writeKeptCopyRecord(i_keptPath, *record);
}

std::vector<std::string> keptCopiesLeftUnnamed(const std::string& i_folder)
{
    std::vector<std::string> copies;
    std::error_code error;
    // An error, such as a folder that does not exist, ends the walk; the copies found until then
    // are still returned.
    for (std::filesystem::directory_iterator entry(toFsPath(i_folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = fromFsPath(entry->path());
        if (!path.ends_with(recordSuffix))
            continue;
        // Cutting the suffix gives the copy's own path: "a.bak.record" belongs to "a.bak".
        const std::string kept = path.substr(0, path.size() - recordSuffix.size());
        const std::optional<KeptCopyRecord> record = readKeptCopyRecord(kept);
        std::error_code ignored;
        // A copy whose process still runs may yet be named by it, and a record whose copy is gone
        // has nothing to offer.
        if (record && record->unnamedBy && !isRunningOnThisComputer(*record->unnamedBy) &&
            std::filesystem::is_regular_file(toFsPath(kept), ignored))
            copies.push_back(kept);
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(copies.begin(), copies.end());
    return copies;
}
