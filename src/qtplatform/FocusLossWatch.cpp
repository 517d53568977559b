#include "qtplatform/FocusLossWatch.h"

#include <QFocusEvent>
#include <QWidget>

FocusLossWatch::FocusLossWatch(QWidget* i_field, std::function<void()> i_onLoss, Scope i_scope)
    : QObject(i_field), onLoss(std::move(i_onLoss)), scope(i_scope)
{
    i_field->installEventFilter(this);
}

bool FocusLossWatch::eventFilter(QObject* i_watched, QEvent* i_event)
{
    if (i_event->type() == QEvent::FocusOut && onLoss) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(i_event)->reason();
        const bool toOtherWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (scope == Scope::anyLoss || !toOtherWindow)
            onLoss();
    }
    return QObject::eventFilter(i_watched, i_event);
}
