#pragma once

#include <QKeyEvent>

// Tab without Shift, Strg or Alt: the key that moves on to the next part of a typed date, or to
// the next field.
inline bool isForwardTab(const QKeyEvent& i_event)
{
    return i_event.key() == Qt::Key_Tab &&
           (i_event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}
