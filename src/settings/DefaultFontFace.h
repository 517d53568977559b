#pragma once

// The face of the display and dialog fonts until the user chooses another one: a face that every
// installation has (the fonts-dejavu-core package), so that the sizes measured with it hold on
// every desktop.
inline constexpr const char* defaultFontFace = "DejaVu Sans";
