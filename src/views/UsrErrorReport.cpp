#include "views/UsrErrorReport.h"

#include "app/ProgramEnd.h"
#include "foundation/MessageBoxes.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "views/PaintNotices.h"

#include <string>

namespace {

constexpr int fatalErrorTextNum = 6;

bool isFatal(const UsrError& i_error)
{
    return i_error.getAbortMark() != 0;
}

std::string boxTextOf(const UsrError& i_error)
{
    if (isFatal(i_error))
        return theStringMgr().getStr(fatalErrorTextNum) + i_error.getMessage();
    return i_error.getMessage();
}

}  // namespace

void reportUsrError(const UsrError& i_error)
{
    showPlainMsgBox(applicationNameStr, boxTextOf(i_error));
    if (isFatal(i_error))
        requestProgramEnd(1);
}

void reportUsrErrorAfterPaint(const UsrError& i_error)
{
    const PaintNoticeKind kind = isFatal(i_error) ? PaintNoticeKind::fatalDrawError : PaintNoticeKind::drawError;
    paintNotices().post(kind, boxTextOf(i_error), [i_error] { reportUsrError(i_error); });
}
