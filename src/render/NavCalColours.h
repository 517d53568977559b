#pragma once

#include "platform/Colour.h"

#include <optional>

// The colours of the navigation pane's month calendar.
struct NavCalColours {
    gfx::Colour back = 0;
    gfx::Colour text = 0;
    gfx::Colour titleBack = 0;
    gfx::Colour titleText = 0;

    friend bool operator==(const NavCalColours&, const NavCalColours&) = default;
};

// The colours of view theme i_viewLook in variant i_variant (0-2, A to C), built from the darker
// and the lighter colour of application look i_appLook. Nothing for a theme outside 0-11, nor
// for a variant outside 0-2 except under "Orange", which has colours for it too.
std::optional<NavCalColours> getNavCalColours(int i_viewLook, int i_variant, gfx::Colour i_dark, gfx::Colour i_light,
                                              int i_appLook);
