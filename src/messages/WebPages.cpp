/*
 * Turns page numbers into web addresses and passes addresses on to an opener installed from
 * outside, so that the dialogs need not know how a browser is started.
 */
#include "messages/WebPages.h"

#include "foundation/textstore/StringMgr.h"

namespace {

constexpr int baseAddressTextNum = 126;

// Installed at start-up on the GUI thread, which alone opens pages.
HtmlPageOpenFn installedOpener = nullptr;

bool isPageNum(int i_page)
{
    return (i_page >= 127 && i_page <= 132) || (i_page >= 136 && i_page <= 140);
}

}  // namespace

std::string getWebPageUrlStr(int i_page)
{
    const StringMgr& texts = theStringMgr();
    if (i_page == baseAddressTextNum)
        return texts.getStr(baseAddressTextNum);
    // Page 130 gives text 126 followed directly by text 130; 133 lies in the gap and gives an
    // empty string.
    if (isPageNum(i_page))
        return std::string(texts.getStr(baseAddressTextNum)) + texts.getStr(i_page);
    return {};
}

void setHtmlPageOpener(HtmlPageOpenFn i_opener)
{
    installedOpener = i_opener;
}

void showHtmlPageInBrowser(const std::string& i_address)
{
    if (installedOpener != nullptr)
        installedOpener(i_address);
}
