#pragma once

#include <string>
#include <string_view>

// The three shapes in which the hints and questions of the program reach the user, over the show
// functions of MessageBoxes. Texts are Windows-1252; sizes are the wanted window size in pixels.

// A notice in the program's message box with OK and "Abbrechen". Returns 6 for OK, 2 otherwise.
int showHintNotice(std::string_view i_title, std::string_view i_text, int i_width, int i_height);

// A Yes/No question that Escape may end, with a "do not show again" check box bound to the
// user's setting i_showAgain: the box starts unticked while the setting is true, and a tick
// stores false when the answer allows it (i_writeBackMode 0: Yes; 2: Yes or No). Empty button
// texts keep "JA" and "NEIN". Returns 6, 7 or 2 (closed without an answer).
int askSwitchableHint(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                      std::string_view i_button1Text, std::string_view i_button2Text,
                      std::string_view i_checkBoxText, bool& io_showAgain, int i_writeBackMode);

// A Yes/No question without a check box (its tick goes to scratchHintFlag, which nothing reads).
int askWithoutCheckBox(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                       std::string_view i_button1Text, std::string_view i_button2Text, bool i_allowCancel,
                       bool i_showButton2, int i_writeBackMode);

// The texts i_first to i_last of the text store, joined without separators.
std::string joinStoreTexts(int i_first, int i_last);

// The text in double quotes.
std::string inQuotes(std::string_view i_text);
