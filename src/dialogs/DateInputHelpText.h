#pragma once

#include <string>

// What to type into a date field: shown when a date field holds no date.
std::string buildDateInputHelpText();
