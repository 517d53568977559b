#include "qtplatform/DatePicker.h"

DatePicker::DatePicker(QWidget* i_parent) : QDateEdit(i_parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
}
