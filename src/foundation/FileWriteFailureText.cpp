#include "foundation/FileWriteFailureText.h"

#include "foundation/Cp1252.h"

std::string buildFileWriteFailureCausesText()
{
    std::string text("Mögliche Ursachen:\n"_w1252);
    text += "1. Die Datei könnte schon in einem anderen Programm geöffnet sein.\n"_w1252;
    text += "2. Es könnte kein Speicherplatz mehr frei sein auf dem Laufwerk, auf dem die Datei liegt.\n"_w1252;
    text += "3. Wenn die Datei in einem Systemordner wie \"/usr\" oder \"/opt\" oder im Ordner eines anderen "_w1252;
    text += "Benutzers liegt, dann dürfen Sie dort als normaler Benutzer nicht schreiben. Speichern Sie die Datei "_w1252;
    text += "dann bitte in einem Ordner, der Ihnen gehört, z.B. in Ihrem persönlichen Ordner.\n\n"_w1252;
    return text;
}
