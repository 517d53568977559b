#include "foundation/FileWriteFailureText.h"

#include "foundation/Cp1252.h"

std::string buildFileWriteFailureCausesText()
{
    std::string text("Mögliche Ursachen:\n"_w1252);
    text += "1. Die Datei könnte schon in einem anderen Programm geöffnet sein.\n"_w1252;
    text += "2. Es könnte kein Speicherplatz mehr frei sein auf dem Laufwerk, auf dem die Datei liegt.\n"_w1252;
    text += "3. Wenn die Datei in einem Systemordner wie \"/usr\" oder \"/opt\" oder im Ordner eines anderen "_w1252;
    text += "Benutzers oder auf einem nur lesbar eingebundenen Laufwerk liegt, dann dürfen Sie dort nicht "_w1252;
    text += "schreiben. Kopieren Sie die Datei dann bitte mit der Dateiverwaltung Ihres Systems in einen "_w1252;
    text += "Ordner, der Ihnen gehört, z.B. in Ihren persönlichen Ordner, und öffnen Sie sie dort.\n\n"_w1252;
    return text;
}
