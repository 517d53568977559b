#include "app/SingleInstance.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <QByteArray>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QString>
#include <QThread>

namespace {

constexpr quint32 startMessageMark = 0x5a414e31;  // "ZAN1"
// Far more than three arguments of 1024 characters and a working folder need.
constexpr qint64 maxStartMessageBytes = 1 << 20;
const QByteArray answerOk = "OK";
// A start that finds the lock but no listener yet tries again after this pause: the first copy
// listens a moment after it took the lock.
constexpr unsigned long connectRetryMs = 20;

QString pathIn(const std::string& i_dir, const char* i_name)
{
    return QString::fromStdString(i_dir) + '/' + QString::fromLatin1(i_name);
}

QByteArray encodeStart(const HandedOverStart& i_start)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << startMessageMark << QByteArray::fromStdString(i_start.workingDir.native())
        << static_cast<quint32>(i_start.args.size());
    for (const std::filesystem::path& arg : i_start.args)
        out << QByteArray::fromStdString(arg.native());
    return message;
}

// Reads a whole start message from i_socket; false while it is incomplete or when it is no start
// message (o_isBroken).
bool decodeStart(QLocalSocket& i_socket, HandedOverStart& o_start, bool& o_isBroken)
{
    QDataStream in(&i_socket);
    in.startTransaction();
    quint32 mark = 0;
    quint32 count = 0;
    QByteArray workingDir;
    in >> mark >> workingDir >> count;
    std::vector<std::filesystem::path> args;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QByteArray arg;
        in >> arg;
        args.emplace_back(arg.toStdString());
    }
    if (!in.commitTransaction()) {
        o_isBroken = i_socket.bytesAvailable() > maxStartMessageBytes;
        return false;
    }
    o_isBroken = mark != startMessageMark;
    if (o_isBroken)
        return false;
    o_start = HandedOverStart{std::move(args), std::filesystem::path(workingDir.toStdString())};
    return true;
}

}  // namespace

SingleInstance::SingleInstance(std::string i_runtimeDir, int i_answerTimeoutMs)
    : runtimeDir(std::move(i_runtimeDir)), answerTimeoutMs(i_answerTimeoutMs),
      lockFile(pathIn(runtimeDir, "zandrel.lock"))
{
    // Only a holder that no longer runs makes the lock stale, never its age: the first copy may
    // run for weeks.
    lockFile.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

std::string SingleInstance::defaultRuntimeDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
}

SingleInstance::Role SingleInstance::claim(const HandedOverStart& i_thisStart)
{
    if (lockFile.tryLock(0)) {
        listen();
        return Role::first;
    }
    // A lock that cannot be made at all (an unusable runtime folder) decides nothing: the program
    // runs, and the calendar file's own lock still guards the calendar.
    if (lockFile.error() != QLockFile::LockFailedError)
        return Role::first;
    return handOver(i_thisStart);
}

bool SingleInstance::listen()
{
    const QString socketPath = pathIn(runtimeDir, "zandrel.socket");
    // A socket left by a copy that crashed; the lock says no copy uses it.
    QLocalServer::removeServer(socketPath);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server.get(), &QLocalServer::newConnection, [this] { accept(); });
    return server->listen(socketPath);
}

SingleInstance::Role SingleInstance::handOver(const HandedOverStart& i_start)
{
    const QDeadlineTimer deadline(answerTimeoutMs);
    const QByteArray message = encodeStart(i_start);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(pathIn(runtimeDir, "zandrel.socket"));
        if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            // The running copy may just have ended and given up the lock.
            if (lockFile.tryLock(0)) {
                listen();
                return Role::first;
            }
            QThread::msleep(connectRetryMs);
            continue;
        }
        socket.write(message);
        while (socket.bytesAvailable() < answerOk.size() && !deadline.hasExpired()) {
            if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                break;
        }
        return socket.read(answerOk.size()) == answerOk ? Role::handedOver : Role::notAnswered;
    }
    return Role::notAnswered;
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            HandedOverStart start;
            bool isBroken = false;
            if (decodeStart(*socket, start, isBroken)) {
                socket->write(answerOk);
                socket->flush();
                deliver(std::move(start));
            }
            if (isBroken)
                socket->abort();
        });
    }
}

void SingleInstance::deliver(HandedOverStart i_start)
{
    if (handler)
        handler(i_start);
    else
        waitingStarts.push_back(std::move(i_start));
}

void SingleInstance::setHandler(std::function<void(const HandedOverStart&)> i_handler)
{
    handler = std::move(i_handler);
    std::vector<HandedOverStart> waiting = std::exchange(waitingStarts, {});
    for (HandedOverStart& start : waiting)
        deliver(std::move(start));
}

void showAlreadyRunningMsg()
{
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
