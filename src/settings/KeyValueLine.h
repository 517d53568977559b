#pragma once

#include <string>

// One "key=value" line of the settings file, split at the first "=" and kept untrimmed.
struct KeyValueLine {
    std::string key;
    std::string value;
};
