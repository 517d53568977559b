#include "app/MainLoopReturn.h"

#include "qtplatform/IdDialog.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace {

// The main loop's own level: QApplication::exec() (or a test's loop in its place).
constexpr int mainLoopLevel = 1;
// How often the return to the main loop is checked while a nested loop still runs, and how soon
// a box is closed that opens while no one is there to answer it.
constexpr std::chrono::milliseconds recheckInterval{10};

// Ends i_widget as Esc would; a dialog that stays open is ended with its cancel code.
void closeAsEscape(QWidget& io_widget)
{
    auto* dialog = qobject_cast<QDialog*>(&io_widget);
    if (dialog == nullptr) {
        io_widget.close();
        return;
    }
    dialog->reject();
    if (dialog->isVisible())
        dialog->done(qobject_cast<ui::IdDialog*>(dialog) != nullptr ? ui::IDCANCEL_DLGRESULT : QDialog::Rejected);
}

// The innermost of the open popup menus and modal widgets.
QWidget* innermostModal()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

}  // namespace

bool isNestedLoopActive()
{
    return innermostModal() != nullptr || QThread::currentThread()->loopLevel() > mainLoopLevel;
}

void closeInnermostDialog()
{
    if (QWidget* widget = innermostModal())
        closeAsEscape(*widget);
}

void runWhenBackInMainLoop(QObject& i_context, std::function<void()> i_work)
{
    if (!isNestedLoopActive()) {
        i_work();
        return;
    }
    // The next check is due first: a dialog may open another box on its way out, which that check
    // then closes. One dialog at a time: one that is asking is not cancelled once more.
    QTimer::singleShot(recheckInterval, &i_context, [&i_context, work = std::move(i_work)]() mutable {
        runWhenBackInMainLoop(i_context, std::move(work));
    });
    closeInnermostDialog();
}

OpenBoxCloser::OpenBoxCloser()
{
    closeTimer.setInterval(recheckInterval);
    connect(&closeTimer, &QTimer::timeout, this, [] { closeInnermostDialog(); });
}

void OpenBoxCloser::start()
{
    closeTimer.start();
    closeInnermostDialog();
}
