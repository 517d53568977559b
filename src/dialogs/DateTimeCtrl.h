#pragma once

#include "datetime/CDate.h"

class QWidget;

// The date selected in a month calendar (QCalendarWidget) or a date field (QDateEdit);
// the null date without a control or without a valid selection.
CDate getDateTimeCtrlDate(const QWidget* i_control);

// Selects the date in such a control; nothing without a control.
void setDateTimeCtrlDate(QWidget* i_control, const CDate& i_date);
