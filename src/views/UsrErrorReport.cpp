/*
 * Reports a UsrError at once in a message box, or posts a paint notice whose callback makes that
 * same report.
 */
#include "views/UsrErrorReport.h"

#include "app/ProgramEnd.h"
#include "foundation/MessageBoxes.h"
#include "foundation/UsrError.h"
#include "foundation/UsrErrorText.h"
#include "settings/ProgNameTexts.h"
#include "views/PaintNotices.h"

#include <string>

namespace {

bool isFatal(const UsrError& i_error)
{
    // Any mark other than 0 counts as fatal.
    return i_error.getAbortMark() != 0;
}

}  // namespace

void reportUsrError(const UsrError& i_error)
{
    showPlainMsgBox(applicationNameStr, usrErrorBoxText(i_error));
    if (isFatal(i_error))
        requestProgramEnd(1);
}

void reportUsrErrorAfterPaint(const UsrError& i_error)
{
    const PaintNoticeKind kind = isFatal(i_error) ? PaintNoticeKind::fatalDrawError : PaintNoticeKind::drawError;
    // The callback holds its own copy of the error, because i_error may be gone when it runs.
    paintNotices().post(kind, usrErrorBoxText(i_error), [i_error] { reportUsrError(i_error); });
}
