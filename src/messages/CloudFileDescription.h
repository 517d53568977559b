#pragma once

#include "datetime/CDate.h"

#include <span>
#include <string>

// The short description of a calendar file that the cloud catalogue offers.

// What the description reads of a catalogue entry.
struct CloudEntryDescription {
    std::string nameAndContent;
    CDate lastChange{nullDate};
};

// The events of an iCal text: "VEVENT" occurs once in the begin and once in the end line of each.
int countCloudFileEvents(const std::string& i_fileText);

// Describes the entry at i_entryIndex of i_catalogue and the downloaded i_fileText, with the note
// when i_showNote is set and the note is not empty. An index outside the catalogue leaves the
// entry's name and date out. Texts from the server are shown as plain text.
int showCloudCalFileDescription(std::span<const CloudEntryDescription> i_catalogue, int i_entryIndex,
                                const std::string& i_fileText, bool i_showNote, const std::string& i_note);
