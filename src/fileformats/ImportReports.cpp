/*
 * Turns the notices gathered during an iCal import into reports, one for each kind that has any,
 * and then empties the collectors. A constant table gives a kind its title and texts, and its
 * order is the order of the reports. One loop walks the table, fills the counts into the text and
 * passes it on with the lists for the dialog and the protocol file. The two public functions run
 * that loop with or without a filter for losses. The collectors are shared state: they have to be
 * filled before the call and are empty after it.
 */
#include "fileformats/ImportReports.h"

#include "fileformats/EventFile.h"
#include "fileformats/ImExportProtocol.h"
#include "fileformats/ImportNotices.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"

#include <string_view>

namespace {

struct ImportReport {
    ImportNoticeKind kind;
    std::string_view title;
    // The text before the list, with N and M for the counts and P for the program's name.
    std::string_view head;
    // The text after the list's notice.
    std::string_view tail;
};

// Like every tail it is joined on without passing through fillIn, so a lone N, M or P in it would
// be shown as it stands.
constexpr std::string_view leadTimeTail =
    "\nHINWEIS: Es werden beim ICAL-Import nur die zwei höchsten Zeiteinheiten der Erinnerungsvorlaufzeit "
    "berücksichtigt und oben aufgeführt (die höchste angegebene und die direkt darunter). Beispiel:\n3 Wochen, 2 "
    "Stunden, 15 Minuten: Nur Wochen + Tage, d.h. hier nur Wochen, werden berücksichtigt.\n"_w1252;

// A kind without an entry here is neither reported nor emptied by reportIcalImport, so a new kind
// needs one. The head for events left out uses N alone, since M counts only the events taken in.
constexpr ImportReport importReports[] = {
    {ImportNoticeKind::leadTimeConverted,
     "Erinnerungs-Vorlaufzeiten mussten umgerechnet, gerundet oder begrenzt werden"_w1252,
     "Die Erinnerungsvorlaufzeiten der folgenden N von M importierten Events mussten umgerechnet, gerundet oder "
     "begrenzt werden:\n\n",
     leadTimeTail},
    {ImportNoticeKind::firstReminderOnly, "Nur die erste von mehreren Erinnerungen konnte übernommen werden"_w1252,
     "Die mehrfachen Erinnerungen der folgenden N von M importierten Events konnten nicht komplett zugewiesen "
     "werden, da P derzeit nur EINE Erinnerung pro Event unterstützt:\n\n"_w1252,
     "\nZandrel übernimmt die in der ICAL-Datei zuerst angegebene Erinnerung, die nicht die zeitlich erste sein "
     "muss. Bitte überprüfen Sie daher die Erinnerungen der o.g. Events und passen Sie sie ggf. an Ihre Wünsche "
     "an!"_w1252},
    {ImportNoticeKind::emailReminder, "E-Mail-Erinnerungen wurden beim Import in normale Erinnerungen umgewandelt",
     "Die Erinnerungen durch Versand einer E-Mail von N von M importierten Events konnten nur mit Umwandlung der "
     "Art der Erinnerung importiert werden, da P Erinnerungen per E-Mail nicht unterstützt. Es handelt sich dabei "
     "um die folgenden importierten Events:\n\n"_w1252,
     ""},
    {ImportNoticeKind::absoluteReminder, "Übernahme von Erinnerung mit absoluter Zeitangabe nicht möglich"_w1252,
     "Die Erinnerungen der folgenden N von M importierten Events konnten nicht zugewiesen werden, \nda P derzeit "
     "keine absoluten Zeitangaben bei Erinnerungen unterstützt:\n\n"_w1252,
     ""},
    {ImportNoticeKind::recurrenceIncomplete, "Wiederholungsregeln konnten nicht vollständig übernommen werden"_w1252,
     "Die Wiederholungsregeln der folgenden N von M importierten Events konnten nicht vollständig übernommen "
     "werden:\n\n"_w1252,
     ""},
    {ImportNoticeKind::eventLeftOut, "Events der ICAL-Datei wurden nicht importiert",
     "Die folgenden N Events der ICAL-Datei wurden nicht importiert (Zeile in der Datei, Betreff, Grund):\n\n",
     ""},
    {ImportNoticeKind::outsideStoredLimits, "Events außerhalb der Grenzen der Kalenderdatei"_w1252,
     "Die folgenden N Events der ICAL-Datei gehen über das hinaus, was die Kalenderdatei speichern kann. Sie wurden "
     "angepasst, damit die Kalenderdatei wieder geladen werden kann:\n\n"_w1252,
     ""},
    {ImportNoticeKind::fieldDropped, "Angaben von Events konnten nicht gelesen werden",
     "Bei den folgenden N von M importierten Events konnte eine Angabe nicht gelesen werden. Die Events wurden "
     "ohne diese Angabe übernommen:\n\n"_w1252,
     ""},
    {ImportNoticeKind::charactersReplaced, "Zeichen wurden beim Import durch \"?\" ersetzt",
     "N von M importierten Events enthielten in ihrer UID Zeichen, die der Zeichensatz der Kalenderdatei "
     "(Windows-1252) nicht kennt. Sie wurden in der UID durch \"?\" und ihre Unicode-Nummer ersetzt (in Klammern "
     "die Zeichen der Datei als Unicode-Nummern):\n\n"_w1252,
     ""},
};

// i_text with N, M and P, each where it stands as a word of its own, replaced.
std::string fillIn(std::string_view i_text, int i_count, int i_numImported)
{
    const std::string programName = theStringMgr().getStr(programNameTextNum);
    std::string text;
    for (std::size_t pos = 0; pos < i_text.size(); ++pos) {
        const char c = i_text[pos];
        // Only spaces and the two ends of the text bound a word; a letter beside a line break or a
        // comma stays. With 3 and 10, "N von M importierten" becomes "3 von 10 importierten",
        // while the N in "EINE" is kept. The neighbours are looked up in i_text, not in the
        // result, so inserted text is never searched again.
        const bool isWord = (pos == 0 || i_text[pos - 1] == ' ') && (pos + 1 == i_text.size() || i_text[pos + 1] == ' ');
        if (isWord && c == 'N')
            text += std::to_string(i_count);
        else if (isWord && c == 'M')
            text += std::to_string(i_numImported);
        else if (isWord && c == 'P')
            text += programName;
        else
            text += c;
    }
    return text;
}

// The notice of the saved list, which on an import warns that one import can leave several files.
std::string importListNotice(ImportNoticeKind i_kind, int i_count)
{
    std::string notice = buildProtocolListNotice(i_count, importNoticeDialogLimit(i_kind));
    // A list of exactly the limit still gets the warning; with one entry more it is left off.
    if (i_count <= importNoticeDialogLimit(i_kind))
        notice += "Achtung: Bei mehreren Hinweisdialogen kann 1 Importvorgang zu mehreren Protokolldateien führen.\n"_w1252;
    return notice;
}

// What the file held and the calendar now lacks: events, properties, recurrence parts, characters.
bool tellsOfLoss(ImportNoticeKind i_kind)
{
    switch (i_kind) {
    case ImportNoticeKind::recurrenceIncomplete:
    case ImportNoticeKind::eventLeftOut:
    case ImportNoticeKind::outsideStoredLimits:
    case ImportNoticeKind::fieldDropped:
    case ImportNoticeKind::charactersReplaced:
        return true;
    // The reminder kinds end here, and so does a kind added later until it is listed above:
    // reportIcalImportLosses would then discard its notices unreported.
    default:
        return false;
    }
}

void reportIcalImport(const std::string& i_importPath, int i_numImported, bool i_lossesOnly)
{
    for (const ImportReport& report : importReports) {
        // A reference, so that the reset at the end of the loop empties the collector itself and
        // not a copy.
        ImportNoticeList& collector = getImportNotices(report.kind);
        if (collector.count > 0 && (!i_lossesOnly || tellsOfLoss(report.kind))) {
            const std::string notice = importListNotice(report.kind, collector.count);
            // Only the head goes through fillIn; the collected lines are joined on afterwards, so
            // a lone N or M in them stays.
            const std::string text = fillIn(report.head, collector.count, i_numImported) +
                                     collector.dialogText + notice + std::string(report.tail);
            reportWithProtocolFile(std::string(report.title), text, notice, collector.count, true,
                                   i_importPath, false, collector.dialogText, collector.protocolText);
        }
        // Done for a skipped kind as well, or the next import would report what this one left. It
        // has to follow the report, which still reads the collector's texts.
        collector = {};
    }
}

}  // namespace

void reportIcalImportNotices(const std::string& i_importPath, int i_numImported)
{
    reportIcalImport(i_importPath, i_numImported, false);
}

// The reminder notices are not shown here, yet the loop discards them too.
void reportIcalImportLosses(const std::string& i_importPath, int i_numImported)
{
    reportIcalImport(i_importPath, i_numImported, true);
}
