#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The values of the setting variables of the table, to compare them or to put them back later.

using CfgVarValue = std::variant<int, bool, std::string, float>;

// The value of every setting variable, in table order.
std::vector<CfgVarValue> readCfgVarValues();
// Puts i_value into the variable at i_index of the table; its alternative must be the variable's.
void writeCfgVarValue(std::size_t i_index, const CfgVarValue& i_value);
