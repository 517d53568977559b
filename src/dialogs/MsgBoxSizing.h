#pragma once

#include <string>
#include <string_view>

class DlgFontState;

// Sizes of the message boxes (the window by the screen and the text, the buttons by their texts)
// and of the dialogs' templates. Sizes are pixels.

struct WindowSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// A wanted window size cut to the desktop's work area.
WindowSize capToWorkArea(int i_width, int i_height);

// What of a message box's text and buttons counts for its size.
struct MsgBoxTextFacts {
    int textLength = 0;
    int lineCount = 0;
    // Characters of the three button texts and of the first check-box text together.
    int buttonAndCheckBoxChars = 0;
};

// Scales the wanted size by the message font and caps it at a share of the screen that depends on
// the screen's size and on how long the text is; the result is also cut to the work area. In
// message-font mode 1 the dialog first takes the global font description (io_fonts).
WindowSize fitWindowToText(int i_templateId, WindowSize i_wanted, DlgFontState& io_fonts,
                           const MsgBoxTextFacts& i_text);

// A button text with blanks on both sides on a high-resolution screen, more with higher dots per
// inch and longer texts; unchanged on other screens.
std::string padButtonText(std::string_view i_text);

// Pixels per character of a button text, and the characters added to a text's length for the width.
int getButtonCharWidth();
int getButtonExtraChars(int i_textLength);

// A standard button as the dialogs' templates give it: its size without a text of its own.
int getTemplateButtonWidth();
int getTemplateButtonHeight();

// A template's size in dialog units as pixels on this screen: the units of the templates' 8-point
// font (a quarter of its 6-pixel average character width, an eighth of its 13-pixel height at
// 96 dots per inch), cut to the work area.
WindowSize templateSizeToPixels(int i_dluWidth, int i_dluHeight);

struct MsgBoxButtonSize {
    int width = 0;
    int height = 0;
    bool shown = false;

    friend bool operator==(const MsgBoxButtonSize&, const MsgBoxButtonSize&) = default;
};

// The buttons of a message box and the margin around and between them. Empty texts mean the
// template's own button; a third button needs a text and the second button.
struct MsgBoxButtonPlan {
    int margin = 8;
    MsgBoxButtonSize button1;
    MsgBoxButtonSize button2;
    MsgBoxButtonSize button3;
};

struct MsgBoxButtonTexts {
    std::string_view button1;
    std::string_view button2;
    std::string_view button3;
};

MsgBoxButtonPlan planMsgBoxButtons(WindowSize i_wanted, const MsgBoxButtonTexts& i_texts, bool i_showButton2,
                                   bool i_keepButton3Height);
