/*
 * Joins the title from program-wide state at the time of the call, so a changed path or read-only
 * mode shows only once the title is composed again.
 */
#include "app/MainWindowTitle.h"

#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarFilePaths.h"

namespace {

constexpr int readOnlyTitleTextNum = 833;

}  // namespace

std::string composeMainWindowTitle(const std::string& i_text)
{
    std::string title = progNameAndVersionStr + " - ";
    if (isReadOnlyDataMode)
        title += std::string(theStringMgr().getStr(readOnlyTitleTextNum)) + " - ";
    title += i_text.empty() ? evDataFileFullPathStr : i_text;
    return title;
}
