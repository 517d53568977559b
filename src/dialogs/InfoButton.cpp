/*
 * Gives info buttons their shared colours, either on an existing button or on one newly made and
 * registered under its control number.
 */
#include "dialogs/InfoButton.h"

#include "dialogs/CtrlFactory.h"

void setInfoButtonColours(CColorButton& io_button)
{
    io_button.setColors(0x00FFFF, 0x909090, 0x00FFFF, 0x303030);
}

CColorButton* makeInfoButton(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, std::string_view i_caption)
{
    auto* button = makeCtrl<CColorButton>(io_page, i_parent, i_id, i_caption);
    setInfoButtonColours(*button);
    return button;
}
