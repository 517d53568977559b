#pragma once

#include "foundation/Cp1252.h"

#include <string_view>

// Fixed texts of the import and export runs.

// Stands in the import and export reports for the text about the protocol file.
inline constexpr std::string_view protocolFilePlaceHolderStr = "#PROTOCOL_FILE_PLACE_HOLDER#"_w1252;
// Heading of an imported event's original time data, kept in its text.
inline constexpr std::string_view icalImportTimesHeadingStr =
    "\nZEITANGABEN DES EVENTS IN DER IMPORTIERTEN ICAL-DATEI:"_w1252;
// Between the fields of a line of the plain-text export.
inline constexpr std::string_view txtExportFieldSepStr = ":  "_w1252;
