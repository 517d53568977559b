#include "foundation/FileWriteFailureText.h"

#include "foundation/Cp1252.h"

std::string buildFileWriteFailureCausesText()
{
    std::string text("Mögliche Ursachen:\n"_w1252);
    text += "1. Die Datei könnte schon in einem anderen Programm geöffnet sein.\n"_w1252;
    text += "2. Es könnte kein Speicherplatz mehr frei sein auf dem Laufwerk, auf dem die Datei liegt.\n"_w1252;
    text += "3. Wenn die Datei in einem der Windows-Systemverzeichnisse (\"Programme\", \"Windows\", ...) liegt, "_w1252;
    text += "dann muss Zandrel als Administrator ausgeführt werden, um dort hinein schreiben zu können!\n"_w1252;
    text += "Ab Windows 8 reicht dafür aber nicht mehr die Benutzung eines Administratorkontos, sondern Sie müssen dort "_w1252;
    text += "Zandrel explizit als Administrator starten bzw. von einem anderen Programm (z.B. Explorer) aus aufrufen, "_w1252;
    text += "das explizit als Administrator gestartet wurde.\n\n"_w1252;
    return text;
}
