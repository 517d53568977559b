#pragma once

#include "dialogs/CColorButton.h"

#include <string_view>

namespace ui {
class CtrlRegistry;
}

// The dialogs' info buttons: cyan on grey, dark grey under the mouse.
void setInfoButtonColours(CColorButton& io_button);
CColorButton* makeInfoButton(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, std::string_view i_caption);
