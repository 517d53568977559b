// The summaries under the search result and under the last imported events.
#include "views/ViewList.h"

#include "fileformats/ImportMode.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "render/DocList.h"
#include "render/PrintDC.h"
#include "render/TextColourScope.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "views/ListTextWriter.h"
#include "views/ListColours.h"
#include "views/ViewGlobals.h"

namespace {

// Writes the German text blocks that follow a list: one under a search result, one under the
// events of the last import. Both entry methods leave at once when printing or without a drawing
// surface, narrow the cursor's drawEnabled for their own duration, place the cursor with
// startSummary and pass the sentences piece by piece to a ListTextWriter that shares the cursor
// and summaryLines. The helpers in the unnamed namespace build the sentence parts from the
// settings, the search settings and the document's counts. The order of the writes is the order of
// the text, since each piece continues where the one before it stopped.
std::string inQuotes(const std::string& i_text)
{
    return "\"" + i_text + "\"";
}

// Without a document the kinds are an empty string, so the sentence around them is still written.
std::string shownKinds(bool i_capitals)
{
    return listDoc != nullptr ? listDoc->getShownEventKindsText(i_capitals) : std::string();
}

// The total both summaries quote, e.g. 2 birthdays, 5 appointments and 1 series give 8.
int listedEvents(const ListCounts& i_counts)
{
    return i_counts.birthdays + i_counts.appointments + i_counts.series;
}

// Only the tail of a sentence: the caller must have written the kinds and a comma first. It ends
// with its own line break.
void writeFilterSentence(ListTextWriter& io_writer)
{
    io_writer.write("die den Filterbegriff " + inQuotes(CfgVars::filterTerm) + (CfgVars::isFilterInverted ? " NICHT" : "") +
                        " enthalten!\n",
                    listColours::term);
}

// The names of the searched fields in quotes, in their order.
std::string searchedFields(const FindSettings& i_search)
{
    std::string fields;
    const auto add = [&fields](bool i_searched, const char* i_name) {
        if (!i_searched)
            return;
        // The separator goes in front of every name but the first one added, so skipped fields
        // leave no stray comma: with only text and note searched the result is "Betreff",
        // "Notizen". With no field chosen it stays empty.
        if (!fields.empty())
            fields += ", ";
        fields += inQuotes(i_name);
    };
    add(i_search.searchInText, "Betreff");
    add(i_search.searchInLocation, "Ort");
    add(i_search.searchInNote, "Notizen");
    add(i_search.searchInNonStdUids, "EXTUID");
    return fields;
}

void writeSearchScope(ListTextWriter& io_writer, const FindSettings& i_search)
{
    // Literals with umlauts or ß carry the _w1252 suffix; plain ASCII ones do without it.
    io_writer.write(i_search.matchCase ? "-> Groß-/Kleinschreibung wurde bei der Suche unterschieden.\n"_w1252
                                       : "-> Groß-/Kleinschreibung wurde bei der Suche NICHT unterschieden.\n"_w1252);
    if (i_search.searchHiddenEvts)
        io_writer.write("-> Verborgene Events wurden mit durchsucht  (im Suche-Dialog aktiviert).\n", listColours::done);
    else
        io_writer.write("-> Verborgene Events wurden NICHT durchsucht  (im Suche-Dialog deaktiviert).\n", listColours::notDone);
    // Unlike the hidden events above, which follow the search settings, greyed-out events follow
    // the display setting.
    if (CfgVars::doShowGreyedOutEvts)
        io_writer.write("-> Ausgegraute Events wurden mit durchsucht  (Anzeige aktiviert).\n", listColours::done);
    else
        io_writer.write(
            "-> Ausgegraute Events wurden NICHT durchsucht  (Anzeige deaktiviert. Einblenden mit (Y) / Strg+Umsch+Y).\n",
            listColours::notDone);
    io_writer.write("-> Es wurden die Felder " + searchedFields(i_search) + " durchsucht.\n", listColours::done);
}

void writeSearchCounts(ListTextWriter& io_writer, const ListCounts& i_counts)
{
    const int events = listedEvents(i_counts);
    io_writer.write("Es gab ");
    io_writer.write(intToStr(i_counts.searchMatches), listColours::term);
    // Only exactly 1 takes the singular, so 0 reads "0 Fundstellen". Matches and events are
    // counted apart, e.g. 3 matches in 1 event give "3 Fundstellen in 1 Event".
    io_writer.write(i_counts.searchMatches == 1 ? " Fundstelle in " : " Fundstellen in ");
    io_writer.write(intToStr(events), listColours::term);
    io_writer.write(events == 1 ? " Event von insgesamt " : " Events von insgesamt ");
    io_writer.write(intToStr(i_counts.searchedEvents), listColours::term);
    io_writer.write(" Events!");
}

}  // namespace

// Moves down from wherever the list ended, relative to the current y: a line height of 20 adds 35.
void ViewList::startSummary(PrintDC& io_cursor)
{
    io_cursor.x = getTimeColumnX();
    io_cursor.y += truncated(getLineHeight() * 1.75);
    io_cursor.setBkColor(viewBgColour);
    if (io_cursor.cdc != nullptr)
        io_cursor.cdc->setBackgroundMode(gfx::BackgroundMode::Opaque);
}

void ViewList::drawSearchSummary(PrintDC& io_cursor, bool i_draw)
{
    // Leaves before anything is touched, so the cursor and summaryLines keep their earlier state.
    if (isPrinting() || io_cursor.cdc == nullptr)
        return;
    const TextColourScope restored(*io_cursor.cdc);
    const bool drawEnabled = io_cursor.drawEnabled;
    // i_draw can only switch drawing off: a cursor that came in disabled stays disabled. The
    // cursor's position advances in either case.
    io_cursor.drawEnabled = drawEnabled && i_draw;
    startSummary(io_cursor);
    const FindSettings& search = curFindSettings;
    const ListCounts counts = listDoc != nullptr ? listDoc->getCounts() : ListCounts{};
    const int line = getLineHeight();
    // Emptied before the writer gets it, or the lines of an earlier paint would remain in front of
    // the new ones.
    summaryLines.clear();
    {
        ListTextWriter writer(io_cursor, line, listColours::summary, summaryLines);
        writer.write("Durchsucht nach ");
        writer.write(inQuotes(search.term), listColours::term);
        if (!CfgVars::isFilterActive) {
            writer.write(" wurden alle ");
            writer.write(shownKinds(false), listColours::done);
            writer.write(".\n");
        } else {
            writer.write(" wurden nur die ");
            writer.write(shownKinds(false), listColours::done);
            writer.write(",\n");
            writeFilterSentence(writer);
            writer.write("\n");
            // An inverted filter removes just the events that contain its term, so searching for
            // that same term can find nothing. The comparison is exact, including case.
            if (CfgVars::isFilterInverted && search.term == CfgVars::filterTerm)
                writer.write("\nACHTUNG: Wenn der Suchbegriff identisch ist mit dem Filterbegriff, so wie in dieser "
                             "Suche,\nund der Filter invertiert ist d.h. wenn der Filter die Treffer-Events "
                             "ausfiltert,\nso wird NIEMALS ein Suchergebnis gefunden werden!\n\n");
        }
        writeSearchScope(writer, search);
        writeSearchCounts(writer, counts);
        // The count sentence ends without a line break, so the cursor is moved down by hand.
        io_cursor.y += line;
        // The short-term warning passes no colour of its own, so the base colour changes before it
        // is called.
        writer.setBaseColour(listColours::warning);
        if (i_draw && isShortTermFlood(search.term, counts.searchMatches))
            writeShortTermWarning(io_cursor);
        writer.write("\n");
        writer.write(listDoc != nullptr ? listDoc->searchReturnHint : std::string(), listColours::term);
        io_cursor.y += 3;
        writer.write("\n");
    }
    // Put back after the block has ended the writer, so the caller gets its own value again.
    io_cursor.drawEnabled = drawEnabled;
}

// Prints straight through the cursor, bypassing the writer, and therefore does its own line feeds.
// With a line height of 20 it moves y by 20 + 20 + 30 + 20 + 15 = 105.
void ViewList::writeShortTermWarning(PrintDC& io_cursor)
{
    const int line = getLineHeight();
    io_cursor.x = getTimeColumnX();
    io_cursor.y += line;
    io_cursor.printText("Sie haben einen sehr kurzen Suchbegriff eingegeben!", false);
    io_cursor.x = io_cursor.lineStartX;
    io_cursor.y += line;
    io_cursor.printText("Dies führt häufig, wie auch hier, zu einer sehr großen Zahl von Fundstellen!"_w1252, false);
    io_cursor.x = io_cursor.lineStartX;
    io_cursor.y += truncated(line * 1.5);
    io_cursor.printText("Die farbliche Hervorhebung der Fundstellen wurde daher aus Performance-Gründen"_w1252, false);
    io_cursor.x = io_cursor.lineStartX;
    io_cursor.y += line;
    io_cursor.printText("für diesen Suchvorgang deaktiviert´."_w1252, false);
    io_cursor.y += truncated(line * 0.75);
}

void ViewList::drawImportedKindsSummary(PrintDC& io_cursor, bool i_draw)
{
    if (isPrinting() || io_cursor.cdc == nullptr)
        return;
    const bool drawEnabled = io_cursor.drawEnabled;
    io_cursor.drawEnabled = drawEnabled && i_draw;
    {
        const TextColourScope restored(*io_cursor.cdc);
        startSummary(io_cursor);
        const ListCounts counts = listDoc != nullptr ? listDoc->getCounts() : ListCounts{};
        summaryLines.clear();
        ListTextWriter writer(io_cursor, getLineHeight(), listColours::summary, summaryLines);
        writer.write("Importierte Events der folgenden Eventtypen wurden angezeigt, sofern vorhanden:\n");
        writer.write(shownKinds(true), listColours::done);
        // Both branches end in a line break, the filtered one through writeFilterSentence, so the
        // notes below start on a new line.
        if (CfgVars::isFilterActive) {
            writer.write(",\n");
            writeFilterSentence(writer);
        } else {
            writer.write("\n");
        }
        if (CfgVars::doShowHiddenAlso)
            writer.write("-> Verborgene Events wurden eingeblendet (Anzeige aktiviert)\n", listColours::done);
        else
            writer.write("-> Verborgene Events wurden ausgegeblendet (Anzeige deaktiviert)\n", listColours::notDone);
        if (CfgVars::doShowGreyedOutEvts)
            writer.write("-> Ausgegraute Events wurden eingeblendet (Anzeige aktiviert)\n", listColours::done);
        else
            writer.write("-> Ausgegraute Events wurden ausgeblendet (Anzeige deaktiviert)\n", listColours::notDone);
        writer.write("Insgesamt ");
        writer.write(intToStr(listedEvents(counts)), listColours::term);
        writer.write(" von ");
        // The total comes from the last import and not from the list's counts, so the two numbers
        // can differ, for instance when a filter is active.
        writer.write(intToStr(lastImportEventCount), listColours::term);
        writer.write(" im letzten Importvorgang importierten Events!");
        writer.setBaseColour(listColours::warning);
    }
    // Called after the writer and the colour scope have ended, but while drawEnabled is still
    // narrowed by i_draw.
    drawReturnToLastViewNotice();
    io_cursor.drawEnabled = drawEnabled;
}
