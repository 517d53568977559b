/*
 * Shows a box description as a modal dialog and brings the user's answer back in a
 * platform::MsgBoxAnswer. The form selects the path: message and Yes/No boxes are filled by
 * prepareMsgBoxDialog and run as the program's dialogs, the plain form runs as a QMessageBox. The
 * dialogs live only for the call, so the answer is copied out before they go.
 */
#include "dialogs/MsgBoxDialogPresenter.h"

#include "messages/DialogFontSizes.h"
#include "dialogs/MsgWithYesNoAndCheckBoxDialog.h"
#include "dialogs/SysModalMsgBoxDialog.h"
#include "qtplatform/IdDialog.h"
#include "qtplatform/UiText.h"
#include "settings/CfgVars.h"

#include <QMessageBox>

#include <memory>

namespace {

platform::MsgBoxAnswer presentMessage(const platform::MsgBoxDesc& i_desc)
{
    std::unique_ptr<MsgBoxDialog> dialog;
    if (i_desc.modality == platform::MsgBoxModality::SystemModal)
        dialog = std::make_unique<SysModalMsgBoxDialog>();
    else
        dialog = std::make_unique<MsgBoxDialog>();
    prepareMsgBoxDialog(*dialog, i_desc);
    // The template has no check box: the text only counts for the width.
    dialog->checkBoxEnabled[0] = true;
    dialog->checkBoxText[0] = i_desc.unshownCheckBoxText;
    dialog->doModal();

    platform::MsgBoxAnswer answer;
    answer.buttonCode = dialog->getResult();
    // Closing is recognised by the result code, not by what doModal returns.
    answer.closedWithoutAnswer = answer.buttonCode == platform::MSGBOX_CANCEL;
    return answer;
}

platform::MsgBoxAnswer presentYesNo(const platform::MsgBoxDesc& i_desc)
{
    MsgWithYesNoAndCheckBoxDialog dialog;
    prepareMsgBoxDialog(dialog, i_desc);
    dialog.setCheckBox1Text(i_desc.checkBoxText);
    dialog.checkBoxChecked[0] = i_desc.checkBoxTicked;

    platform::MsgBoxAnswer answer;
    // Starts with the tick as it was described, so a cancelled box reports that one even if the
    // user had changed it.
    answer.checkBoxTicked = i_desc.checkBoxTicked;
    if (dialog.doModal() == ui::IDCANCEL_DLGRESULT) {
        answer.closedWithoutAnswer = true;
        return answer;
    }
    answer.buttonCode = dialog.getResult();
    answer.checkBoxTicked = dialog.checkBoxChecked[0];
    return answer;
}

platform::MsgBoxAnswer presentPlain(const platform::MsgBoxDesc& i_desc)
{
    QMessageBox box(ui::ownerOfNewDialog());
    box.setWindowTitle(ui::toQString(i_desc.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(ui::toQString(i_desc.text));
    box.setStandardButtons(QMessageBox::Ok);
    if (i_desc.hasInfoIcon)
        box.setIcon(QMessageBox::Information);
    ui::blockOnlyTheMainWindow(box);
    box.exec();
    // The result of exec is not looked at: closing the box with Escape counts as OK too.
    return {platform::MSGBOX_OK, false, false};
}

}  // namespace

platform::MsgBoxAnswer MsgBoxDialogPresenter::present(const platform::MsgBoxDesc& i_desc)
{
    switch (i_desc.form) {
    case platform::MsgBoxForm::YesNoCheckBox:
        return presentYesNo(i_desc);
    case platform::MsgBoxForm::Plain:
        return presentPlain(i_desc);
    case platform::MsgBoxForm::Message:
    // An unknown form is shown as an ordinary message.
    default:
        return presentMessage(i_desc);
    }
}

// Must run before doModal, because onInitDialog works from the values set here.
void prepareMsgBoxDialog(MsgBoxDialog& io_dialog, const platform::MsgBoxDesc& i_desc)
{
    io_dialog.lineCount = i_desc.lineCount;
    io_dialog.textLength = i_desc.textLength;
    io_dialog.setTitle(i_desc.title);
    // The text starts one line down.
    io_dialog.setText("\n" + i_desc.text);
    io_dialog.setSize(i_desc.width, i_desc.height);
    if (CfgVars::msgDlgsFontSizeMode != 0) {
        // One height as both limits leaves the font no range to move in; onInitDialog recognises
        // the equal limits.
        const int height = getMsgDlgFontHeight();
        io_dialog.fonts.setMaxFontPx(height);
        io_dialog.fonts.setMinFontPx(height);
    } else {
        io_dialog.fonts.applyStdFontSizes();
    }

    bool hasButton2 = false;
    for (const platform::MsgBoxButton& button : i_desc.buttons) {
        // Noted before the check for an empty text, so a second button without a text is still
        // shown, with the template's wording. Buttons with a code other than the three below are
        // passed over.
        if (button.code == platform::MSGBOX_NO)
            hasButton2 = true;
        if (button.text.empty())
            continue;
        if (button.code == platform::MSGBOX_YES)
            io_dialog.setButton1Text(button.text);
        else if (button.code == platform::MSGBOX_NO)
            io_dialog.setButton2Text(button.text);
        else if (button.code == platform::MSGBOX_BUTTON3)
            io_dialog.setButton3Text(button.text);
    }
    io_dialog.setShowButton2(hasButton2);
    io_dialog.setButton2Default(hasButton2 && i_desc.defaultButtonCode == platform::MSGBOX_NO);
    io_dialog.setAllowCancel(i_desc.canClose);
    io_dialog.setKeepButton3Height(i_desc.keepButton3Height);
}
