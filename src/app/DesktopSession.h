#pragma once

#include <QtGlobal>

// The program shows windows, so it needs a graphical desktop session. Started without one (over
// SSH, from a text console), it says so in one German line on stderr and ends with this code,
// instead of Qt's English abort.
inline constexpr int noDesktopSessionExitCode = 1;

// True when windows can be opened: a display of X11 or Wayland is named, or a Qt platform is
// chosen explicitly (QT_QPA_PLATFORM, as the tests' "offscreen").
bool hasDesktopSession();

// Writes the German line that the program needs a desktop session.
void reportNoDesktopSession();

// While it lives, Qt's messages are held back, and a fatal one, as Qt gives when the named display
// cannot be reached, ends the program with the German line and noDesktopSessionExitCode. Meant to
// enclose the construction of the application object only.
class DesktopSessionGuard {
public:
    DesktopSessionGuard();
    ~DesktopSessionGuard();
    DesktopSessionGuard(const DesktopSessionGuard&) = delete;
    DesktopSessionGuard& operator=(const DesktopSessionGuard&) = delete;

    // The application object exists: the held messages and all later ones go where they went
    // before.
    void release();

private:
    QtMessageHandler previousHandler;
    bool released = false;
};
