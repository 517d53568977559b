#pragma once

#include "platform/MsgBoxPresenter.h"

class MsgBoxDialog;

// Shows every message box as the program's own dialog (the plain box as the system's).
class MsgBoxDialogPresenter final : public platform::MsgBoxPresenter {
public:
    platform::MsgBoxAnswer present(const platform::MsgBoxDesc& i_desc) override;
};

// Fills a box from its description as every shown box is filled: title, the text one line down,
// the wanted size, the font of the message, the button texts and whether it may be cancelled.
void prepareMsgBoxDialog(MsgBoxDialog& io_dialog, const platform::MsgBoxDesc& i_desc);
