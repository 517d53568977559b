#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Work that must not run inside a modal dialog or another nested event loop: the code that opened
// the dialog still runs on what the work would free once the dialog returns. GUI thread only.

// A modal widget is open, a popup menu is open, or an event loop runs inside the main loop.
bool isNestedLoopActive();

// Ends the innermost open modal dialog or popup menu as Esc would; a dialog that refuses Esc (a box
// without a way out) is ended with its cancel code all the same.
void closeInnermostDialog();

// Runs i_work at once when no nested loop is active; otherwise closes the innermost dialog and
// checks again shortly, closing one dialog after the other (also those the dialogs' callers open
// meanwhile), until control is back in the main loop. Dropped when i_context is gone by then.
void runWhenBackInMainLoop(QObject& i_context, std::function<void()> i_work);

// Once started, closes every modal dialog and popup menu as soon as it is open, for as long as it
// lives: for an end that no one answers boxes for (a logout), such as a full drive's questions.
class OpenBoxCloser final : public QObject {
public:
    OpenBoxCloser();

    void start();

private:
    QTimer closeTimer;
};
