#pragma once

#include <string_view>

class CDate;

// How a dialog's OK checks its input field.
enum DlgInputKind {
    NO_INKIND = 0,
    TEXT_INKIND = 1,
    DATE_INKIND = 2,
    UINT32_INKIND = 3,
};

// Each check tells the user why it refuses an input (through the message boxes) and returns
// whether the input is accepted; a refused input keeps the dialog open.

// An empty text is refused unless i_allowEmpty.
bool validateTextInput(std::string_view i_text, bool i_allowEmpty);

// Up to 10 decimal digits of a value up to 4294967295; the empty text is 0. o_value is set only
// for an accepted text.
bool validateUint32Input(std::string_view i_text, unsigned& o_value);

// A date typed as text must be a date; a date picked from a calendar may be empty.
bool validateDateInput(const CDate& i_date, bool i_pickedFromCalendar);
