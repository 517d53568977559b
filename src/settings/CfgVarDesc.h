#pragma once

#include <array>
#include <string>
#include <variant>

enum CfgType {
    CFGTYPE_INT = 0,
    CFGTYPE_BOOL = 1,
    CFGTYPE_STRING = 2,
    CFGTYPE_FLOAT = 3,
};

enum CfgAccess {
    CFGACC_READ_WRITE = 0,  // taken from the settings file and written to it
    CFGACC_READ_ONLY = 1,   // taken from the file, never written
    CFGACC_WRITE_ONLY = 2,  // written, never taken from the file
};

// The setting variable a key is bound to; the alternative's index equals the descriptor's CfgType.
using CfgVarRef = std::variant<int*, bool*, std::string*, float*>;

// Binds one key of the settings file to its variable.
struct CfgVarDesc {
    CfgType valueType;
    const char* keyName;  // compared byte for byte; three keys end in a blank
    CfgVarRef variable;
    CfgAccess access;
};

inline constexpr int NUM_CFG_VARS = 305;

// Every setting, in the order of the lines of a written settings file.
extern const std::array<CfgVarDesc, NUM_CFG_VARS> cfgVarDescTable;

// The text form of each value, in table order; filled while the settings file is written.
extern std::array<std::string, NUM_CFG_VARS> cfgValueTexts;
