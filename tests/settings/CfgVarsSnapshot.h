#pragma once

#include "settings/CfgVarDesc.h"

#include <array>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// Keeps the value of every setting variable of the table and the value texts, and puts them back
// at the end of a test that changes settings.
class CfgVarsSnapshot {
public:
    CfgVarsSnapshot() : savedTexts(cfgValueTexts)
    {
        for (const CfgVarDesc& desc : cfgVarDescTable)
            savedValues.push_back(std::visit([](const auto* i_variable) -> Value { return *i_variable; }, desc.variable));
    }

    ~CfgVarsSnapshot()
    {
        for (std::size_t i = 0; i < cfgVarDescTable.size(); ++i) {
            std::visit(
                [this, i](auto* o_variable) {
                    *o_variable = std::get<std::remove_pointer_t<decltype(o_variable)>>(savedValues[i]);
                },
                cfgVarDescTable[i].variable);
        }
        cfgValueTexts = savedTexts;
    }

    CfgVarsSnapshot(const CfgVarsSnapshot&) = delete;
    CfgVarsSnapshot& operator=(const CfgVarsSnapshot&) = delete;

private:
    using Value = std::variant<int, bool, std::string, float>;
    std::vector<Value> savedValues;
    std::array<std::string, NUM_CFG_VARS> savedTexts;
};
