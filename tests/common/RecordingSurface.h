#pragma once

#include "platform/Surface.h"

#include <string>
#include <string_view>
#include <vector>

// A surface that remembers what was drawn on it. Every character is charWidth pixels wide and
// every text line lineHeight high, so that tests can predict measures exactly.
class RecordingSurface final : public gfx::Surface {
public:
    struct Line {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        gfx::Pen pen;
        gfx::Colour textColour = 0;  // the surface's text colour while the line was drawn
    };
    struct Text {
        int x = 0;
        int y = 0;
        int width = 0;
        std::string text;
        gfx::Colour textColour = 0;
        gfx::Colour backColour = 0;
        int fontWeight = 0;
    };

    int getWidth() const override { return width; }
    void drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const gfx::Pen& i_pen) override
    {
        lines.push_back({i_x1, i_y1, i_x2, i_y2, i_pen, textColour});
    }
    gfx::Colour getTextColour() const override { return textColour; }
    void setTextColour(gfx::Colour i_colour) override { textColour = i_colour; }
    gfx::Colour getBackgroundColour() const override { return backgroundColour; }
    int getFontWeight() const override { return fontWeight; }
    void setFontWeight(int i_weight) override { fontWeight = i_weight; }
    gfx::TextExtent measureText(std::string_view i_text) const override
    {
        return {static_cast<int>(i_text.size()) * charWidth, lineHeight};
    }
    void drawWrappedText(int i_x, int i_y, int i_width, std::string_view i_text, gfx::Colour i_textColour,
                         gfx::Colour i_backColour) override
    {
        texts.push_back({i_x, i_y, i_width, std::string(i_text), i_textColour, i_backColour, fontWeight});
    }

    int width = 1000;
    int charWidth = 7;
    int lineHeight = 16;
    gfx::Colour textColour = 0x0000FF;
    gfx::Colour backgroundColour = 0xFFFFFF;
    int fontWeight = 400;

    std::vector<Line> lines;
    std::vector<Text> texts;
};
