#pragma once

#include "settings/MiscTexts.h"

#include <cstdint>
#include <string>
#include <string_view>

// The reminder token of a subject: an asterisk alone, or an asterisk, one to four digits and a
// unit letter, ended by a blank or a comma ("*", "*30m", "*2d", "*1M").

// The unit letters (countUnitLetters) stand in the order of PRESPAN_UNIT: minutes, hours, days,
// weeks, months; a token ends at one of listSeparatorChars.

bool isBlankOrComma(char i_char);
bool isAsterisk(char i_char);
// Index of the first blank or comma; -1 when there is none.
int findFirstBlankOrComma(std::string_view i_text);

// From the first "*" up to the first blank or comma (excluded); empty unless that end follows
// the asterisk.
std::string extractReminderToken(std::string_view i_text);
// Starts with its only leading "*", has one to four characters up to its last digit and one
// after it, and holds a unit letter. What stands between is checked by ParsedReminder::parseFrom.
bool isValidReminderToken(std::string_view i_token);

class ParsedReminder {
public:
    ParsedReminder() = default;
    ParsedReminder(bool i_hasReminder, std::uint32_t i_leadTime, int i_leadUnit, bool i_isInvalid);

    void set(bool i_hasReminder, std::uint32_t i_leadTime, int i_leadUnit, bool i_isInvalid);
    void clear();
    bool operator==(const ParsedReminder& i_other) const = default;

    // Reads the token that i_text starts with; a text that does not start with "*" changes
    // nothing. A rejected token sets isInvalid.
    void parseFrom(std::string_view i_text);

    bool hasReminder = false;
    std::uint32_t leadTime = 0;  // in leadUnit, 0..9999
    int leadUnit = 0;            // PRESPAN_UNIT
    bool isInvalid = false;
};
