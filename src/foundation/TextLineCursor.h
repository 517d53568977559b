#pragma once

#include <cstddef>
#include <string_view>

// Goes through the lines of a text held in memory. CR LF, LF alone and CR alone each end a line,
// so that a file whose line ends were changed on its way between systems reads the same.
class TextLineCursor {
public:
    explicit TextLineCursor(std::string_view i_text);

    // The next line, without its line end; false after the last one. A text that ends with a line
    // end has no empty line after it.
    bool next(std::string_view& o_line);

private:
    std::string_view text;
    std::size_t pos = 0;
    // The next CR and LF at or after pos, each searched for again only once passed: two searches
    // of the C library over the text in all, rather than a look at every character.
    std::size_t nextCarriageReturn;
    std::size_t nextLineFeed;
};
