/*
 * Reads and sets the date of a calendar or date field through one pair of functions, which find
 * the control's type at run time.
 */
#include "dialogs/DateTimeCtrl.h"

#include <QCalendarWidget>
#include <QDateEdit>

namespace {

CDate fromQDate(const QDate& i_date)
{
    if (!i_date.isValid())
        return nullDate;
    return {i_date.day(), i_date.month(), i_date.year()};
}

}  // namespace

CDate getDateTimeCtrlDate(const QWidget* i_control)
{
    // qobject_cast gives null for a null pointer as well as for another type, so both cases fall
    // through to the null date.
    if (const auto* calendar = qobject_cast<const QCalendarWidget*>(i_control))
        return fromQDate(calendar->selectedDate());
    if (const auto* dateEdit = qobject_cast<const QDateEdit*>(i_control))
        return fromQDate(dateEdit->date());
    return nullDate;
}

void setDateTimeCtrlDate(QWidget* i_control, const CDate& i_date)
{
    // QDate takes year, month, day, the reverse of CDate's order.
    const QDate date(i_date.getYear(), i_date.getMonth(), i_date.getDay());
    if (auto* calendar = qobject_cast<QCalendarWidget*>(i_control))
        calendar->setSelectedDate(date);
    else if (auto* dateEdit = qobject_cast<QDateEdit*>(i_control))
        dateEdit->setDate(date);
}
