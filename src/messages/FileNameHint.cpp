/*
 * Shows one fixed box asking for a valid file name and ignores its answer.
 */
#include "messages/FileNameHint.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/ProgNameTexts.h"

void showEnterValidFileNameMsg()
{
    showMsgBoxDialog(applicationNameStr, "Bitte geben Sie einen gültigen Dateinamen ein!"_w1252, 540, 400, true, true,
                     NORMAL_MBKIND);
}
