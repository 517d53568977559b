/*
 * Hands the text to the platform's clipboard and shows a message box only when setText returns
 * false; success passes silently and callers learn nothing.
 */
#include "foundation/ClipboardText.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Clipboard.h"

void copyTextToClipboard(std::string_view i_text)
{
    if (platform::clipboard().setText(i_text))
        return;
    // Text 326 is the program's title.
    showMsgBoxDialog(theStringMgr().getStr(326), "Kopieren in die Zwischenablage ist im Moment nicht möglich!"_w1252,
                     540, 360, true, true, NORMAL_MBKIND);
}
