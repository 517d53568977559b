#pragma once

#include "dialogs/MsgBoxDialog.h"

// A message box that stays above every window; it has no third button.
class SysModalMsgBoxDialog : public MsgBoxDialog {
public:
    SysModalMsgBoxDialog();

protected:
    void onInitDialog() override;
};
