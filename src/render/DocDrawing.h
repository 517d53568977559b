#pragma once

#include "platform/Colour.h"

#include <string>
#include <string_view>

class DocBase;
class HolidayTable;
class PrintDC;
namespace gfx {
class Surface;
}

// Drawing and text services of both documents, on the screen and on paper. They draw at
// curPrintDC and ask docViewController for the columns; without a controller nothing is drawn.

// The start of every draw of a document: the active controller becomes the documents' one and
// gives the document its line height, and curPrintDC is bound to i_surface and that controller and
// reset. Without a loaded calendar file it draws the notice that none is open and answers false:
// there is nothing else to draw.
bool beginDocumentDraw(DocBase& io_doc, gfx::Surface& io_surface);
// Counts the draws of any document: a document tells by it whether another one drew in between.
extern unsigned documentDrawCount;

// A black line across the cursor line from the column's x (0 the left edge, 1 the time column,
// 2 the text column) to the content's end; on paper a thick one is 4 pixels high and a thin one
// dotted when the setting asks for it.
// The clicks look for events among the display indices i_first .. i_last that the last paint on
// the screen drew.
void noteDisplayIndicesDrawn(int i_first, int i_last);

void drawSeparatorLine(gfx::Surface& io_surface, bool i_thick, int i_column);

// Cuts io_text so that its measure comes near i_width, starting from i_startLen characters and
// growing up to i_maxLen; a cut text ends in the truncation mark (o_truncated).
std::string& shortenTextToWidth(const gfx::Surface& i_surface, std::string& io_text, int i_width, int i_startLen,
                                int i_maxLen, bool& o_truncated);

// The longest beginning of i_text whose measure is at most i_width: a line cut where the room ends.
std::string_view cutTextToWidth(const gfx::Surface& i_surface, std::string_view i_text, int i_width);

// The length of the note mark (" N)" on the screen, " N<number>)" on paper) that ends i_text; 0
// without one.
std::size_t noteMarkLength(std::string_view i_text);

// Ends io_text at i_length (at most its length) with the truncation mark: ".." in its last two
// places, "..." from 20 characters on; below 3 its first character and ".". Returns the new length.
int markTextTruncated(std::string& io_text, int i_length);

// "Keine Datei mit Eventdaten geöffnet" in bold in the middle of the main window, written through
// a copy of the cursor.
void drawNoFileOpenBanner(PrintDC i_cursor);

// Chooses the form (2 long, 3 short, 4 shortest) of the day's list of states in which it is no
// legal holiday by what fits the window, and stores it in the day's entry of io_holidays.
void buildHolidayHeaderText(const gfx::Surface& i_surface, HolidayTable& io_holidays, int i_dayOfYear);

// The green of a holiday's text: darker for a legal holiday of the selected state.
constexpr gfx::Colour holidayGreen(bool i_legal)
{
    return i_legal ? 0x008000 : 0x00C020;
}

// Tells, after the paint, in a plain box with OK, that a record of neither kind was met; a paint
// must not stop for a box.
void tellUnknownMainTypeAfterPaint(const std::string& i_text);

// Up to i_len characters of i_text from i_pos; shorter or empty where the text ends sooner.
std::string_view textPiece(std::string_view i_text, std::size_t i_pos, std::size_t i_len);
