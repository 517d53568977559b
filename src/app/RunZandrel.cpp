#include "app/RunZandrel.h"

#include "app/CMainFrame.h"
#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "app/ExitWithoutDisplay.h"
#include "app/FwApp.h"
#include "app/MainFrameLook.h"
#include "app/ProgramEnd.h"
#include "system/ProgramExit.h"
#include "app/SingleInstance.h"
#include "app/StartEndOnSignal.h"
#include "app/StartupConstruction.h"
#include "app/TerminationSignals.h"
#include "dialogs/MsgBoxDialogPresenter.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "qtplatform/QtClipboard.h"
#include "qtplatform/QtFileChooser.h"
#include "qtplatform/QtScreenInfo.h"
#include "qtplatform/ProgramLanguage.h"

#include <QApplication>
#include <QIcon>
#include <QMetaObject>

#include <filesystem>
#include <vector>

namespace {

int runApplication(QApplication& io_application, const std::vector<std::filesystem::path>& i_args)
{
    constructGlobalObjects();
    FwApp theApp;
    // A signal to end is an exit without questions: saved, the lock given up. During the start,
    // whose boxes run before the main loop, it cuts the start short instead.
    bool isStarting = true;
    StartEndOnSignal startEnd;
    const TerminationSignals endSignals([&theApp, &isStarting, &startEnd] {
        CMainFrame* frame = theApp.getMainFrame();
        if (isStarting || frame == nullptr)
            startEnd.end();
        else
            frame->endOnSignal();
    });
    // The display's end, which Qt meets with exit(), ends the run without the display.
    const ExitWithoutDisplayGuard displayEnd([&theApp] { theApp.endRunWithoutDisplay(); });
    const bool isStarted = theApp.InitInstance(i_args, getCurrentDir());
    isStarting = false;
    if (!isStarted || requestedProgramEnd)
        return requestedProgramEnd.value_or(1);
    // From now on a requested end leaves the main loop once the current message is done.
    programEndHandler.install([&io_application](int i_exitCode) {
        QMetaObject::invokeMethod(
            &io_application, [i_exitCode] { QApplication::exit(i_exitCode); }, Qt::QueuedConnection);
    });
    const int loopCode = QApplication::exec();
    programEndHandler.install({});
    const int exitCode = theApp.ExitInstance();
    return requestedProgramEnd ? exitCode : loopCode;
}

}  // namespace

int runZandrel(int i_argc, char** i_argv)
{
    // Before anything can take long: an update may replace the file while the program runs.
    rememberProgramFile();
    if (!hasDesktopSession()) {
        reportNoDesktopSession();
        return noDesktopSessionExitCode;
    }
    DesktopSessionGuard desktopGuard;
    // A desktop whose own theme lacks an icon (a bare window manager has none) still finds the
    // program's icons; Qt reads this name when the application object starts.
    QIcon::setFallbackThemeName(QStringLiteral("Tango"));
    QApplication application(i_argc, i_argv);
    desktopGuard.release();
    QApplication::setApplicationName(QStringLiteral("Zandrel"));
    // Every window, and the task bar through the desktop entry of the same name, show the calendar.
    QApplication::setWindowIcon(zandrelProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("zandrel"));
    // German whatever LANG says: Qt's calendars and its own dialogs (print, preview, files, fonts,
    // colours) too.
    const platform::ProgramLanguage german;
    // The program ends by its own request only: a box that closes while the main window is in the
    // tray is no reason to end.
    QApplication::setQuitOnLastWindowClosed(false);
    // The start values of the global state depend on the screen, which Qt knows once the
    // application object exists.
    const platform::QtScreenInfo screenInfo;
    const platform::ScopedScreenInfo installedScreenInfo(screenInfo);
    MsgBoxDialogPresenter msgBoxes;
    const platform::ScopedMsgBoxPresenter installedMsgBoxes(msgBoxes);
    platform::QtClipboard clipboard;
    const platform::ScopedClipboard installedClipboard(clipboard);
    platform::QtFileChooser fileChooser;
    const platform::ScopedFileChooser installedFileChooser(fileChooser);
    // Nothing is read or written before it is clear that this is the only copy.
    SingleInstance instance;
    if (!instance.claim()) {
        showAlreadyRunningMsg();
        return 0;
    }
    try {
        return runApplication(application, argumentsOf(i_argc, i_argv));
    } catch (const ProgramExit& exit) {
        // A start cut short by a signal ends as the signal asked, whatever its boxes' answers did.
        return requestedProgramEnd.value_or(exit.getExitCode());
    }
}
