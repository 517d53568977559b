#pragma once

#include "platform/MsgBoxPresenter.h"

// Shows every message box as the program's own dialog (the plain box as the system's).
class MsgBoxDialogPresenter final : public platform::MsgBoxPresenter {
public:
    platform::MsgBoxAnswer present(const platform::MsgBoxDesc& i_desc) override;
};
