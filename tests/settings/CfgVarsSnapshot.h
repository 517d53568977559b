#pragma once

#include "settings/CfgVarDesc.h"
#include "settings/CfgVarValues.h"

#include <array>
#include <string>
#include <vector>

// Keeps the value of every setting variable of the table and the value texts, and puts them back
// at the end of a test that changes settings.
class CfgVarsSnapshot {
public:
    CfgVarsSnapshot() : savedValues(readCfgVarValues()), savedTexts(cfgValueTexts) {}

    ~CfgVarsSnapshot()
    {
        for (std::size_t i = 0; i < savedValues.size(); ++i)
            writeCfgVarValue(i, savedValues[i]);
        cfgValueTexts = savedTexts;
    }

    CfgVarsSnapshot(const CfgVarsSnapshot&) = delete;
    CfgVarsSnapshot& operator=(const CfgVarsSnapshot&) = delete;

private:
    std::vector<CfgVarValue> savedValues;
    std::array<std::string, NUM_CFG_VARS> savedTexts;
};
