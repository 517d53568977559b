#pragma once

#include "platform/Surface.h"

#include <string>
#include <string_view>
#include <vector>

// A surface that remembers what was drawn on it. Every character is charWidth pixels wide and
// every text cell lineHeight high, so that tests can predict measures exactly. With logging off
// it only keeps its state, so that benchmarks can draw on it at no cost.
class RecordingSurface final : public gfx::Surface {
public:
    struct Line {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        gfx::Pen pen;
        gfx::Colour textColour = 0;  // the surface's text colour while the line was drawn

        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Fill {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        gfx::Colour colour = 0;

        friend bool operator==(const Fill&, const Fill&) = default;
    };
    struct Text {
        int x = 0;
        int y = 0;
        std::string text;
        gfx::Colour textColour = 0;
        gfx::Colour backColour = 0;
        gfx::BackgroundMode mode = gfx::BackgroundMode::Opaque;
        int fontWeight = 0;
        int width = 0;  // as measured

        friend bool operator==(const Text&, const Text&) = default;
    };

    gfx::DeviceCaps getDeviceCaps() const override { return caps; }
    void drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const gfx::Pen& i_pen) override
    {
        if (logging)
            lines.push_back({i_x1, i_y1, i_x2, i_y2, i_pen, textColour});
    }
    void fillRect(int i_x, int i_y, int i_width, int i_height, gfx::Colour i_colour) override
    {
        if (logging)
            fills.push_back({i_x, i_y, i_width, i_height, i_colour});
    }
    void textOut(int i_x, int i_y, std::string_view i_text) override
    {
        if (logging)
            texts.push_back({i_x, i_y, std::string(i_text), textColour, backgroundColour, backgroundMode, font.weight,
                             measureText(i_text).width});
    }
    gfx::Colour getTextColour() const override { return textColour; }
    void setTextColour(gfx::Colour i_colour) override { textColour = i_colour; }
    gfx::Colour getBackgroundColour() const override { return backgroundColour; }
    void setBackgroundColour(gfx::Colour i_colour) override { backgroundColour = i_colour; }
    gfx::BackgroundMode getBackgroundMode() const override { return backgroundMode; }
    void setBackgroundMode(gfx::BackgroundMode i_mode) override { backgroundMode = i_mode; }
    gfx::FontSpec getFont() const override { return font; }
    void selectFont(const gfx::FontSpec& i_font) override { font = i_font; }
    gfx::TextMetrics getTextMetrics() const override { return {lineHeight - descent, descent, lineHeight, true}; }
    gfx::TextExtent measureText(std::string_view i_text) const override
    {
        const int width = font.weight >= gfx::boldWeight && boldCharWidth > 0 ? boldCharWidth : charWidth;
        return {static_cast<int>(i_text.size()) * width, lineHeight};
    }

    // Forgets what was drawn.
    void clearLog()
    {
        lines.clear();
        fills.clear();
        texts.clear();
    }

    bool logging = true;
    int charWidth = 7;
    int boldCharWidth = 0;  // 0: bold characters are as wide as plain ones
    int lineHeight = 16;
    int descent = 4;
    gfx::DeviceCaps caps{96, 96, 1000, 800, 0, 0, 265, 212, false};
    gfx::Colour textColour = 0x0000FF;
    gfx::Colour backgroundColour = 0xFFFFFF;
    gfx::BackgroundMode backgroundMode = gfx::BackgroundMode::Opaque;
    gfx::FontSpec font;

    std::vector<Line> lines;
    std::vector<Fill> fills;
    std::vector<Text> texts;
};
