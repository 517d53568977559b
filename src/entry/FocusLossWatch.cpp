/*
 * Installs itself as an event filter on its field and runs the handler when the field gets a
 * FocusOut, without swallowing the event.
 */
#include "entry/FocusLossWatch.h"

#include <QEvent>
#include <QWidget>

FocusLossWatch::FocusLossWatch(QWidget* i_field, std::function<void()> i_onLoss)
    : QObject(i_field), onLoss(std::move(i_onLoss))
{
    i_field->installEventFilter(this);
}

bool FocusLossWatch::eventFilter(QObject* i_watched, QEvent* i_event)
{
    if (i_event->type() == QEvent::FocusOut && onLoss)
        onLoss();
    return QObject::eventFilter(i_watched, i_event);
}
