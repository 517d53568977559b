/*
 * Copies the setting variables out through the descriptor table and puts single values back, with
 * the table index as the link between both directions.
 */
#include "settings/CfgVarValues.h"

#include "settings/CfgVarDesc.h"

#include <type_traits>

std::vector<CfgVarValue> readCfgVarValues()
{
    std::vector<CfgVarValue> values;
    values.reserve(cfgVarDescTable.size());
    for (const CfgVarDesc& desc : cfgVarDescTable)
        values.push_back(std::visit([](const auto* i_variable) -> CfgVarValue { return *i_variable; }, desc.variable));
    return values;
}

void writeCfgVarValue(std::size_t i_index, const CfgVarValue& i_value)
{
    // Nothing is converted: std::get throws std::bad_variant_access when i_value holds another
    // type than the variable. The index is not checked.
    std::visit([&i_value](auto* o_variable) { *o_variable = std::get<std::remove_pointer_t<decltype(o_variable)>>(i_value); },
               cfgVarDescTable[i_index].variable);
}
