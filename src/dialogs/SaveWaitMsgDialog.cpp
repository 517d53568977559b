/*
 * Sets up a waiting box in two steps: it fills a message box description with texts picked by
 * number, then switches off the dialog's own ways of being answered once prepareMsgBoxDialog has
 * run.
 */
#include "dialogs/SaveWaitMsgDialog.h"

#include "dialogs/MsgBoxDialogPresenter.h"
#include "dialogs/MsgWithYesNoAndCheckBoxDialog.h"
#include "foundation/textstore/StringMgr.h"

#include <algorithm>

namespace {

constexpr int settingsSavedTitleText = 362;
constexpr int dataSavedTitleText = 363;
constexpr int pleaseWaitText = 364;

}  // namespace

void setupSaveWaitMsgDialog(MsgWithYesNoAndCheckBoxDialog& io_dialog, bool i_dataUnsaved)
{
    const StringMgr& texts = theStringMgr();
    platform::MsgBoxDesc desc;
    desc.form = platform::MsgBoxForm::YesNoCheckBox;
    desc.title = texts.getStr(i_dataUnsaved ? dataSavedTitleText : settingsSavedTitleText);
    desc.text = texts.getStr(pleaseWaitText);
    desc.width = 800;
    desc.height = 533;
    // Counts line breaks, not lines, so a text of two lines such as "a\nb" gives 1.
    desc.lineCount = static_cast<int>(std::count(desc.text.begin(), desc.text.end(), '\n'));
    desc.textLength = static_cast<int>(desc.text.size());
    desc.canClose = false;
    prepareMsgBoxDialog(io_dialog, desc);
    io_dialog.setHideYesNoButtons(true);
    io_dialog.setOkAllowed(false);
    io_dialog.setCloseAllowed(false);
}
