/*
 * Brackets the base class's step with a flag, so handlers running during it can recognise it.
 */
#include "entry/TimeSpinPicker.h"

void TimeSpinPicker::stepBy(int i_steps)
{
    stepping = true;
    QTimeEdit::stepBy(i_steps);
    stepping = false;
}
