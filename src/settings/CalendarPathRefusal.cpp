/*
 * Turns a calendar file's path into text for the settings, or tells the user why it cannot be
 * used. The text is converted back and compared first, so a path that would later lead to another
 * file is never returned.
 */
#include "settings/CalendarPathRefusal.h"

#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"

namespace {

// The program's text that names the path exactly; none when no Windows-1252 text does.
std::optional<std::string> exactTextOf(const std::filesystem::path& i_path)
{
    std::string text = fromFsPath(i_path);
    // Compares the paths as written, without touching the disk, so the file need not exist.
    if (toFsPath(text) != i_path)
        return std::nullopt;
    return text;
}

void showCalendarPathNotStorable(const std::filesystem::path& i_path, CalendarPathOrigin i_origin)
{
    const bool fromCommandLine = i_origin == CalendarPathOrigin::commandLine;
    std::string text(fromCommandLine ? "Der Pfad der als Programm-Argument übergebenen Kalenderdatei"_w1252
                                     : "Der Pfad der im Dateiauswahldialog gewählten Kalenderdatei"_w1252);
    text += "\n\n     \"";
    // This is the inexact text, so the name shown may differ from the real one.
    text += fromFsPath(i_path);
    text += "\"\n\nenthält Zeichen, die Zandrel in seiner Einstellungsdatei nicht genau speichern kann. Die Datei "
            "wird daher nicht als Kalenderdatei verwendet"_w1252;
    // Only the command line case promises the previous calendar file; the caller has to keep that
    // promise when it gets no text.
    text += fromCommandLine ? "; Zandrel startet mit der bisherigen Kalenderdatei." : ".";
    text += "\n\nBitte benennen Sie die Datei oder ihren Ordner um, oder importieren Sie ihre Termine.";
    showMsgBoxDialog("Kalenderdatei kann nicht verwendet werden", text, 720, 420, true, true, NORMAL_MBKIND);
}

}  // namespace

std::optional<std::string> calendarPathTextOrRefusal(const std::filesystem::path& i_path, CalendarPathOrigin i_origin)
{
    std::optional<std::string> text = exactTextOf(i_path);
    if (!text)
        showCalendarPathNotStorable(i_path, i_origin);
    return text;
}
