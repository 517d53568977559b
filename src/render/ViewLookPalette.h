#pragma once

#include "platform/Colour.h"

// The colours every view, the navigation pane, the quick info, the dialogs and the HTML export
// draw in. Only computeViewLookPalette writes them (appLookAccentColour getAppLookAccentColour);
// until the first computation they hold the colours of the default theme and look.

// Backgrounds of the view and workday rows, of weekend and day-off rows, and of day-off rows
// with a holiday (the weekend colour), plain and brightened by 5 %.
extern gfx::Colour viewBgColour;
extern gfx::Colour weekendBgColour;
extern gfx::Colour holidayBgColour;
extern gfx::Colour viewBgColourBright;
extern gfx::Colour weekendBgColourBright;
// Two parts view background and one part weekend background, plain and bright.
extern gfx::Colour mixedBgColour;
extern gfx::Colour mixedBgColourBright;
// The month rows: the darker colour of the application look.
extern gfx::Colour monthRowColour;
// Today's date cell and the base of today's gradient.
extern gfx::Colour todayMarkColour;
// The notes of the summer-time switch days.
extern gfx::Colour dstChangeColour;
// The sun times; the sunset on workdays is always the same.
extern gfx::Colour sunriseWorkdayColour;
extern gfx::Colour sunriseWeekendColour;
extern gfx::Colour sunsetWeekendColour;
inline constexpr gfx::Colour sunsetWorkdayColour = 0x0054d8;
// The week number after the week label; the label itself is 0xb8b8b8 less the darkening.
extern gfx::Colour weekNumberColour;
extern gfx::Colour weekLabelDarkening;
// Today's sun times are drawn in 0x80ffff (true) or 0x68f8ff (false).
extern bool paleTodayText;
// The scheme colour of the dialogs and the darker colour of the application look.
extern gfx::Colour dialogColour;
extern gfx::Colour appLookAccentColour;
extern gfx::Colour quickInfoBgColour;
// The navigation pane's month calendar: background, day text, title background and title text;
// the days of the neighbouring months are always the same grey.
extern gfx::Colour navCalBackColour;
extern gfx::Colour navCalTextColour;
extern gfx::Colour navCalTitleBackColour;
extern gfx::Colour navCalTitleTextColour;
inline constexpr gfx::Colour navCalTrailingTextColour = 0xc0c0c0;

// Computes the palette for the view theme i_viewLook from the current application look, the
// navigation colour variant and whether weekend rows are brightened. For a theme outside 0-11 the
// backgrounds are those of "Olivgrün" and the colours that only a theme sets keep their values;
// for a variant outside 0-2 the navigation colours keep theirs.
void computeViewLookPalette(int i_viewLook);

// Sets appLookAccentColour to the darker colour of the current application look.
void getAppLookAccentColour();
