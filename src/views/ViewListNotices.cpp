// The one-line notices of the special lists and the header of the cloud file list.
#include "views/ViewList.h"

#include "foundation/Cp1252.h"
#include "platform/Surface.h"
#include "render/ColourArithmetic.h"
#include "render/PrintDC.h"
#include "render/TextColourScope.h"
#include "render/ViewLookPalette.h"
#include "views/FontHandler.h"
#include "views/ListColours.h"
#include "views/ListTextWriter.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A single Windows-1252 byte, matching the encoding of the _w1252 texts it is joined with.
constexpr char bullet = '\x95';

// Writes i_text at curPrintDC in i_colour on i_backColour; the colours and the background mode
// are set back afterwards.
void printNotice(std::string_view i_text, gfx::Colour i_colour, gfx::Colour i_backColour, int i_lineHeight)
{
    // Without a surface nothing is written and the cursor stays where it is.
    if (curPrintDC.cdc == nullptr)
        return;
    const TextColourScope restored(*curPrintDC.cdc);
    // Opaque mode makes the back colour show behind the characters.
    curPrintDC.cdc->setBackgroundMode(gfx::BackgroundMode::Opaque);
    curPrintDC.setBkColor(i_backColour);
    // The writer needs a line list; a local one keeps the notices out of summaryLines.
    std::vector<std::string> lines;
    ListTextWriter writer(curPrintDC, i_lineHeight, i_colour, lines);
    writer.write(i_text);
}

// The width of the widest of i_text's lines in the surface's font.
int widestLineWidth(const gfx::Surface& i_surface, std::string_view i_text)
{
    int widest = 0;
    // A missing final newline is handled by limiting the end to the text's size. "ab\ncde\n" is
    // measured as "ab" and "cde"; start then equals the size and the loop ends, so a trailing
    // newline adds no empty line.
    for (std::size_t start = 0; start < i_text.size();) {
        const std::size_t end = std::min(i_text.find('\n', start), i_text.size());
        widest = std::max(widest, i_surface.measureText(i_text.substr(start, end - start)).width);
        start = end + 1;
    }
    return widest;
}

}  // namespace

void ViewList::drawReturnToLastViewNotice()
{
    printNotice(
        "\nZurück zur letzten Ansicht: ESC-Taste oder Menü \"Ansicht \\ Kalenderansicht\" oder Ansichtswechsel-Icon\n"_w1252,
        listColours::warning, viewBgColour, getLineHeight());
}

void ViewList::drawNoVisibleImportedNotice()
{
    printNotice("\nBei den aktuellen Filtereinstellungen gibt es unter den seit dem letzten Start von Zandrel\n"
                "importierten Events keine sichtbaren Events!\n",
                listColours::notice, listColours::noticeBack, getLineHeight());
}

void ViewList::drawImportedScreenOnlyNotice()
{
    printNotice("\nDie Ausgabe der seit dem letzten Start von Zandrel\n"
                "importierten Events ist nur auf dem Bildschirm möglich!\n"_w1252,
                listColours::notice, listColours::noticeBack, getLineHeight());
}

void ViewList::drawCloudListScreenOnlyNotice()
{
    printNotice("\nDie Ausgabe von Kalenderdaten-Datei-Listen der Zandrel-Cloud ist nur auf dem Bildschirm möglich!\n"_w1252,
                listColours::notice, listColours::noticeBack, getLineHeight());
}

// Writes the hints for the catalogue's format, then a heading and the six ways back, while right
// collects the farthest x reached. The cursor is left below the last line at the line start.
// Without a surface it returns 0 and leaves cloudHeaderLines as it was.
int ViewList::drawCloudListHeader()
{
    gfx::Surface* surface = curPrintDC.cdc;
    if (surface == nullptr)
        return 0;
    const int line = getLineHeight();
    const TextColourScope restored(*surface);
    curPrintDC.setBkColor(viewBgColour);
    curPrintDC.y += truncated(line * 0.85);
    std::vector<std::string> lines;
    ListTextWriter writer(curPrintDC, line, listColours::cloudHeader, lines);
    int right = 0;
    // Hints span several lines, so their widest line is measured up front; the cursor's x after
    // writing could at most tell where the last one ended.
    const auto writeHints = [&](std::string_view i_hints) {
        right = std::max(right, curPrintDC.lineStartX + widestLineWidth(*surface, i_hints));
        writer.write(i_hints);
    };
    // A format other than 1 or 2 gets no hints, but the heading and the ways back still follow.
    if (cloudCatalogFormat == 1) {
        writeHints("Wechseln in ein Cloud-Unterverzeichnis:  Mausklick auf Cloud-Verzeichnis-Eintrag (blau)\n"
                     "Zurück ins zuletzt angesehene Cloud-Unterverzeichnis: Umsch + BACKSPACE-Taste oder erneuter "
                     "Mausklick\n"_w1252);
    } else if (cloudCatalogFormat == 2) {
        writeHints("Kurzbeschreibung anzeigen oder Kalenderdatei importieren:  Mausklick auf Cloud-Datei-Eintrag "
                     "(orange)\nZurück zur obersten Cloud-Verzeichnis-Ebene: Mausklick auf obersten Eintrag oder "
                     "BACKSPACE-Taste\n(vorher ggf.in Ansicht klicken)\n"_w1252);
    }
    writer.setBaseColour(listColours::warning);
    curPrintDC.y += truncated(line * 0.65);
    curPrintDC.x = curPrintDC.lineStartX;
    writer.write("Zurück zur letzten lokalen Ansicht:  Einen dieser 6 Wege wählen:"_w1252);
    // This text has no newline, so the cursor's x is now its right edge. It must be read before x
    // is put back to the line start, and the step to the next line is done by hand.
    right = std::max(right, curPrintDC.x);
    curPrintDC.y += line;
    curPrintDC.x = curPrintDC.lineStartX;
    writer.setBaseColour(adjustColourLightness(weekendBgColour, true, 1.32f));
    // Remembers whether the caller's font was already bold. The normal font is selected at the end
    // only if bold was switched on here, so a bold caller gets its font back unchanged.
    const bool wasBold = surface->getFont().weight >= gfx::boldWeight;
    if (!wasBold)
        selectBoldDisplayFont(*surface);
    const std::array<std::string_view, 6> ways{
        "Blau-weißes Cloud-Icon rechts oben in der Toolbar (erneut) anklicken"_w1252,
        "ESC-Taste drücken  (Verlassen-Shortcut)"_w1252,
        "Strg+Umsch+M (erneut) drücken  (Cloud-Shortcut)"_w1252,
        "Ansichtswechsel-Icon in der Toolbar anklicken",
        "Menüeintrag \"Ansicht \\ Kalenderansicht\" anklicken"_w1252,
        "Cloud-Server-Import- / Cloud-Stöbern-Menüeintrag (erneut) anklicken."_w1252,
    };
    for (const std::string_view way : ways) {
        writer.write(std::string(1, bullet) + "  " + std::string(way));
        // Read after writing in bold, so the returned width covers the wider bold text.
        right = std::max(right, curPrintDC.x);
        curPrintDC.y += line;
        curPrintDC.x = curPrintDC.lineStartX;
    }
    // Format 2 writes three hint lines, the heading and six ways: 10 lines. Format 1 has only two
    // hint lines but keeps the same number. getListHeightC multiplies it by the cloud line height,
    // so adding a hint or a way means raising it, or the computed content height becomes too
    // small.
    cloudHeaderLines = 10;
    if (!wasBold)
        selectNormalDisplayFont(*surface);
    return right;
}
