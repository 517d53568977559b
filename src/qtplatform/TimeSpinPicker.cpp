/*
 * Brackets the base class's step with a flag that slots called meanwhile can read.
 */
#include "qtplatform/TimeSpinPicker.h"

TimeSpinPicker::TimeSpinPicker(QWidget* i_parent) : QTimeEdit(i_parent) {}

void TimeSpinPicker::stepBy(int i_steps)
{
    stepping = true;
    QTimeEdit::stepBy(i_steps);
    stepping = false;
}
