#pragma once

#include <string>

// The outcome of checking one text field of the main page at saving.
struct TextCheckResult {
    bool ok = true;
    std::string errorText;
};
