#include "dialogs/FillComboBox.h"

#include "qtplatform/UiText.h"

#include <QComboBox>

#include <algorithm>

// The count says how many of the strings are in use; a longer table is cut, a shorter one never overrun.
void fillComboBoxWithStrings(std::vector<std::string> i_strs, int i_count, QComboBox* io_comboBox)
{
    if (io_comboBox == nullptr)
        return;
    io_comboBox->clear();
    const auto count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(i_count, 0)), 0, i_strs.size());
    for (std::size_t i = 0; i < count; ++i)
        io_comboBox->addItem(ui::toQString(i_strs[i]));
}
