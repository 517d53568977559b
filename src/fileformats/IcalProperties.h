#pragma once

#include "fileformats/IcalContent.h"

#include <string>
#include <string_view>

// Property values of the components of an iCal file, as the event reader takes them.

// The component's own first property i_key; null when there is none. Throws UsrError
// "Unterminated ICAL field or line" for a property on which a cut file ends.
const IcalContentLine* findIcalProperty(const IcalComponent& i_component, std::string_view i_key);
// The value of the component's own first property i_key, with its parameters in front when it has
// any ("TZID=Europe/Berlin:20240115T093000"), also stored in o_value; empty when the component has
// no such property. SUMMARY and LOCATION are cut to 4000 bytes, DESCRIPTION to 5000, at the start
// of a UTF-8 character. Throws as findIcalProperty.
const std::string& getIcalPropValue(const IcalComponent& i_component, std::string_view i_key, std::string& o_value);
// The same value as a view into the component's text, without a copy.
std::string_view getIcalPropView(const IcalComponent& i_component, std::string_view i_key);

// A TEXT value ready for storage: a leading CHARSET, ENCODING, LANGUAGE or ALTREP parameter is
// removed, the escapes "\\", "\;" and "\," are undone, "\n" and "\N" become i_newline (by default
// they stay as written) and every double quote is held with a backslash.
std::string cleanIcalTextValue(std::string_view i_value, std::string_view i_newline = "\\n");
// The same into o_text, its content replaced.
void cleanIcalTextValue(std::string_view i_value, std::string_view i_newline, std::string& o_text);
// The text begins with "CHARSET=", "ENCODING=", "LANGUAGE=" or "ALTREP=".
bool isIcalParamStart(std::string_view i_text);
