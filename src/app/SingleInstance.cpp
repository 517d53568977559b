/*
 * Keeps a second copy of the program from starting by holding a Qt lock file, and words the box
 * that such a start shows. The constructor only sets the lock up and claim takes it. The lock
 * lives as long as the object, because QLockFile gives it up when destroyed, so the object has to
 * outlast the main loop.
 */
#include "app/SingleInstance.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <QStandardPaths>
#include <QString>

SingleInstance::SingleInstance(const std::string& i_runtimeDir)
    : lockFile(QString::fromStdString(i_runtimeDir) + QStringLiteral("/zandrel.lock"))
{
    // Only a holder that no longer runs makes the lock stale, never its age: the first copy may
    // run for weeks.
    lockFile.setStaleLockTime(0);
}

std::string SingleInstance::defaultRuntimeDir()
{
    // Qt returns an empty string when it finds no such folder. The lock path is then
    // /zandrel.lock, which an ordinary user normally cannot create, and claim lets the start go
    // on.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
}

bool SingleInstance::claim()
{
    // A timeout of 0 makes a single attempt without waiting, so a second start gets its answer at
    // once.
    if (lockFile.tryLock(0))
        return true;
    // A lock that cannot be made at all (an unusable runtime folder) decides nothing: the program
    // runs, and the calendar file's own lock still guards the calendar.
    return lockFile.error() != QLockFile::LockFailedError;
}

void showAlreadyRunningMsg()
{
    // runZandrel opens this box before constructGlobalObjects has run, so the text is written out
    // here and must not depend on the text store, the settings or other state set up there. The
    // message box presenter has to be installed already.
    showMsgBoxDialog(
        "Zandrel ist schon aktiv",
        "Es kann nur eine Instanz von Zandrel gleichzeitig laufen!\n\n"
        "Wahrscheinlich haben Sie Zandrel zuvor über \"Sichtbares Fenster schließen\" minimiert, so dass es nun "
        "noch im Hintergrund im System Tray d.h. im Infobereich der Kontrollleiste aktiv ist.\n\n"
        "Solange Zandrel aber noch im Hintergrund aktiv ist, können Sie Zandrel nicht erneut starten, denn um die "
        "Integrität der Kalenderdaten sicherzustellen, arbeitet in Zandrel ein Mehrfach-Aufrufschutz, der "
        "verhindert, dass mehrere Zandrel-Programme gleichzeitig aktiv sind und dadurch gleichzeitig in die "
        "gleiche Kalenderdatei schreiben.\n\n"
        "Anstatt also Zandrel nochmal zu starten, gehen Sie bitte stattdessen in den System Tray d.h. in den "
        "Infobereich der Kontrollleiste und klicken dort das Kerzen-Symbol von Zandrel an, um das noch aktive "
        "Zandrel aus dem Hintergrund wieder in den Vordergrund zu holen.\n\n"
        "Wenn Sie Zandrel dagegen wirklich dauerhaft beenden wollen, dann wählen Sie bitte im Menü \"Datei\" den "
        "Eintrag \"Beenden NORMAL\"oder \"Beenden LASTPOS\" anstatt dem Eintrag \"Sichtbares Fenster schließen\". "
        "Allerdings sind nach dem Beenden von Zandrel KEINE Erinnerungen mehr möglich.\n\n"
        "Eine andere, etwas seltenere, aber ebenfalls mögliche Ursache für das Erscheinen dieses Dialogs ist "
        "folgende:   Falls Sie gerade versuchen, von einer anderen Software aus (Internet-Browser, Mail-Software, "
        "...) ICAL-Events in Zandrel hinein zu importieren, dann beenden Sie bitte zuerst Ihr aktuell laufendes "
        "Zandrel und starten Sie den Vorgang dann erneut, indem Sie in Ihrer anderen Software erneut auf das Icon "
        "oder den Link der zu importierenden ICAL-Datei doppelklicken! Dafür muss Zandrel aber wirklich beendet "
        "und nicht nur minimiert werden!\n\n"
        "Denn der Mehrfach-Aufrufschutz von Zandrel verhindert auch in diesem Fall, dass Zandre erneut gestartet "
        "wird, wenn es schon läuft."_w1252,
        1000, 725, true, true, NORMAL_MBKIND);
}
