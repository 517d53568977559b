/*
 * Wraps another surface, passes each call on to it and, for text output, also records what was
 * drawn. Colours, font and background mode live in the target alone, so a record shows the
 * target's state at the moment of drawing. The record grows in drawing order, and this class does
 * not clear it.
 */
#pragma once

#include "platform/Surface.h"

#include <string>
#include <string_view>
#include <vector>

// Draws through another surface and keeps the texts, in document coordinates.
class TextLogSurface final : public gfx::Surface {
public:
    struct Text {
        int x;
        int y;
        std::string text;
        int width;                // as the target measures it
        gfx::Colour textColour;   // the colours when it was drawn
        gfx::Colour backColour;
    };

    // The target is held by reference and not owned, so it has to outlive this object.
    explicit TextLogSurface(gfx::Surface& io_target) : target(io_target) {}

    gfx::DeviceCaps getDeviceCaps() const override { return target.getDeviceCaps(); }
    void drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const gfx::Pen& i_pen) override
    {
        target.drawLine(i_x1, i_y1, i_x2, i_y2, i_pen);
    }
    void fillRect(int i_x, int i_y, int i_width, int i_height, gfx::Colour i_colour) override
    {
        target.fillRect(i_x, i_y, i_width, i_height, i_colour);
    }
    void textOut(int i_x, int i_y, std::string_view i_text) override
    {
        // The text is copied because a string_view does not own its characters. The width depends
        // on the font selected at this moment, so it cannot be measured later. The values must
        // follow the field order of `Text`.
        texts.push_back({i_x, i_y, std::string(i_text), target.measureText(i_text).width, target.getTextColour(),
                         target.getBackgroundColour()});
        target.textOut(i_x, i_y, i_text);
    }
    gfx::Colour getTextColour() const override { return target.getTextColour(); }
    void setTextColour(gfx::Colour i_colour) override { target.setTextColour(i_colour); }
    gfx::Colour getBackgroundColour() const override { return target.getBackgroundColour(); }
    void setBackgroundColour(gfx::Colour i_colour) override { target.setBackgroundColour(i_colour); }
    gfx::BackgroundMode getBackgroundMode() const override { return target.getBackgroundMode(); }
    void setBackgroundMode(gfx::BackgroundMode i_mode) override { target.setBackgroundMode(i_mode); }
    gfx::FontSpec getFont() const override { return target.getFont(); }
    void selectFont(const gfx::FontSpec& i_font) override { target.selectFont(i_font); }
    gfx::TextMetrics getTextMetrics() const override { return target.getTextMetrics(); }
    gfx::TextExtent measureText(std::string_view i_text) const override { return target.measureText(i_text); }

    // Public so that a test can read it, or empty it between two drawings.
    std::vector<Text> texts;

private:
    gfx::Surface& target;
};
