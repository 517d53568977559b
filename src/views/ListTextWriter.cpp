/*
 * Prints text at a cursor and collects the same text by lines in the caller's list. Both write
 * methods go through writePieces, which splits at line breaks; an open line waits in currentLine
 * for later pieces and is added by the destructor, so the list must outlive the writer.
 */
#include "views/ListTextWriter.h"

#include "render/PrintDC.h"

ListTextWriter::ListTextWriter(PrintDC& io_cursor, int i_lineHeight, gfx::Colour i_baseColour,
                               std::vector<std::string>& o_lines)
    : cursor(io_cursor), lineHeight(i_lineHeight), baseColour(i_baseColour), lines(o_lines)
{
    cursor.setTextColor(baseColour);
}

ListTextWriter::~ListTextWriter()
{
    if (!currentLine.empty())
        lines.push_back(currentLine);
}

void ListTextWriter::write(std::string_view i_text)
{
    writePieces(i_text);
}

void ListTextWriter::write(std::string_view i_text, gfx::Colour i_colour)
{
    cursor.setTextColor(i_colour);
    writePieces(i_text);
    cursor.setTextColor(baseColour);
}

void ListTextWriter::setBaseColour(gfx::Colour i_colour)
{
    baseColour = i_colour;
    cursor.setTextColor(baseColour);
}

void ListTextWriter::writePieces(std::string_view i_text)
{
    // From "ab\ncd" the list gets "ab", while "cd" stays open for the next piece.
    while (!i_text.empty()) {
        const std::size_t lineEnd = i_text.find('\n');
        const std::string_view piece = i_text.substr(0, lineEnd);
        currentLine += piece;
        if (lineEnd == std::string_view::npos) {
            cursor.printText(piece, false);
            return;
        }
        // An empty line prints nothing, so the cursor is moved here.
        if (piece.empty()) {
            cursor.x = cursor.lineStartX;
            cursor.y += lineHeight;
        } else {
            cursor.printText(i_text.substr(0, lineEnd + 1), false);
        }
        lines.push_back(currentLine);
        currentLine.clear();
        i_text.remove_prefix(lineEnd + 1);
    }
}
