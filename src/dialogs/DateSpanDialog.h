#pragma once

#include "dialogs/QorDialogBase.h"

// Control numbers of DateSpanDialog besides the date entry of the base.
enum DateSpanCtrlId {
    DSD_FIRST_LABEL_CTRLID = 1401,
    DSD_SECOND_LABEL_CTRLID = 1402,
};

// Asks for two dates, picked from month calendars or typed; the owner then reports the time span
// between them. The dates follow the input while the dialog is open.
class DateSpanDialog : public QorDialogBase {
public:
    DateSpanDialog();

    // The earlier date becomes the first, the other the second; on equal dates i_a is the first.
    void setDates(const CDate& i_a, const CDate& i_b);

    // Empty dates open on today.
    CDate firstDate{0, 0, 0};
    CDate secondDate{0, 0, 0};

protected:
    void onInitDialog() override;
    void onOk() override;

private:
    void buildTemplate();
};
