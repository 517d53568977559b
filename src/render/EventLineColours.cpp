/*
 * Chooses the text and background colours of event lines and day cells for screen and print.
 * getEventLineColours first condenses the event, the day's marks and the settings into a
 * LineFacts, and the rule functions then decide mostly from that. Text and background are picked
 * separately, each with its own branch for lines that start today. The back colour is also an
 * input: where no rule applies, the value the caller set stays. The rules return at the first
 * match, so their order decides which colour wins.
 */
#include "render/EventLineColours.h"

#include "datetime/CDate.h"
#include "event/Event.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <array>

namespace {

using gfx::blackColour;
using gfx::Colour;
using gfx::whiteColour;
using ColourByKind = std::array<Colour, 4>;

// These tables are indexed by EventLineKind, so their order must stay the same as the enum's. Red
// is in the low byte: 0xff0000 is blue.
constexpr ColourByKind evtTextColours{0xff0000, 0x000000, 0x0000a0, 0x000000};
constexpr ColourByKind evtTextColoursToday{0xff0000, 0x000000, 0x000080, 0x000000};
constexpr ColourByKind evtTextColoursGreyed{0xd88080, 0x808080, 0x707090, 0x000000};
constexpr ColourByKind evtTextColoursGreyedFreeDay{0xc06868, 0x686868, 0x585878, 0x000000};
constexpr ColourByKind evtTextColoursGreyedToday{0xb86060, 0x606060, 0x505070, 0x000000};

constexpr Colour greyedPrintText = 0x707070;
constexpr Colour yellowMark = 0x00ffff;
constexpr Colour calendarViewId = 2;

// The facts of one line that the colour rules weigh.
struct LineFacts {
    int kind = 0;
    bool lineMode = false;
    bool printing = false;
    bool weekend = false;
    bool freeDay = false;
    bool colourOn = false;
    bool greyed = false;
    bool yellow = false;
    bool startsToday = false;
    bool multiDay = false;
    bool hasHoliday = false;
};

LineFacts collectFacts(const Event& i_event, int i_kind, int i_mode, const DayMarks& i_marks, bool i_printing,
                       bool i_showMarks)
{
    LineFacts facts;
    // An unknown kind is coloured as an appointment, which keeps the index into the four-entry
    // tables within 0 to 3: 7 becomes 1.
    facts.kind = i_kind >= 0 && i_kind <= dayCellLine ? i_kind : appointmentLine;
    facts.lineMode = i_mode == eventLineMode;
    facts.printing = i_printing;
    facts.weekend = i_event.startDate.isWeekendDay();
    facts.freeDay = facts.weekend || i_marks.isDayOff;
    // Off only for a black-and-white printout, so wherever colourOn is false the line is being
    // printed.
    facts.colourOn = !(i_printing && CfgVars::doPrintBlackWhite);
    const bool marksShown = i_showMarks && CfgVars::doMarkMarkedEvts;
    facts.greyed = i_event.style == 0 && marksShown;
    facts.yellow = i_event.style == 3 && marksShown;
    // Today as the paint took it; reading the clock per event costs a paint more than the rest.
    facts.startsToday = i_event.startDate == getCachedToday();
    facts.multiDay = CfgVars::doUseRealSpanDurationMethods
                         ? i_event.spansSeveralDays()
                         : i_event.startDate != i_event.endDate || i_event.yearSpanMark != 0;
    facts.hasHoliday = i_marks.hasHoliday;
    return facts;
}

Colour todayLineText(const LineFacts& i_facts, const Event& i_event)
{
    const int k = i_facts.kind;
    if (!i_facts.printing && !i_facts.multiDay) {
        if (i_facts.greyed)
            return evtTextColoursGreyedToday[k];
        return i_event.style == 3 ? evtTextColours[k] : evtTextColoursToday[k];
    }
    // Printed lines and lines over several days get here. Without colour a greyed line over
    // several days stays black, unlike a single-day one.
    if (!i_facts.colourOn)
        return i_facts.greyed && !i_facts.multiDay ? greyedPrintText : blackColour;
    if (!i_facts.greyed)
        return evtTextColours[k];
    // Printed single-day lines keep today's greys; lines over several days take the ordinary ones.
    return i_facts.multiDay ? evtTextColoursGreyed[k] : evtTextColoursGreyedToday[k];
}

Colour otherLineText(const LineFacts& i_facts)
{
    const int k = i_facts.kind;
    if (!i_facts.greyed)
        return i_facts.colourOn ? evtTextColours[k] : blackColour;
    if (!i_facts.colourOn)
        return greyedPrintText;
    return i_facts.freeDay ? evtTextColoursGreyedFreeDay[k] : evtTextColoursGreyed[k];
}

Colour textColour(const LineFacts& i_facts, const Event& i_event)
{
    if (!i_facts.lineMode)
        return i_facts.startsToday && !i_facts.printing ? whiteColour : blackColour;
    return i_facts.startsToday ? todayLineText(i_facts, i_event) : otherLineText(i_facts);
}

Colour todayBackground(const LineFacts& i_facts)
{
    if (!i_facts.lineMode) {
        if (!i_facts.printing)
            return todayMarkColour;
        return CfgVars::doPrintBlackWhite ? whiteColour : 0xc0c0ff;
    }
    if (!i_facts.colourOn) {
        if (i_facts.yellow)
            return 0xe0e0e0;
        return i_facts.freeDay ? 0xa0ffff : whiteColour;
    }
    // The yellow mark goes before the print and weekend rules, so a marked line keeps it on paper
    // and on days off.
    if (i_facts.yellow)
        return yellowMark;
    if (i_facts.printing)
        return whiteColour;
    return i_facts.freeDay ? weekendBgColour : viewBgColour;
}

// The background of a printed day cell that carries a holiday entry; the caller's one when the
// holidays are not inverted.
Colour printedHolidayCell(const DayMarks& i_marks, Colour i_current)
{
    // i_current comes back unless holidays are shown and inverted and the day is off; a
    // holidayKind outside 0 to 2 leaves it too. In black and white all kinds share one dark grey.
    if (!(CfgVars::doShowHolidays && CfgVars::invertHolidays && i_marks.isDayOff))
        return i_current;
    if (CfgVars::doPrintBlackWhite)
        return 0x404040;
    switch (i_marks.holidayKind) {
    case 0:
        return 0x008000;
    case 1:
        return 0xc0ffff;
    case 2:
        return whiteColour;
    default:
        return i_current;
    }
}

Colour otherBackground(const LineFacts& i_facts, const DayMarks& i_marks, bool i_useHolidayBg, Colour i_current)
{
    if (!i_facts.weekend && !i_facts.hasHoliday) {
        if (!i_facts.printing)
            return viewBgColour;
        return CfgVars::doPrintBlackWhite || i_facts.lineMode ? whiteColour : 0xe0ffff;
    }
    if (i_facts.printing) {
        if (i_facts.lineMode)
            return whiteColour;
        return i_facts.hasHoliday ? printedHolidayCell(i_marks, i_current) : 0xa0ffff;
    }
    // A weekday gets here through its holiday entry; when that holiday is no day off, the day
    // looks like a working day.
    if (!i_facts.freeDay)
        return viewBgColour;
    return i_useHolidayBg && i_marks.hasHoliday ? holidayBgColour : weekendBgColour;
}

}  // namespace

void getEventLineColours(const Event& i_event, gfx::Colour& o_textColour, gfx::Colour& o_backColour, int i_kind,
                         int i_mode, const DayMarks& i_marks, bool i_printing, bool i_showMarks, bool i_useHolidayBg)
{
    const LineFacts facts = collectFacts(i_event, i_kind, i_mode, i_marks, i_printing, i_showMarks);
    o_textColour = textColour(facts, i_event);
    // Today's day cell is marked only in the view with calendarViewId; in any other view it goes
    // through otherBackground like the cells of other days.
    if (facts.startsToday && (facts.lineMode || CfgVars::actView == calendarViewId)) {
        o_backColour = todayBackground(facts);
        return;
    }
    o_backColour = otherBackground(facts, i_marks, i_useHolidayBg, o_backColour);
    if (facts.lineMode && facts.yellow && !facts.startsToday) {
        if (facts.colourOn)
            o_backColour = yellowMark;
        else
            o_backColour = facts.freeDay ? 0xe0e0e0 : 0xe8e8e8;
    }
}

gfx::Colour getPrintRowBgColour(bool i_freeDay, bool i_inDateArea)
{
    if (i_freeDay) {
        if (CfgVars::doPrintBlackWhite)
            return 0xf0f0f0;
        // doPrintDataAreaColoredOnly extends the weekend colour to the parts outside the date
        // area; without it they stay white.
        return i_inDateArea || CfgVars::doPrintDataAreaColoredOnly ? weekendBgColourBright : whiteColour;
    }
    // Working days are tinted only with both settings on, and i_inDateArea plays no part.
    if (CfgVars::doPrintDataAreaColoredOnly && CfgVars::doPrintEvenWorkdaysColored)
        return CfgVars::doPrintBlackWhite ? 0xfcfcfc : viewBgColourBright;
    return whiteColour;
}

bool isKnownMainType(const Event& i_event)
{
    return i_event.mainType == APP_MTYPE || i_event.mainType == BIRTH_MTYPE;
}

bool showsImportMark(const Event& i_event, bool i_printing)
{
    // The orange is a screen aid: a black-and-white page prints these events like the others.
    return (i_event.markFlags & importedMarkBit) != 0 && importMarksShown &&
           !(i_printing && CfgVars::doPrintBlackWhite);
}
