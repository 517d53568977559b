/*
 * Tells the user how an export ended: failed, done, or done with reminder lead times in changed
 * units. The texts are put together from numbered program texts and shown in message boxes. The
 * report on reminder units draws on the shared notice list for exports, which has to be filled
 * before the call and is empty after it.
 */
#include "fileformats/ExportReports.h"

#include "fileformats/EventFile.h"
#include "fileformats/ImExportProtocol.h"
#include "fileformats/ImportNotices.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"

namespace {

constexpr int exportedTextNum = 151;
constexpr int oneReminderEventTextNum = 152;
constexpr int reminderEventsTextNum = 153;
constexpr int unitAdjustedTextNum = 154;
constexpr int eventsTextNum = 156;
constexpr int withHolidaysTextNum = 157;
constexpr int intoFileTextNum = 162;
constexpr int exportDoneTitleTextNum = 164;
constexpr int exportFailedTitleTextNum = 779;
constexpr int exportFailedTextNum = 780;
constexpr int exportFailedCausesTextNum = 781;

constexpr std::string_view reminderUnitTitle =
    "Die Zeiteinheit der Erinnerungsvorlaufzeit musste beim Export angepasst werden";

// The report's text for the collector's count and dialog list, ending with i_notice.
std::string buildReminderUnitReportText(int i_count, const std::string& i_dialogList, const std::string& i_notice)
{
    const StringMgr& texts = theStringMgr();
    // A count of 1 takes the singular text, any other count the plural one. The list of events
    // comes next, and i_notice closes the text.
    return "Insgesamt " + std::to_string(i_count) +
           texts.getStr(i_count == 1 ? oneReminderEventTextNum : reminderEventsTextNum) +
           texts.getStr(unitAdjustedTextNum) + "\nEs handelt sich dabei um die folgenden exportierten Events:\n\n" +
           i_dialogList + i_notice;
}

}  // namespace

void showExportFailure(const std::string& i_path)
{
    const StringMgr& texts = theStringMgr();
    showMsgBoxDialog(texts.getStr(exportFailedTitleTextNum),
                     texts.getStr(exportFailedTextNum) + i_path + "\n\n" + texts.getStr(exportFailedCausesTextNum),
                     720, 480, false, false, NORMAL_MBKIND);
}

void showExportDone(int i_count, bool i_withHolidays, const std::string& i_path)
{
    const StringMgr& texts = theStringMgr();
    // The parts form one running sentence around the count, so their order matters: the holiday
    // text must come before the words that lead to the path.
    std::string text = "\n" + std::string(texts.getStr(exportedTextNum)) + " " + std::to_string(i_count) + " " +
                       texts.getStr(eventsTextNum);
    if (i_withHolidays)
        text += texts.getStr(withHolidaysTextNum);
    text += texts.getStr(intoFileTextNum) + i_path + "\n";
    showMsgBoxDialog(texts.getStr(exportDoneTitleTextNum), text, 600, 420, false, false, NORMAL_MBKIND);
}

void reportReminderUnitChanges(const std::string& i_exportPath)
{
    // A reference, not a copy: the reset at the end has to empty the shared list itself.
    ImportNoticeList& collector = getImportNotices(ImportNoticeKind::exportNotice);
    if (collector.count > 0) {
        // The notice is built once and used twice, as the end of the dialog text and as an
        // argument of its own for the report with the protocol file.
        const std::string notice = buildProtocolListNotice(collector.count, importNoticeListLimit);
        reportWithProtocolFile(std::string(reminderUnitTitle),
                               buildReminderUnitReportText(collector.count, collector.dialogText, notice), notice,
                               collector.count, true, i_exportPath, true, collector.dialogText,
                               collector.protocolText);
    }
    // Cleared only after the report has read its texts, and outside the condition, so that
    // leftover entries cannot turn up in the report of the next export.
    collector = {};
}
