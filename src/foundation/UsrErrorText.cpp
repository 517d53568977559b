/*
 * Chooses the text of an error box: the message alone, or with a stored notice before it when the
 * abort mark is not 0.
 */
#include "foundation/UsrErrorText.h"

#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"

namespace {

constexpr int fatalErrorTextNum = 6;

}  // namespace

std::string usrErrorBoxText(const UsrError& i_error)
{
    if (i_error.getAbortMark() != 0)
        return theStringMgr().getStr(fatalErrorTextNum) + i_error.getMessage();
    return i_error.getMessage();
}
