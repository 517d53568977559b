#pragma once

#include <string>
#include <string_view>

enum MsgBoxKind {
    NORMAL_MBKIND = 1,   // the program's modal message box
    SYSMODAL_MBKIND = 2, // stays above every window
};

// Button codes the message boxes return.
inline constexpr int IDOK_MBRESULT = 1;
inline constexpr int IDCANCEL_MBRESULT = 2;
inline constexpr int IDYES_MBRESULT = 6;
inline constexpr int IDNO_MBRESULT = 7;
inline constexpr int BUTTON3_MBRESULT = 1336;

// Every function here shows a modal box and returns the code of its answer. Texts are
// Windows-1252; the size is the wanted window size in pixels, which the box scales to its font and
// caps at a share of the screen.

// Shows a message with an OK button and, when cancelling is allowed and i_showButton2 is set, a
// second "Abbrechen" button. Returns 6 for OK and 2 for the second button or a cancel.
int showMsgBoxDialog(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                     bool i_allowCancel, bool i_showButton2, int i_kind);

// showMsgBoxDialog under the program's name, with "OK" and "Abbrechen": the standard box of a refused
// input or a notice. Returns 6 for OK, 2 otherwise.
int showAppMsgBox(std::string_view i_text, int i_width, int i_height);

// A message with up to three buttons (empty texts keep "OK" and "Abbrechen"; an empty third text
// leaves the third button out). Returns 6, 7 or 1336 for the buttons, 2 for a cancel.
// i_keepButton3Height keeps the third button at the standard height.
int showMsgBoxWithDontShowAgain(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                                std::string_view i_button1Text, std::string_view i_button2Text,
                                std::string_view i_button3Text, bool i_keepButton3Height);

// A question with two buttons whose second one is the default (Enter): for a choice where the
// careless answer must be the safe one. Returns 6 or 7 for the buttons, 2 for a cancel.
int showQuestionWithButton2Default(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                                   std::string_view i_button1Text, std::string_view i_button2Text);

// A Yes/No question whose check box is bound to a bool setting. The box starts ticked when the
// setting is true (i_storeChecked) or false (otherwise). The tick is written back into the setting
// when i_writeBackMode is 0 and the answer is Yes, or it is 2 and the answer is Yes or No; a
// change marks the settings as changed. Returns 6 (Yes), 7 (No) or 2 (closed without an answer,
// which never writes back). Empty button texts keep "JA" and "NEIN"; an empty check-box text
// hides the check box.
int showYesNoDlgBoundToSetting(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                               std::string_view i_button1Text, std::string_view i_button2Text,
                               bool i_allowCancel, bool i_showButton2, std::string_view i_checkBoxText,
                               bool& io_setting, bool i_storeChecked, int i_writeBackMode);

// A Yes/No question that a button answers (6 or 7), and Escape or the close box (2) only when
// i_allowCancel; empty button texts keep "JA" and "NEIN". The box keeps its wanted size whatever
// the text's length. i_checked is the state of a check box the question does not show.
int showYesNoDlgWithCheckBox(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                             bool i_checked, std::string_view i_button1Text, std::string_view i_button2Text,
                             bool i_allowCancel = false);

// A plain message with one OK button, as the system shows it.
void showPlainMsgBox(std::string_view i_title, std::string_view i_text);
// The same with the information symbol.
void showInfoMsgBox(std::string_view i_title, std::string_view i_text);
