#pragma once

#include "dialogs/MsgBoxDialog.h"
#include "dialogs/SaveWaitBox.h"

// The Yes/No question with a check box ("JA" and "NEIN"), the form of the hints bound to
// settings. It cannot be cancelled unless allowed; result stays 5 until a button answers. The
// background timer may end it (as the save-wait box) through endFromAnyThread.
class MsgWithYesNoAndCheckBoxDialog : public MsgBoxDialog, public SaveWaitBoxCloser {
public:
    MsgWithYesNoAndCheckBoxDialog();

    void setHideYesNoButtons(bool i_hide) { hideYesNoButtons = i_hide; }
    void setOkAllowed(bool i_allowed) { okAllowed = i_allowed; }
    void setCloseAllowed(bool i_allowed) { closeAllowed = i_allowed; }

    // Ends the box with the OK code on its own thread; callable from any thread while the box exists.
    void endFromAnyThread() override { endDialogFromAnyThread(ui::IDOK_DLGRESULT); }

    bool hideYesNoButtons = false;

protected:
    void exchangeData(bool i_save) override;
    void onOk() override;
    void onCancel() override;
    void onClose() override;
};
