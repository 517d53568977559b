#pragma once

#include <string>

// The reports at the end of an iCal import: the reminders that had to be converted (lead times,
// several reminders, e-mail reminders, absolute times), the recurrence rules not wholly taken, the
// events left out or cut back, the properties that could not be read and the characters replaced,
// each with its protocol file, each only when its collector holds notices. i_numImported is the
// number of events the import took in. Empties the collectors.
void reportIcalImportNotices(const std::string& i_importPath, int i_numImported);
// Of those only the reports of what the calendar lacks of the file (events left out or cut back,
// properties and recurrence parts not taken, characters replaced): an import without the end
// report still tells them. Empties every collector.
void reportIcalImportLosses(const std::string& i_importPath, int i_numImported);
