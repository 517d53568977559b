#pragma once

#include <string>
#include <vector>

class QComboBox;

// Replaces the items of the combo box by the first i_count texts (Windows-1252) in list order.
// Without a combo box nothing happens.
void fillComboBoxWithStrings(std::vector<std::string> i_strs, int i_count, QComboBox* io_comboBox);
