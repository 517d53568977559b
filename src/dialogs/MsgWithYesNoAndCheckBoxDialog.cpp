/*
 * Runs a Yes/No question whose ways out are gated by flags: OK passes only with okAllowed, cancel
 * only with allowCancel, close with closeAllowed or once okPressed is set. Filling the controls
 * hides whatever has no use in this question; saving reads back nothing but the tick.
 */
#include "dialogs/MsgWithYesNoAndCheckBoxDialog.h"

MsgWithYesNoAndCheckBoxDialog::MsgWithYesNoAndCheckBoxDialog() : MsgBoxDialog(183)
{
    result = 5;
    allowCancel = false;
    button1Text = "     JA     ";
    button2Text = "    NEIN    ";
    // Enter without a visible default button is a plain OK here, not the first button.
    onCommand(ui::IDOK_DLGRESULT, [this] { onOk(); });
}

void MsgWithYesNoAndCheckBoxDialog::exchangeData(bool i_save)
{
    if (i_save) {
        // A check box without a text is hidden, so the state the owner gave it is kept instead of
        // being read back.
        if (!checkBoxText[0].empty())
            checkBoxChecked[0] = isCtrlChecked(MSG_CHECKBOX_CTRLID);
        return;
    }
    if (hideYesNoButtons) {
        showCtrl(MSG_BUTTON1_CTRLID, false);
        showCtrl(MSG_BUTTON2_CTRLID, false);
    }
    if (!titleStr.empty())
        setCaption(titleStr);
    if (!textStr.empty())
        setCtrlText(MESSAGE_CTRLID, textStr);
    if (!checkBoxText[0].empty())
        setCtrlText(MSG_CHECKBOX_CTRLID, checkBoxText[0]);
    else
        showCtrl(MSG_CHECKBOX_CTRLID, false);
    setCtrlChecked(MSG_CHECKBOX_CTRLID, checkBoxChecked[0]);
}

void MsgWithYesNoAndCheckBoxDialog::onOk()
{
    if (okAllowed)
        IdDialog::onOk();
}

void MsgWithYesNoAndCheckBoxDialog::onCancel()
{
    if (allowCancel)
        endDialog(ui::IDCANCEL_DLGRESULT);
}

void MsgWithYesNoAndCheckBoxDialog::onClose()
{
    if (closeAllowed || okPressed)
        MsgBoxDialog::onClose();
}
