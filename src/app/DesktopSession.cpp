#include "app/DesktopSession.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A message of Qt held back while the application object is made: Qt explains a display it cannot
// reach in English lines before it gives up, and then only the German line shall stand.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler handlerBeforeGuard = nullptr;
std::vector<HeldMessage> heldMessages;

void holdOrEnd(QtMsgType i_type, const QMessageLogContext& i_context, const QString& i_message)
{
    if (i_type == QtFatalMsg) {
        reportNoDesktopSession();
        // Qt would abort here; nothing of the program has started yet that needs to end.
        std::_Exit(noDesktopSessionExitCode);
    }
    // The context's texts are Qt's static strings and outlive the guard.
    heldMessages.push_back({i_type, i_context.file, i_context.line, i_context.function, i_context.category, i_message});
}

}  // namespace

bool hasDesktopSession()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void reportNoDesktopSession()
{
    std::fputs("Zandrel braucht eine grafische Desktop-Sitzung (X11 oder Wayland) und kann ohne sie nicht "
               "starten.\n",
               stderr);
}

DesktopSessionGuard::DesktopSessionGuard() : previousHandler(qInstallMessageHandler(holdOrEnd))
{
    handlerBeforeGuard = previousHandler;
}

DesktopSessionGuard::~DesktopSessionGuard()
{
    release();
}

void DesktopSessionGuard::release()
{
    if (released)
        return;
    qInstallMessageHandler(previousHandler);
    released = true;
    // Qt hands out its own handler as the previous one when none was installed.
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        if (previousHandler != nullptr)
            previousHandler(held.type, QMessageLogContext(held.file, held.line, held.function, held.category),
                            held.text);
    }
}
