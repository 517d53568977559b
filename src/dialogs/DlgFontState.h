#pragma once

#include "messages/DlgFontDesc.h"

#include <string>

// The font facts a dialog keeps: the description of its message font, the bounds of its font
// heights in pixels and the scale of its message text. Heights follow the sign rule of
// DlgFontDesc.
class DlgFontState {
public:
    // The description starts from the display font (1.2 times its height), the face from the
    // settings; the smallest height is 14 pixels from 108 dots per inch, else 11.
    DlgFontState();

    // The dialog font's height by a mode: 1 takes i_points (10-13, at most 12 on a
    // high-resolution screen), 0 takes the main dialogs' rule with i_points as the maximum, any
    // other mode (or no points) that rule with 13 points. A high-resolution screen caps the height,
    // and i_shrink (1-6) takes that many pixels off.
    int calcFontHeight(int i_templateId, int i_mode, int i_points, int i_shrink, std::string& o_face) const;

    // The message font's height (negative) scaled from the description and held within the
    // bounds; i_max replaces the upper bound when it is not 0.
    int computeMsgFontHeight(int i_max) const;

    // The description becomes the global one at the message boxes' height, held within the
    // screen's range.
    void applyGlobalDlgFont();
    // The bounds become the screen's range for message boxes.
    void applyStdFontSizes();

    void setMaxFontPx(int i_pixels);
    void setMinFontPx(int i_pixels);

    DlgFontDesc fontDesc;
    int maxFontPx = 30;
    int minFontPx = 11;
    bool maxFontPxSet = false;
    bool minFontPxSet = false;
    float msgFontScale = 0.8f;
};

// The smallest height the message boxes' range allows: 16 on a large high-resolution screen, else 12.
int getMsgFontMinPx();
