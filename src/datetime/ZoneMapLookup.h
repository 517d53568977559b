#pragma once

#include <string>

// The display name stored for a zone key in the key-to-name zone map; empty when the key is not
// there.
std::string lookupTimeZoneMapValue(const std::string& i_key);
