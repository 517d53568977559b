#include "qtplatform/TimeSpinPicker.h"

#include "qtplatform/PickerTyping.h"

TimeSpinPicker::TimeSpinPicker(QWidget* i_parent) : QTimeEdit(i_parent)
{
    new PickerTyping(this, lineEdit());
}

void TimeSpinPicker::stepBy(int i_steps)
{
    stepping = true;
    QTimeEdit::stepBy(i_steps);
    stepping = false;
}
