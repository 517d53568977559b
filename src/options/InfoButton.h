#pragma once

#include "dialogs/CColorButton.h"

#include <string_view>

namespace ui {
class CtrlRegistry;
}

// The option pages' info buttons: a colour button in cyan on grey, dark grey under the mouse.
CColorButton* makeInfoButton(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, std::string_view i_caption);
