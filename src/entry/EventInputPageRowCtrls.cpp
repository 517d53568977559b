// The change notifications of the main page's start and end rows: the pickers report their
// changes, the number fields the user's edits and the loss of the focus. The page's own writes
// do not reach the handlers: the pickers are written with their notification blocked, and a
// field reports only what the user typed.
#include "entry/EventInputPage.h"

#include "entry/DateRowCtrls.h"
#include "qtplatform/FocusLossWatch.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

namespace {

struct FieldHandlers {
    int id;
    void (EventInputPage::*onChange)();
    void (EventInputPage::*onLoss)();
};

}  // namespace

void EventInputPage::connectDateTimeCtrls()
{
    connect(startDatePicker, &QDateEdit::dateChanged, this, [this] { onStartDatePicked(); });
    connect(endDatePicker, &QDateEdit::dateChanged, this, [this] { onEndDatePicked(); });
    connect(startTimePicker, &QTimeEdit::timeChanged, this, [this] { onStartTimePicked(); });
    connect(endTimePicker, &QTimeEdit::timeChanged, this, [this] { onEndTimePicked(); });
    // Hour and minute step apart and wrap within their range, as the user sees them.
    for (QTimeEdit* picker : {startTimePicker, endTimePicker})
        picker->setWrapping(true);

    const FieldHandlers fields[] = {
        {EIP_START_DAY_CTRLID, &EventInputPage::onStartDateFieldChange, &EventInputPage::onStartDayKillFocus},
        {EIP_START_MONTH_CTRLID, &EventInputPage::onStartDateFieldChange, &EventInputPage::onStartMonthKillFocus},
        {EIP_START_YEAR_CTRLID, &EventInputPage::onStartDateFieldChange, &EventInputPage::onStartYearKillFocus},
        {EIP_START_HOUR_CTRLID, &EventInputPage::onStartTimeFieldChange, &EventInputPage::onStartHourKillFocus},
        {EIP_START_MINUTE_CTRLID, &EventInputPage::onStartTimeFieldChange, &EventInputPage::onStartMinuteKillFocus},
        {EIP_END_DAY_CTRLID, &EventInputPage::onEndDayChange, &EventInputPage::onEndDayKillFocus},
        {EIP_END_MONTH_CTRLID, &EventInputPage::onEndMonthChange, &EventInputPage::onEndMonthKillFocus},
        {EIP_END_YEAR_CTRLID, &EventInputPage::onEndYearChange, &EventInputPage::onEndYearKillFocus},
        {EIP_END_HOUR_CTRLID, &EventInputPage::onEndHourChange, &EventInputPage::onEndHourKillFocus},
        {EIP_END_MINUTE_CTRLID, &EventInputPage::onEndMinuteChange, &EventInputPage::onEndMinuteKillFocus},
    };
    for (const FieldHandlers& field : fields) {
        auto* edit = qobject_cast<QLineEdit*>(ctrl(field.id));
        const auto onChange = field.onChange;
        const auto onLoss = field.onLoss;
        connect(edit, &QLineEdit::textEdited, this, [this, onChange] { (this->*onChange)(); });
        new FocusLossWatch(edit, [this, onLoss] { (this->*onLoss)(); });
    }
}

EventInputPage::~EventInputPage()
{
    for (const RowCtrlIds& row : rowCtrlIds) {
        for (const int id : {row.day, row.month, row.year, row.hour, row.minute}) {
            const QObjectList children = ctrl(id)->children();
            for (QObject* child : children) {
                if (dynamic_cast<FocusLossWatch*>(child) != nullptr)
                    delete child;
            }
        }
    }
}
