// The main frame's close decision, hiding to the tray and the exit commands.
#include "app/CMainFrame.h"

#include "app/ExitProcedure.h"
#include "app/MainFrameExitSteps.h"
#include "app/MainLoopReturn.h"
#include "app/ProgramEnd.h"

#include <QCloseEvent>

void CMainFrame::closeEvent(QCloseEvent* i_event)
{
    // Once the exit has run, the frame closes with the program.
    if (hasExitProcedureRun()) {
        i_event->accept();
        return;
    }
    i_event->ignore();
    if (const std::optional<int> exitCode = onMainFrameClose(*exitSteps))
        requestProgramEnd(*exitCode);
}

void CMainFrame::hideToTray()
{
    minimizeToTray(*exitSteps, false);
}

void CMainFrame::closeForExit()
{
    exitRequested = true;
    close();
}

void CMainFrame::endOnSignal()
{
    exitRequested = true;
    if (signalBoxCloser == nullptr)
        signalBoxCloser = std::make_unique<OpenBoxCloser>();
    // An exit already running asks nothing more: its open box closes, and so does each one its
    // last saves open after it (a full drive, its file chooser).
    if (hasExitProcedureRun() || endSignalReceived) {
        endSignalReceived = true;
        signalBoxCloser->start();
        return;
    }
    endSignalReceived = true;
    // Inside a dialog the exit would free the arrays its caller still works on: it runs once the
    // dialogs are closed and their callers are done.
    runWhenBackInMainLoop(*this, [this] {
        if (hasExitProcedureRun())
            return;
        signalBoxCloser->start();
        requestProgramEnd(exitProcedure(*exitSteps, false));
    });
}
