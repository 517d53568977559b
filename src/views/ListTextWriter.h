#pragma once

#include "platform/Surface.h"

#include <string>
#include <string_view>
#include <vector>

class PrintDC;

// Writes a block of text pieces at a drawing cursor in a base colour, single pieces in colours of
// their own; a line break inside a piece starts a new line one line height lower. The lines go to
// a list as whole texts as well. With drawing off the cursor only moves.
class ListTextWriter {
public:
    ListTextWriter(PrintDC& io_cursor, int i_lineHeight, gfx::Colour i_baseColour, std::vector<std::string>& o_lines);
    ListTextWriter(const ListTextWriter&) = delete;
    ListTextWriter& operator=(const ListTextWriter&) = delete;
    // The line begun last goes to the list too.
    ~ListTextWriter();

    void write(std::string_view i_text);
    void write(std::string_view i_text, gfx::Colour i_colour);
    // The base colour of the pieces that follow.
    void setBaseColour(gfx::Colour i_colour);

private:
    void writePieces(std::string_view i_text);

    PrintDC& cursor;
    const int lineHeight;
    gfx::Colour baseColour;
    std::vector<std::string>& lines;
    std::string currentLine;
};
