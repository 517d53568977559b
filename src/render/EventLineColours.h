#pragma once

#include "platform/Colour.h"

class Event;

// What the caller knows of the day a line belongs to.
struct DayMarks {
    bool hasHoliday = false;  // the day carries a holiday entry
    bool isDayOff = false;    // a public day off, coloured like a weekend
    int holidayKind = 0;      // 0 legal everywhere, 1 legal in the selected state, 2 not legal
};

// The kind of line coloured: an event line of a birthday, an appointment or a series date, or a
// day cell of the date column.
enum EventLineKind { birthdayLine = 0, appointmentLine = 1, seriesLine = 2, dayCellLine = 3 };

// An appointment or a birthday: the main types the documents draw.
bool isKnownMainType(const Event& i_event);

// The background that marks the events of the last import.
inline constexpr gfx::Colour importMarkBgColour = 0x00A0FF;

// Whether the event is drawn on the import mark's background: an event of the last import while
// the marks are shown, except on a black-and-white printout, which has no colour.
bool showsImportMark(const Event& i_event, bool i_printing);

// The date of a 29 February row shown in a year without that day: greyed like a greyed
// appointment.
inline constexpr gfx::Colour extra29FebTextColour = 0x808080;

// The mode of the colouring: the date column of a day or an event line.
enum EventLineMode { dayCellMode = 0, eventLineMode = 1 };

// The text and background colours of an event line or a day cell (for a day cell i_event is a
// scratch event starting on the day). Leaves an output it has no rule for as the caller set it.
// i_showMarks allows the marking styles; i_useHolidayBg gives days off with a holiday the holiday
// background. Also refreshes the shared today date.
void getEventLineColours(const Event& i_event, gfx::Colour& o_textColour, gfx::Colour& o_backColour, int i_kind,
                         int i_mode, const DayMarks& i_marks, bool i_printing, bool i_showMarks, bool i_useHolidayBg);

// The background of a part of a printed list row on a day off or a working day.
gfx::Colour getPrintRowBgColour(bool i_freeDay, bool i_inDateArea);
