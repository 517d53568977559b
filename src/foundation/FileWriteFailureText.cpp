/*
 * Builds the German paragraph that lists why a write may have failed. The three causes are the
 * same for every kind of file; only the advice closing the third depends on i_file and comes from
 * wayOut.
 */
#include "foundation/FileWriteFailureText.h"

#include "foundation/Cp1252.h"

#include <string_view>

namespace {

// Ends without a full stop because its two users continue the sentence differently: the settings
// file adds a full stop and a new sentence, the log a comma and a clause. A change of its ending
// must fit both.
constexpr std::string_view makeFolderWritable =
    "Sorgen Sie dann bitte dafür, dass Sie im Ordner der Datei schreiben dürfen, z.B. indem Sie den Schreibschutz "
    "des Laufwerks aufheben oder sich mit der Dateiverwaltung Ihres Systems Schreibrechte für den Ordner geben"_w1252;

// What the user can do when the file's folder may not be written.
std::string wayOut(WrittenFile i_file)
{
    // There is no default, so that a compiler that warns about unhandled enumerators can point
    // here when WrittenFile grows. A value without a case falls through to the empty text, and the
    // third cause then ends without advice.
    switch (i_file) {
    case WrittenFile::calendar:
        return std::string("Kopieren Sie die Datei dann bitte mit der Dateiverwaltung Ihres Systems in einen Ordner, "
                           "der Ihnen gehört, z.B. in Ihren persönlichen Ordner, und öffnen Sie sie dort."_w1252);
    case WrittenFile::exportFile:
        return std::string("Speichern Sie die Datei dann bitte in einem Ordner, der Ihnen gehört, z.B. in Ihrem "
                           "persönlichen Ordner."_w1252);
    case WrittenFile::settingsFile:
        return std::string(makeFolderWritable)
            .append(". Solange das nicht möglich ist, können Änderungen an den Einstellungen nicht gespeichert "
                    "werden."_w1252);
    case WrittenFile::zoneErrorLog:
        return std::string(makeFolderWritable)
            .append(", damit die Fehler-Logdateien künftiger Importe geschrieben werden können."_w1252);
    }
    return {};
}

}  // namespace

std::string buildFileWriteFailureCausesText(WrittenFile i_file)
{
    std::string text("Mögliche Ursachen:\n"_w1252);
    text += "1. Die Datei könnte schon in einem anderen Programm geöffnet sein.\n"_w1252;
    text += "2. Es könnte kein Speicherplatz mehr frei sein auf dem Laufwerk, auf dem die Datei liegt.\n"_w1252;
    text += "3. Wenn die Datei in einem Systemordner wie \"/usr\" oder \"/opt\" oder im Ordner eines anderen "_w1252;
    text += "Benutzers oder auf einem nur lesbar eingebundenen Laufwerk liegt, dann dürfen Sie dort nicht "_w1252;
    text += "schreiben. "_w1252;
    // The third cause ends in a space, so the advice follows on the same line; the blank line
    // after it separates whatever the caller appends.
    text += wayOut(i_file) + "\n\n";
    return text;
}
