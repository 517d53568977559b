#pragma once

#include "qtplatform/PickerTyping.h"

#include <QDateEdit>

// The date picker of the dialogs: a short date (dd.MM.yyyy) from 1601 to 9999 with a drop-down
// month calendar, typed into part by part as PickerTyping says ("24.12.2027" after Strg+A is
// 24.12.2027, "28" after a click on the day the 28th).
class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* i_parent = nullptr);

private:
    PickerTyping typing{this, lineEdit()};
};
