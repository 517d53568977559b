/*
 * Turns a request for a message box into a platform::MsgBoxDesc, has the presenter show it and
 * translates the answer into a result code for the caller. The two question boxes treat a box
 * closed without an answer as cancelled; the plain box ignores its answer. The Yes/No box can also
 * carry a setting into its check box and back.
 */
#include "dialogs/MessageBoxes.h"

#include "foundation/Cp1252.h"
#include "platform/MsgBoxPresenter.h"
#include "settings/SettingsChangeFlags.h"

namespace {

platform::MsgBoxDesc describe(std::string_view i_title, std::string_view i_text, int i_width, int i_height)
{
    platform::MsgBoxDesc desc;
    desc.title = i_title;
    desc.text = i_text;
    desc.width = i_width;
    desc.height = i_height;
    return desc;
}

std::string orDefault(std::string_view i_text, std::string_view i_default)
{
    return std::string(i_text.empty() ? i_default : i_text);
}

}  // namespace

int showMsgBoxDialog(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                     bool i_allowCancel, bool i_showButton2, int i_kind)
{
    platform::MsgBoxDesc desc = describe(i_title, i_text, i_width, i_height);
    desc.modality = i_kind == SYSMODAL_MBKIND ? platform::MsgBoxModality::SystemModal
                                              : platform::MsgBoxModality::Normal;
    desc.buttons.push_back({"OK", IDYES_MBRESULT});
    // Without cancelling there is only the one button.
    if (i_allowCancel && i_showButton2)
        desc.buttons.push_back({"Abbrechen", IDNO_MBRESULT});
    desc.defaultButtonCode = IDYES_MBRESULT;
    desc.canClose = i_allowCancel;

    // "Abbrechen" carries IDNO_MBRESULT, which is folded into the cancel result here, so a caller
    // has just two outcomes to handle.
    const platform::MsgBoxAnswer answer = platform::msgBoxPresenter().present(desc);
    if (answer.closedWithoutAnswer || answer.buttonCode != IDYES_MBRESULT)
        return IDCANCEL_MBRESULT;
    return IDYES_MBRESULT;
}

int showYesNoDlgBoundToSetting(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                               std::string_view i_button1Text, std::string_view i_button2Text,
                               bool i_allowCancel, bool i_showButton2, std::string_view i_checkBoxText,
                               bool& io_setting, bool i_storeChecked, int i_writeBackMode)
{
    const bool settingBefore = io_setting;

    platform::MsgBoxDesc desc = describe(i_title, i_text, i_width, i_height);
    desc.buttons.push_back({orDefault(i_button1Text, "JA"_w1252), IDYES_MBRESULT});
    if (i_showButton2)
        desc.buttons.push_back({orDefault(i_button2Text, "NEIN"_w1252), IDNO_MBRESULT});
    desc.defaultButtonCode = IDYES_MBRESULT;
    desc.canClose = i_allowCancel;
    desc.checkBoxText = i_checkBoxText;
    // With i_storeChecked false the setting holds the opposite of the tick: a setting of true
    // starts unticked, and ticking the box stores false.
    desc.checkBoxTicked = i_storeChecked ? io_setting : !io_setting;

    const platform::MsgBoxAnswer answer = platform::msgBoxPresenter().present(desc);
    if (answer.closedWithoutAnswer)
        return IDCANCEL_MBRESULT;

    const int result = answer.buttonCode;
    // Mode 0 stores the tick after the first button only, mode 2 after either button; another mode
    // leaves the setting alone. A cancelled box has already returned above.
    const bool writeBack = (i_writeBackMode == 0 && result == IDYES_MBRESULT) ||
                           (i_writeBackMode == 2 && (result == IDYES_MBRESULT || result == IDNO_MBRESULT));
    if (writeBack && !desc.checkBoxText.empty())
        io_setting = i_storeChecked ? answer.checkBoxTicked : !answer.checkBoxTicked;
    // Compared with the value at the start, so that an answer that changes nothing does not mark
    // the settings as changed.
    if (io_setting != settingBefore)
        markSettingsChanged();
    return result;
}

void showPlainMsgBox(std::string_view i_title, std::string_view i_text)
{
    platform::MsgBoxDesc desc = describe(i_title, i_text, 0, 0);
    desc.buttons.push_back({"OK", IDOK_MBRESULT});
    desc.defaultButtonCode = IDOK_MBRESULT;
    platform::msgBoxPresenter().present(desc);
}
