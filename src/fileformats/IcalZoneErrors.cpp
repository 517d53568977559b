/*
 * Reports imported events whose time zone could not be converted and lets the user decide whether
 * the import goes on. IcalFile::showZoneErrors writes an introduction for each of the two error
 * lists that has entries and hands it to showIcalZoneErrorDialog. That function builds two texts
 * side by side: a shortened one for the box and a complete one for the log file. The log is
 * written only after the user has chosen to import. A false result means that the import is to be
 * abandoned.
 */
#include "fileformats/IcalZoneErrors.h"

#include "datetime/NowStamps.h"
#include "messages/ScratchHintFlag.h"
#include "fileformats/IcalFile.h"
#include "fileformats/IcalTimeZones.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/FileWriteFailureText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/StandIns.h"
#include "foundation/SystemErrorText.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"

#include <filesystem>

namespace {

constexpr int protocolFolderTextNum = 387;
constexpr std::size_t maxListedEntries = 8;
constexpr std::size_t maxShownEntryLength = 120;

// A count of 0 takes the plural form too.
std::string plural(std::size_t i_count, std::string_view i_one, std::string_view i_more)
{
    return std::string(i_count == 1 ? i_one : i_more);
}

// The paragraph after the entries: what happened to the times.
std::string keptTimesParagraph(std::size_t i_count)
{
    // Part of both the box and the log. With fewer than six entries a line break sets off the last
    // sentence; from six on a space takes its place, which saves a line where the list is already
    // long.
    return "\n" +
           plural(i_count, "Die Start-Uhrzeit und/oder Ende-Uhrzeit mit Zeitzonen-Fehler wurde",
                  "Die Start-Uhrzeiten und/oder Ende-Uhrzeiten mit Zeitzonen-Fehlern wurden") +
           std::string(" zunächst unverändert gelassen d.h. so belassen, als ob sie sich auf die lokale Zeitzone "
                       "dieses Computers beziehen "_w1252) +
           plural(i_count, "würde"_w1252, "würden"_w1252) + "." + (i_count < 6 ? "\n" : " ") + "Bitte passen Sie diese " +
           plural(i_count, "Uhrzeit", "Uhrzeiten") +
           std::string(" ggf. von Hand an, wenn Sie sie von der Ursprungszeitzone in die Zeitzone dieses Computers "
                       "umrechnen möchten!"_w1252);
}

// Only the box gets this paragraph, since it names the log file and describes what the choice will
// do. The path must be the one that is written afterwards.
std::string closingParagraph(std::size_t i_count, const std::string& i_logPath)
{
    return std::string("\n\nWir empfehlen aber bei Zeitzonen-Fehlern wie hier den Import abzubrechen! Im Falle eines "
                       "Abbruchs werden KEINE Events importiert.\n\n"
                       "Wenn Sie den Import nicht abbrechen, dann wird der Inhalt dieses Dialogs inkl. der "
                       "vollständigen Liste aller Events mit Zeitzonen-Fehlern auch in die folgende Datei "
                       "ausgegeben:\n"_w1252) +
           i_logPath + "\n" + (i_count < 6 ? "\n" : "") +
           std::string("Dort können Sie auch später noch nachschauen, welche Events importiert wurden, damit Sie für "
                       "diese Events die Uhrzeiten auch nachträglich noch anpassen können. Außerdem finden Sie dort "
                       "Infos zu den ursprünglichen Werten der DTSTART- und DTEND-Felder der ICAL-Importdatei und "
                       "welche davon nicht in die lokale Zeitzone umgewandelt werden konnten."_w1252);
}

std::string moreEntriesSentence(std::size_t i_numMore)
{
    return std::to_string(i_numMore) +
           (i_numMore == 1 ? std::string(" weiteres Events mit Zeitzonen-Fehler folgt, das hier nicht mehr aufgeführt "
                                         "werden kann, aber in der Fehler-Logdatei (siehe unten) mit aufgeführt "
                                         "wird.\n"_w1252)
                           : std::string(" weitere Events mit Zeitzonen-Fehler folgen, die hier nicht mehr aufgeführt "
                                         "werden können, aber in der Fehler-Logdatei (siehe unten) vollständig "
                                         "aufgeführt werden.\n"_w1252));
}

// The events' texts go into the log as the screen shows them, the imported file's path with its
// own characters.
void writeZoneErrorLog(const std::string& i_path, const std::string& i_text, const std::string& i_importPath)
{
    // The folder may not exist before the first report; one that is already there is no error. If
    // it cannot be made, the && below skips the write, so that error still holds the folder's
    // failure and the message names the real cause.
    const std::filesystem::path path = toFsPath(i_path);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (!error && writeFileAtomically(path, textNamingPathsToUtf8(i_text, {i_importPath}), error))
        return;
    // A failed write is only told to the user: nothing is returned, and the import goes on as
    // chosen.
    const std::string text = "Die Fehler-Logdatei\n" + i_path +
                             std::string("\nkonnte nicht geschrieben werden. Als Ursache wurde vom System "
                                         "zurückgegeben:\n\n\""_w1252) +
                             systemErrorText(error) + "\"\n\n" +
                             buildFileWriteFailureCausesText(WrittenFile::zoneErrorLog);
    showMsgBoxDialog("Schreiben in Datei nicht möglich"_w1252, text, 750, 560, false, false, NORMAL_MBKIND);
}

}  // namespace

// The name holds the current moment, so two calls can give two different paths. A caller that
// shows the path and later writes to it must keep the first result. Nothing is created on the disk
// here.
std::string icalZoneErrorLogPath()
{
    return getDirPart(settingsFilePathStr) + "/" + theStringMgr().getStr(protocolFolderTextNum) + "/" +
           getNowFileStampStr() + "-Fehler-bei-ICAL-Import.txt";
}

std::string shortenZoneErrorEntry(const std::string& i_entry)
{
    // The cut lies at the details, or at 120 characters when they begin later.
    const std::size_t details = i_entry.find(icalZoneDetailsMark);
    // Without the mark, find returns npos, which is larger than any limit, so the cut falls at
    // 120. An entry of 90 characters without the mark is then returned whole. One of 200 with the
    // mark at 40 keeps 38 characters and gets "..", 40 in all.
    const std::size_t cut = details < maxShownEntryLength ? details : maxShownEntryLength;
    if (cut >= i_entry.size())
        return i_entry;
    // Below 3 there is no room for text and dots: the unsigned cut - 2 would wrap around for 0 and
    // 1, and for 2 nothing but the dots would remain.
    if (cut < 3)
        return std::string(headOfWholeChars(i_entry, cut));
    return std::string(headOfWholeChars(i_entry, cut - 2)) + "..";
}

bool showIcalZoneErrorDialog(const std::string& i_title, const std::string& i_intro,
                             const std::vector<std::string>& i_entries, const std::string& i_importPath)
{
    // Fetched once, before the question, so that the box names the same file that is written after
    // the answer.
    const std::string logPath = icalZoneErrorLogPath();
    std::string shown = i_intro;
    std::string logged = i_intro;
    // The log takes each entry at full length with its zone details; the box takes the first
    // eight, shortened.
    for (std::size_t i = 0; i < i_entries.size(); ++i) {
        logged += i_entries[i] + "\n";
        if (i < maxListedEntries)
            shown += shortenZoneErrorEntry(i_entries[i]) + "\n";
    }
    // With ten entries the sentence speaks of two more; with exactly eight it is left out.
    if (i_entries.size() > maxListedEntries)
        shown += moreEntriesSentence(i_entries.size() - maxListedEntries);
    const std::string kept = keptTimesParagraph(i_entries.size());
    // The first button, the "yes" of this box, carries the text for abandoning the import, and the
    // second, its "no", the one for importing. The answers therefore mean the reverse of what
    // their names suggest.
    const int answer = showYesNoDlgBoundToSetting(i_title, shown + kept + closingParagraph(i_entries.size(), logPath),
                                                  1024, 720, "  Import abbrechen (EMPFOHLEN)  ",
                                                  "Events importieren und ggf. anpassen", true, true, "",
                                                  scratchHintFlag, true, 2);
    // Closing the box is no answer to import: only the second button imports.
    if (answer != IDNO_MBRESULT)
        return false;
    // The log gets the introduction, the full entries and the paragraph on the kept times, but
    // neither the sentence on further entries nor the closing advice.
    writeZoneErrorLog(logPath, logged + kept, i_importPath);
    return true;
}

// With both lists empty no box appears and the result is true. With both filled the user is asked
// twice, and the import goes on only if both answers allow it.
bool IcalFile::showZoneErrors() const
{
    bool result = true;
    if (!icalUnsupportedZoneEvents.empty()) {
        const bool isOne = icalUnsupportedZoneEvents.size() == 1;
        std::string intro = "Fehler beim Import der ICAL-Datei \"" + fileName + "\"!\n" +
                            std::string("Zandrel unterstützt nur vollständige Zeitzoneangaben und nur solche aus "
                                        "europäischen Ländern!\n\n"_w1252);
        intro += isOne ? "Im folgenden Event wurde eine von " + applicationNameStr +
                             std::string(" nicht unterstützte \"TZID\" Zeitzonen-Angabe verwendet:\n"_w1252)
                       : "In den folgenden Events wurden von " + applicationNameStr +
                             std::string(" nicht unterstützte \"TZID\" Zeitzonen-Angaben verwendet:\n"_w1252);
        result = showIcalZoneErrorDialog(std::string(isOne ? "Nicht unterstützte Zeitzonen-Angabe in Import-Event"_w1252
                                                           : "Nicht unterstützte Zeitzonen-Angaben in Import-Events"_w1252),
                                         intro, icalUnsupportedZoneEvents, fileName);
    }
    if (!icalUndefinedZoneEvents.empty()) {
        const bool isOne = icalUndefinedZoneEvents.size() == 1;
        std::string intro = "Fehler beim Import der folgenden ICAL-Datei:\n" + fileName + "\n\n";
        intro += isOne ? "Im folgenden Event wurde eine \"TZID\" Zeitzonen-Angabe verwendet, die in der Import-Datei "
                         "NICHT definiert ist:\n"
                       : "In den folgenden Events wurden \"TZID\" Zeitzonen-Angaben verwendet, die in der Import-Datei "
                         "NICHT definiert sind:\n";
        // The call stands before "&& result" on purpose of order: the other way round, a first
        // answer of false would skip this box and its events would never be reported.
        result = showIcalZoneErrorDialog(isOne ? "Nicht definierte Zeitzonen-Angabe in Import-Event"
                                               : "Nicht definierte Zeitzonen-Angaben in Import-Events",
                                         intro, icalUndefinedZoneEvents, fileName) &&
                 result;
    }
    return result;
}
