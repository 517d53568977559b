#pragma once

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Drives the modal dialog a test is about to show: i_action runs on it once it is shown (from
// inside its event loop). Should the action leave it open by mistake, the dialog is ended after a
// while so that the test fails instead of hanging.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> i_action)
{
    QTimer::singleShot(0, [i_action] {
        QPointer<QWidget> shown = QApplication::activeModalWidget();
        auto* dialog = dynamic_cast<Dialog*>(shown.data());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog of the expected class is shown";
            if (auto* other = qobject_cast<QDialog*>(shown.data()))
                other->done(-1);
            return;
        }
        auto* watchdog = new QTimer(dialog);
        watchdog->setSingleShot(true);
        QObject::connect(watchdog, &QTimer::timeout, dialog, [dialog] {
            ADD_FAILURE() << "the dialog was still open";
            dialog->done(-1);
        });
        QObject::connect(dialog, &QDialog::finished, watchdog, &QTimer::stop);
        watchdog->start(10000);
        // Let the layouts settle first, as they have when a user gets to act; a scroll area
        // shows its scroll bars only a few event rounds after its first layout.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        i_action(*dialog);
    });
}

inline void pressKey(QWidget& io_widget, int i_key)
{
    QKeyEvent press(QEvent::KeyPress, i_key, Qt::NoModifier);
    QApplication::sendEvent(&io_widget, &press);
}

// Saves what i_widget shows as i_name.png under the build folder, for review.
inline void saveRender(QWidget& i_widget, const char* i_name)
{
    const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/dialog-renders");
    QDir().mkpath(dir);
    const QString path = dir + "/" + QString::fromLatin1(i_name) + ".png";
    EXPECT_TRUE(i_widget.grab().save(path)) << path.toStdString();
}
