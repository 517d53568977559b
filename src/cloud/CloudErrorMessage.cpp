/*
 * Composes the cloud error box from numbered texts of the text store and picks the advice and box
 * height by whether the running version looks old.
 */
#include "cloud/CloudErrorMessage.h"

#include "cloud/CloudStatus.h"
#include "datetime/CDate.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsStoreState.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int accessErrorTitleTextNum = 869;
constexpr int oldVersionDays = 180;

std::string textsFromTo(int i_first, int i_last)
{
    std::string text;
    for (int n = i_first; n <= i_last; ++n)
        text += theStringMgr().getStr(n);
    return text;
}

bool runningVersionLooksOld()
{
    CDate today;
    today.setToday();
    // The absolute value makes a clock far before the release date count as well: 200 days either
    // way looks old, 179 does not, unless a newer version number is known.
    const int daysToRelease = std::abs(today.getDayDiffToDate(programReleaseDate));
    return daysToRelease >= oldVersionDays || runningVersionNumber < cloudStatusSlots[newestProgramVersion];
}

}  // namespace

void showCloudErrorMessage(std::string_view i_title, int i_code)
{
    // Code 39 still takes text 852, code 40 already takes 853.
    std::string text = theStringMgr().getStr(i_code < 40 ? 852 : 853);
    text += theStringMgr().getStr(854) + intToStr(i_code) + "\n\n" + textsFromTo(855, 856);
    const bool old = runningVersionLooksOld();
    text += old ? textsFromTo(857, 859) : textsFromTo(860, 864);
    showMsgBoxDialog(i_title, text, 750, old ? 515 : 535, true, true, NORMAL_MBKIND);
}

void showCloudErrorForCode(int i_code)
{
    showCloudErrorMessage(theStringMgr().getStr(accessErrorTitleTextNum), i_code);
}
