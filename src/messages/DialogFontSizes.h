#pragma once

#include <string>

// Font sizes of the dialogs by the screen (its size, dots per inch and high-resolution flag) and
// the font settings. Heights are pixels.

// Points as pixels at the screen's vertical dots per inch (cut towards zero).
int pointSizeToPixelHeight(int i_points);

// The points of the main dialogs' font as getDlgFontHeightAndName chose them last (11 until then).
extern int dialogFontPoints;

// The height and face of the main dialogs' font by CfgVars::mainDlgsFontSizeMode: a fixed 11 pt,
// the user's points, or points chosen by the display font's height, at most i_maxPoints (except
// for the fixed size). i_useDefaultFace keeps the default face where the mode would take the user's face.
void getDlgFontHeightAndName(int i_maxPoints, int& o_height, std::string& o_face, bool i_useDefaultFace);

// The points of the small input dialogs (text, dates): 13 from 108 dots per inch, else 12.
int getInputDlgPointSize();

// The text heights the screen suggests for message boxes: a base by the screen's size and a
// standard by its height (and dots per inch).
int getBaseFontHeightByScreen();
int getStdFontHeightByScreen();

// The message boxes' font height (negative) by CfgVars::msgDlgsFontSizeFixIdx, lowering an index
// the screen does not offer (which marks the settings as changed).
int getMsgDlgFontHeight();
// The range of indexes of CfgVars::msgDlgsFontSizeFixIdx offered on this screen.
int getMsgDlgFontSizeIdxMin();
int getMsgDlgFontSizeIdxMax();

// Screen classes used by the size rules.
bool isScreenAtLeast2560x1440();
bool isScreenAtLeast1920x1080();
