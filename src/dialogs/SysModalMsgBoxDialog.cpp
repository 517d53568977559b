/*
 * Adds stay-on-top and application modality to MsgBoxDialog, and hides the third button before the
 * base initialises.
 */
#include "dialogs/SysModalMsgBoxDialog.h"

SysModalMsgBoxDialog::SysModalMsgBoxDialog() : MsgBoxDialog(1411)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
}

void SysModalMsgBoxDialog::onInitDialog()
{
    showCtrl(MSG_BUTTON3_CTRLID, false);
    MsgBoxDialog::onInitDialog();
}
