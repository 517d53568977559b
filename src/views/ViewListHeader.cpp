// The list's title band, the bands under its header and the titles of the groups of a special list.
#include "views/ViewList.h"

#include "fileformats/ImportMode.h"
#include "foundation/Cp1252.h"
#include "render/ColourArithmetic.h"
#include "render/DocList.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "render/TextColourScope.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/SettingsStoreState.h"
#include "store/EventStoreState.h"
#include "views/ListColours.h"
#include "views/ViewGlobals.h"

#include <array>

namespace {

constexpr int bandHeight = 4;

// The inner background's brightening by the theme (2..11) for appointments only, birthdays only
// and both.
constexpr std::array<float, 10> appointmentsFactors{1.1f, 1.15f, 1.075f, 1.05f, 1.05f, 1.05f, 1.1f, 1.15f, 1.1f, 1.075f};
constexpr std::array<float, 10> birthdaysFactors{1.1f, 1.15f, 1.2f, 1.2f, 1.25f, 1.25f, 1.1f, 1.2f, 1.1f, 1.25f};
constexpr std::array<float, 10> bothFactors{1.1f, 1.15f, 1.075f, 1.075f, 1.15f, 1.15f, 1.1f, 1.1f, 1.1f, 1.25f};
constexpr float otherThemeFactor = 1.2f;

// Theme 2 maps to index 0. Theme 5 therefore reads index 3: 1.05 for appointments only, 1.2 for
// birthdays only and 1.075 for both. The range check must come before the subtraction, as the
// tables have just ten entries.
float innerBackgroundFactor()
{
    const int look = CfgVars::viewLook;
    if (look < 2 || look > 11)
        return otherThemeFactor;
    const auto index = static_cast<std::size_t>(look - 2);
    if (!CfgVars::doShowBirth)
        return appointmentsFactors[index];
    return anyEventKindShown ? bothFactors[index] : birthdaysFactors[index];
}

}  // namespace

TitleBandColours getTitleBandColours()
{
    const bool birthdays = CfgVars::doShowBirth;
    const bool appointments = anyEventKindShown;
    // With neither kind shown there is no kind colour, so plain black and white are returned
    // before a brightening factor is looked up.
    if (!birthdays && !appointments)
        return {gfx::blackColour, gfx::whiteColour, gfx::blackColour, gfx::whiteColour};
    const gfx::Colour inner = scaleColourClamped(viewBgColour, false, innerBackgroundFactor());
    if (!appointments)
        return {listColours::birthdays, listColours::birthdays, listColours::birthdaysTitleText, inner};
    const gfx::Colour kind = birthdays ? listColours::bothKinds : listColours::appointments;
    return {kind, kind, kind, inner};
}

// Gives exactly the distance that drawRowDecoration moves the cursor, so both must change
// together. For a line height of 21 the parts are 10, then 10 + 19.5 cut to 29, then 63 more: 92.
// The drawing moves by 10, 19 and 63, which is also 92.
int ViewList::measureTitleBand() const
{
    const int line = getLineHeight();
    return truncated(truncated(line * 0.5) + (line + 5) * 0.75) + truncated(line * 3.0);
}

void ViewList::drawRowDecoration(PrintDC& io_cursor, gfx::Surface& io_surface, int i_mode)
{
    getHeadingText(listYearDigits(), 2);
    const TitleBandColours colours = getTitleBandColours();
    // Stored before the measuring pass returns, because calcContentHeight adds this height to the
    // rows.
    listTitleHeight = measureTitleBand();
    if (i_mode == 1)
        return;
    const int line = getLineHeight();
    io_cursor.y += truncated(line * 0.5);
    const int x0 = getTimeColumnX();
    const int y0 = io_cursor.y;
    const int width = getTotalWidth() - x0;
    const int edge = truncated(line * 0.5);
    // For a line height of 20 the band is 60 pixels high and its inner part 40, leaving a 10-pixel
    // edge above and below. A pass with drawing disabled skips the rectangles but still moves the
    // cursor, so positions below stay the same.
    if (io_cursor.drawEnabled) {
        io_surface.fillRect(io_cursor.xOrg + x0, io_cursor.yOrg + y0, width, 3 * line, colours.band);
        io_surface.fillRect(io_cursor.xOrg + x0, io_cursor.yOrg + y0 + edge, width, 3 * line - 2 * edge,
                            colours.inner);
    }
    io_cursor.y += truncated((line + 5) * 0.75);
    io_cursor.x = x0 + 2 * edge;
    {
        const TextColourScope restored(io_surface);
        io_cursor.setTextColor(colours.text);
        io_cursor.setBkColor(colours.inner);
        io_cursor.printText(listTitleText, false);
    }
    // Counted from the text's y, not from the band's top: for a line height of 20 the cursor ends
    // 18 + 60 = 78 pixels below the top, 18 below the band's lower edge.
    io_cursor.y += truncated(line * 3.0);
}

void ViewList::drawHeaderSeparators(gfx::Surface& io_surface)
{
    if (isPrinting())
        return;
    const gfx::Colour colour = getTitleBandColours().kind;
    curPrintDC.rowX = getTimeColumnX();
    // From a starting y of 100 the bands are filled at 108 and 115, the cursor ends at 127 and the
    // stored row offset is 119. That offset lies 19 below the start, the same value
    // listHeaderHeight passes on to calcContentHeight. Changing one of the steps means adapting
    // these numbers too.
    curPrintDC.y += 8;
    fillDayRowRect(io_surface, colour, bandHeight, false);
    curPrintDC.y += 7;
    fillDayRowRect(io_surface, colour, bandHeight, false);
    curPrintDC.y += 12;
    // "Heute" scrolls to this y, in pixels.
    setRowOffset(curPrintDC.y - 8);
    listHeaderHeight = 19;
}

void ViewList::buildListTitle(gfx::Surface& io_surface, int i_subKind, int i_kind)
{
    std::string kindName = "Unbekannter Eventtyp";
    gfx::Colour kindColour = listColours::appointments;
    if (i_kind == 0) {
        kindName = "Termine";
    } else if (i_kind == 1 && i_subKind == 1) {
        // The birthday pair must be tested first, since the next branch takes any other sub-kind
        // of kind 1. A kind other than 0 or 1 keeps the "unknown" name and the appointments
        // colour.
        kindName = "Geburtstage";
        kindColour = listColours::birthdays;
    } else if (i_kind == 1) {
        kindName = "Terminserien";
        kindColour = listColours::series;
    }
    // The search mode takes precedence over the import mode. The import wording depends on whether
    // the import only added events or could also update them.
    if (isSearchResultListMode)
        listTitleText = "Gefundene " + kindName + " bei der Suche nach \"" + curFindSettings.term + "\"";
    else if (isLastImportListMode)
        listTitleText = std::string(importMode == ADD_IMODE ? "Beim letzten Import hinzugefügte "_w1252
                                                        : "Beim letzten Import hinzugefügte oder aktualisierte "_w1252) +
                        kindName;

    // The vertical steps are scaled for the printer and cut one by one. At scale 1 and a line
    // height of 20 they are 30, 8, 28 and 15, so the title takes 81 pixels; on paper the leading
    // 30 are left out.
    const float scaleY = printScaleFactorY;
    const int line = getLineHeight();
    curPrintDC.rowX = getTimeColumnX();
    if (!isPrinting())
        curPrintDC.y += truncated(line * 1.5 * scaleY);
    fillDayRowRect(io_surface, listColours::warning, bandHeight, false);
    curPrintDC.y += truncated(8 * scaleY);
    {
        const TextColourScope restored(io_surface);
        curPrintDC.setTextColor(kindColour);
        curPrintDC.setBkColor(viewBgColour);
        curPrintDC.x = getTimeColumnX();
        curPrintDC.printText(listTitleText, false);
    }
    curPrintDC.y += truncated(line * 1.4 * scaleY);
    fillDayRowRect(io_surface, listColours::warning, bandHeight, false);
    curPrintDC.y += truncated(line * 0.75 * scaleY);
}
