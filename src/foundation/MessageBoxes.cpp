/*
 * Builds a description of each modal box and hands it to the platform's presenter, which shows it
 * and reports the answer. describe() fills in what the boxes have in common, and the public
 * functions add their buttons, default button and closing rule. present() reduces the answer to a
 * result code for callers that need nothing else. showYesNoDlgBoundToSetting() calls the presenter
 * itself, because it also needs the final state of the check box.
 */
#include "foundation/MessageBoxes.h"

#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/MsgBoxPresenter.h"

#include <algorithm>

namespace {

platform::MsgBoxDesc describe(std::string_view i_title, std::string_view i_text, int i_width, int i_height)
{
    platform::MsgBoxDesc desc;
    desc.title = i_title;
    desc.text = i_text;
    desc.width = i_width;
    desc.height = i_height;
    // Counts line breaks, not lines: "a\nb" gives 1, and a text without a break gives 0.
    desc.lineCount = static_cast<int>(std::count(i_text.begin(), i_text.end(), '\n'));
    // The length is in bytes, which equals characters as the texts are Windows-1252.
    desc.textLength = static_cast<int>(i_text.size());
    return desc;
}

// Shows the box and keeps only the code of the answer; the state of a check box is lost here. A
// box closed without an answer counts as cancel (2), whatever its buttonCode holds.
int present(const platform::MsgBoxDesc& i_desc)
{
    const platform::MsgBoxAnswer answer = platform::msgBoxPresenter().present(i_desc);
    return answer.closedWithoutAnswer ? IDCANCEL_MBRESULT : answer.buttonCode;
}

}  // namespace

int showMsgBoxDialog(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                     bool i_allowCancel, bool i_showButton2, int i_kind)
{
    platform::MsgBoxDesc desc = describe(i_title, i_text, i_width, i_height);
    // Any kind other than SYSMODAL_MBKIND is shown as a normal modal box.
    desc.modality = i_kind == SYSMODAL_MBKIND ? platform::MsgBoxModality::SystemModal
                                              : platform::MsgBoxModality::Normal;
    // The empty text leaves the wording of the button to the presenter.
    desc.buttons.push_back({"", IDYES_MBRESULT});
    // Without cancelling there is only the one button.
    if (i_allowCancel && i_showButton2)
        desc.buttons.push_back({"", IDNO_MBRESULT});
    desc.defaultButtonCode = IDYES_MBRESULT;
    desc.canClose = i_allowCancel;
    desc.unshownCheckBoxText = "Checkbox-Text wird jetzt angezeigt!";

    // Folds the second button's code 7 and the cancel code 2 into 2, so callers have just two
    // results to tell apart.
    return present(desc) == IDYES_MBRESULT ? IDYES_MBRESULT : IDCANCEL_MBRESULT;
}

int showAppMsgBox(std::string_view i_text, int i_width, int i_height)
{
    return showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), i_text, i_width, i_height, true, true,
                            NORMAL_MBKIND);
}

int showMsgBoxWithDontShowAgain(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                                std::string_view i_button1Text, std::string_view i_button2Text,
                                std::string_view i_button3Text, bool i_keepButton3Height)
{
    platform::MsgBoxDesc desc = describe(i_title, i_text, i_width, i_height);
    // The codes depend on the position of a button, not on its wording: the first gives 6, the
    // second 7 and the third 1336.
    desc.buttons.push_back({std::string(i_button1Text), IDYES_MBRESULT});
    desc.buttons.push_back({std::string(i_button2Text), IDNO_MBRESULT});
    if (!i_button3Text.empty())
        desc.buttons.push_back({std::string(i_button3Text), BUTTON3_MBRESULT});
    desc.defaultButtonCode = IDYES_MBRESULT;
    desc.keepButton3Height = i_keepButton3Height;
    desc.unshownCheckBoxText = "Dialog nicht mehr zeigen";
    return present(desc);
}

int showQuestionWithButton2Default(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                                   std::string_view i_button1Text, std::string_view i_button2Text)
{
    platform::MsgBoxDesc desc = describe(i_title, i_text, i_width, i_height);
    desc.buttons.push_back({std::string(i_button1Text), IDYES_MBRESULT});
    desc.buttons.push_back({std::string(i_button2Text), IDNO_MBRESULT});
    // Here Enter gives 7, unlike the other two-button boxes of this code, whose default is the
    // first button.
    desc.defaultButtonCode = IDNO_MBRESULT;
    return present(desc);
}

int showYesNoDlgBoundToSetting(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                               std::string_view i_button1Text, std::string_view i_button2Text,
                               bool i_allowCancel, bool i_showButton2, std::string_view i_checkBoxText,
                               bool& io_setting, bool i_storeChecked, int i_writeBackMode)
{
    // Kept for the comparison at the end, which decides whether the settings count as changed.
    const bool settingBefore = io_setting;
    // Given texts get a little more room on a high-resolution screen.
    const auto buttonText = [](std::string_view i_text) {
        // An empty text must stay empty, since that is what selects the standard wording; padded
        // with blanks it would become a text of its own.
        if (i_text.empty() || !isHighResScreen)
            return std::string(i_text);
        return " " + std::string(i_text) + " ";
    };

    platform::MsgBoxDesc desc = describe(i_title, i_text, i_width, i_height);
    desc.form = platform::MsgBoxForm::YesNoCheckBox;
    desc.buttons.push_back({buttonText(i_button1Text), IDYES_MBRESULT});
    if (i_showButton2)
        desc.buttons.push_back({buttonText(i_button2Text), IDNO_MBRESULT});
    desc.defaultButtonCode = IDYES_MBRESULT;
    desc.canClose = i_allowCancel;
    desc.checkBoxText = i_checkBoxText;
    // With i_storeChecked false the tick means the opposite of the setting: a setting of true
    // starts unticked, and ticking the box stores false. The write-back below inverts in the same
    // way, so an untouched box leaves the setting as it was.
    desc.checkBoxTicked = i_storeChecked ? io_setting : !io_setting;

    const platform::MsgBoxAnswer answer = platform::msgBoxPresenter().present(desc);
    // Returns before the write-back, so a tick made before closing the box is dropped.
    if (answer.closedWithoutAnswer)
        return IDCANCEL_MBRESULT;

    const int result = answer.buttonCode;
    // Mode 0 stores on Yes only, mode 2 on Yes or No. Other modes never store.
    const bool writeBack = (i_writeBackMode == 0 && result == IDYES_MBRESULT) ||
                           (i_writeBackMode == 2 && (result == IDYES_MBRESULT || result == IDNO_MBRESULT));
    // Without a check-box text the user saw no check box, so the setting must not follow its
    // state.
    if (writeBack && !desc.checkBoxText.empty())
        io_setting = i_storeChecked ? answer.checkBoxTicked : !answer.checkBoxTicked;
    // A write-back of the same value does not mark the settings as changed.
    if (io_setting != settingBefore)
        markSettingsChanged();
    return result;
}

int showYesNoDlgWithCheckBox(std::string_view i_title, std::string_view i_text, int i_width, int i_height,
                             bool i_checked, std::string_view i_button1Text, std::string_view i_button2Text,
                             bool i_allowCancel)
{
    platform::MsgBoxDesc desc = describe(i_title, i_text, i_width, i_height);
    desc.form = platform::MsgBoxForm::YesNoCheckBox;
    // Overrides the counts that describe() took from the text, so that the text's length does not
    // affect the size of the box.
    desc.lineCount = 0;
    desc.textLength = 0;
    desc.buttons.push_back({std::string(i_button1Text), IDYES_MBRESULT});
    desc.buttons.push_back({std::string(i_button2Text), IDNO_MBRESULT});
    desc.defaultButtonCode = IDYES_MBRESULT;
    desc.canClose = i_allowCancel;
    // Only the starting state is passed on; present() does not return the final one.
    desc.checkBoxTicked = i_checked;
    return present(desc);
}

namespace {

void presentPlain(std::string_view i_title, std::string_view i_text, bool i_hasInfoIcon)
{
    // No size is asked for: width and height are 0.
    platform::MsgBoxDesc desc = describe(i_title, i_text, 0, 0);
    desc.form = platform::MsgBoxForm::Plain;
    desc.buttons.push_back({"OK", IDOK_MBRESULT});
    desc.defaultButtonCode = IDOK_MBRESULT;
    desc.hasInfoIcon = i_hasInfoIcon;
    // The answer is ignored, as OK is the only button.
    platform::msgBoxPresenter().present(desc);
}

}  // namespace

void showPlainMsgBox(std::string_view i_title, std::string_view i_text)
{
    presentPlain(i_title, i_text, false);
}

void showInfoMsgBox(std::string_view i_title, std::string_view i_text)
{
    presentPlain(i_title, i_text, true);
}
