#pragma once

#include <cstddef>
#include <string>

// The notices an import or an export collects for its report: each kind keeps the full text for
// the protocol file and the text for the report box, which lists at most importNoticeListLimit
// notices. The import and the export raise the counts, clear the texts and show them.
enum class ImportNoticeKind {
    leadTimeConverted,   // reminder lead times of the iCal import converted
    firstReminderOnly,   // only the first reminder of an imported event was taken
    emailReminder,       // an e-mail reminder became a normal reminder
    absoluteReminder,    // an absolute reminder time became the default lead time
    exportNotice,        // notices of an export
    recurrenceIncomplete,  // recurrence rules of an imported event not wholly taken
    eventLeftOut,          // an iCal event the import does not take: no start, or one it cannot hold
    outsideStoredLimits,   // an iCal event beyond what the calendar file holds, cut back
    fieldDropped,          // an iCal event taken without a property that cannot be read
    charactersReplaced,    // imported iCal events whose UIDs hold characters numbered after a "?"
};
inline constexpr std::size_t importNoticeKindCount = 10;

struct ImportNoticeList {
    std::string protocolText;
    std::string dialogText;
    int count = 0;
};

ImportNoticeList& getImportNotices(ImportNoticeKind i_kind);
// Empties the texts and the counts of every kind.
void clearImportNotices();

// How many notices of the kind the report box lists: the list limit, or ten of the one-line
// notices on events left out.
int importNoticeDialogLimit(ImportNoticeKind i_kind);
// Adds a notice of an import kind: always to the protocol text, to the dialog text while the
// kind's count is not above its dialog limit.
void appendImportNotice(ImportNoticeKind i_kind, const std::string& i_notice);
// Adds a notice of the export with its extra line; once the count passes the list limit, the
// dialog text says once that the rest is listed in the protocol file only.
void appendExportNotice(const std::string& i_notice, const std::string& i_extraLine);

// The line that says that further events are listed only in the protocol file.
std::string makeMoreEventsInProtocolNotice();
// The folder of the import and export protocol files: "ImportExportProtocols" beside the
// settings file.
std::string getImExportProtocolDir();
