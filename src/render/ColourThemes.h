#pragma once

#include "platform/Colour.h"

#include <string_view>

// The twelve view colour themes (CfgVars::viewLook 0-11) and the application looks
// (CfgVars::appLook 208-219) with their names, colours and cycling order. Names are Windows-1252.

inline constexpr int numViewLooks = 12;

// The name of the current view theme; "Hellbraun" for an index outside 0-11.
std::string_view getViewLookName();
// The short name of the current application look; "schwarzbraun" for an unknown id.
std::string_view getAppLookName();
// " (A)", " (B)" or " (C)" for the navigation colour variant CfgVars::calCtrlTextColorMode 0-2,
// else empty.
std::string_view getNavColourVariantSuffix();

// The neighbours of the current view theme, wrapping 11 -> 0 and 0 -> 11; 3 for an invalid
// current theme. They store nothing.
int selectNextViewLook();
int selectPrevViewLook();
// The neighbours of the current application look in the menu's order 216, 215, 217, 218, 219,
// 209, 210, 208, cyclic; 216 for an unknown current look.
int selectNextAppLook();
int selectPrevAppLook();
// The application look that goes with a view theme.
int getAppLookForViewLook(int i_viewLook);

// The two colours of an application look (i_appLook 0: the current one); 0 for a look without
// one.
gfx::Colour getAppLookBaseColour(int i_appLook);
gfx::Colour getAppLookSecondColour(int i_appLook);
// The darker of the two by channel sum; the base colour only when it is strictly darker.
gfx::Colour getAppLookDarkColour(int i_appLook);
