#include "qtplatform/TimeSpinPicker.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

TimeSpinPicker::TimeSpinPicker(QWidget* i_parent) : QTimeEdit(i_parent)
{
    // The clicks land on the text field inside the picker.
    lineEdit()->installEventFilter(this);
}

void TimeSpinPicker::stepBy(int i_steps)
{
    stepping = true;
    QTimeEdit::stepBy(i_steps);
    stepping = false;
}

bool TimeSpinPicker::eventFilter(QObject* i_watched, QEvent* i_event)
{
    // The press has placed the cursor; a click that did not drag a selection selects its part.
    if (i_watched == lineEdit() && i_event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(i_event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QTimeEdit::eventFilter(i_watched, i_event);
}

void TimeSpinPicker::keyPressEvent(QKeyEvent* i_event)
{
    if (i_event->matches(QKeySequence::SelectAll)) {
        setSelectedSection(sectionAt(0));
        i_event->accept();
        return;
    }
    QTimeEdit::keyPressEvent(i_event);
    const bool jumped = i_event->key() == Qt::Key_Home || i_event->key() == Qt::Key_End;
    if (jumped && !lineEdit()->hasSelectedText())
        setSelectedSection(i_event->key() == Qt::Key_Home ? sectionAt(0) : sectionAt(sectionCount() - 1));
}
