#include "system/HelpFiles.h"

#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "foundation/textstore/StringMgr.h"
#include "foundation/textstore/TextStoreData.h"
#include "messages/HelpQuestions.h"
#include "settings/SharedLabels.h"
#include "system/HtmlPageOpener.h"

#include <array>

namespace {

constexpr int helpFileBaseNameTextNum = 384;

// The help's own folder beside the program.
std::string helpSubFolderStr()
{
    return getExeFolderStr() + "/help";
}

// A missing help file is named where it belongs rather than by an empty name, so that the message
// says where to put it; nothing is asked before that message.
void openHelpFile(std::string_view i_extension, const std::string& i_kind, int (*i_open)(const std::string&))
{
    const std::string path = getHelpFilePathStr(i_extension);
    if (path.empty())
        showCannotOpenFileOrUrlMsg(i_kind, getExpectedHelpFilePathStr(i_extension));
    else
        i_open(path);
}

}  // namespace

std::string getHelpFileNameStr(std::string_view i_extension)
{
    const std::string_view languageCode = languageCodeStrs[static_cast<std::size_t>(currentLanguageIdx)];
    return std::string(theStringMgr().getStr(helpFileBaseNameTextNum)) + std::string(languageCode) + "." +
           std::string(i_extension);
}

std::string getHelpDirPathStr(std::string_view i_extension)
{
    const std::string name = getHelpFileNameStr(i_extension);
    for (const std::string& folder : std::array{helpSubFolderStr(), getExeFolderStr()})
        if (isRegularFile(folder + "/" + name))
            return folder;
    return {};
}

std::string getHelpFilePathStr(std::string_view i_extension)
{
    const std::string folder = getHelpDirPathStr(i_extension);
    return folder.empty() ? std::string() : folder + "/" + getHelpFileNameStr(i_extension);
}

std::string getExpectedHelpFilePathStr(std::string_view i_extension)
{
    return helpSubFolderStr() + "/" + getHelpFileNameStr(i_extension);
}

void openHtmlHelp()
{
    openHelpFile("html", "HTML", showHtmlPageInBrowserOnDesktop);
}

void openPdfHelp()
{
    openHelpFile("pdf", "PDF", showPdfFileInReader);
}
