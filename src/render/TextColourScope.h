#pragma once

#include "platform/Surface.h"

// Keeps a surface's text colour, background colour and background mode, and sets them back when
// it goes.
class TextColourScope {
public:
    explicit TextColourScope(gfx::Surface& io_surface)
        : surface(io_surface),
          textColour(io_surface.getTextColour()),
          backColour(io_surface.getBackgroundColour()),
          backMode(io_surface.getBackgroundMode())
    {
    }
    ~TextColourScope()
    {
        surface.setBackgroundColour(backColour);
        surface.setBackgroundMode(backMode);
        surface.setTextColour(textColour);
    }
    TextColourScope(const TextColourScope&) = delete;
    TextColourScope& operator=(const TextColourScope&) = delete;

private:
    gfx::Surface& surface;
    const gfx::Colour textColour;
    const gfx::Colour backColour;
    const gfx::BackgroundMode backMode;
};
