#pragma once

#include "settings/DefaultFontFace.h"

#include <string>

// Height, weight and face of a dialog font. The height is negative for a character height in
// pixels and positive for a cell height, as fonts are asked for by pixels.
struct DlgFontDesc {
    int height = -16;
    int weight = 400;
    std::string face{defaultFontFace};
};

// The font description the message dialogs start from; the start-up gives it height 16.
extern DlgFontDesc globalDlgFontDesc;
