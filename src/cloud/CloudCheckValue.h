#pragma once

#include "cloud/CloudCatalogEntry.h"

#include <cstddef>
#include <string>
#include <string_view>

// The check value of a text: the first i_length (16 to 64) lower-case hex digits of the SHA3-256
// of the text without its line breaks, followed by the check-value suffix; empty for another length.
std::string computeCloudCheckValue(std::string_view i_text, std::size_t i_length);

// The downloaded text matches the check value of its catalogue line; never for an empty one.
bool verifyCloudFileCheckValue(std::string_view i_text, const CloudCatalogEntry& i_entry);
