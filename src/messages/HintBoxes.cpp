/*
 * Gives the hints and questions of the message files a few common box forms, and small helpers for
 * their texts. Both question functions end in showYesNoDlgBoundToSetting; they differ in whether a
 * real flag and a check box text are passed on.
 */
#include "messages/HintBoxes.h"

#include "messages/ScratchHintFlag.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"

int showHintNotice(std::string_view i_title, std::string_view i_text, int i_width, int i_height)
{
    return showMsgBoxDialog(i_title, i_text, i_width, i_height, true, true, NORMAL_MBKIND);
}

// Cancelling and the second button are always available in this form. io_showAgain is handed on by
// reference, so it must be the setting itself, not a copy, if the user's tick is to reach it.
int askSwitchableHint(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                      std::string_view i_button1Text, std::string_view i_button2Text,
                      std::string_view i_checkBoxText, bool& io_showAgain, int i_writeBackMode)
{
    return showYesNoDlgBoundToSetting(i_title, i_text, i_width, i_height, i_button1Text, i_button2Text, true, true,
                                      i_checkBoxText, io_showAgain, false, i_writeBackMode);
}

// The dialog needs a flag to bind to even without a check box, so scratchHintFlag stands in and no
// setting is touched.
int askWithoutCheckBox(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                       std::string_view i_button1Text, std::string_view i_button2Text, bool i_allowCancel,
                       bool i_showButton2, int i_writeBackMode)
{
    return showYesNoDlgBoundToSetting(i_title, i_text, i_width, i_height, i_button1Text, i_button2Text,
                                      i_allowCancel, i_showButton2, "", scratchHintFlag, false, i_writeBackMode);
}

// Both ends are included and nothing is put between the texts: 5 and 7 join texts 5, 6 and 7. A
// first number above the last gives an empty string.
std::string joinStoreTexts(int i_first, int i_last)
{
    std::string text;
    for (int n = i_first; n <= i_last; ++n)
        text += theStringMgr().getStr(n);
    return text;
}

std::string inQuotes(std::string_view i_text)
{
    return "\"" + std::string(i_text) + "\"";
}
