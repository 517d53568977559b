/*
 * Finds the executable of the default browser, or of a program given by name. Both ways end in
 * executableOnPath, which works in UTF-8, so Windows-1252 text is converted at the borders.
 */
#include "system/DefaultBrowser.h"

#include "foundation/Utf8Conv.h"
#include "system/DesktopExec.h"
#include "system/MimeAppsLookup.h"

#include <QStandardPaths>

namespace {

std::string executableOnPath(const std::string& i_utf8Name)
{
    if (i_utf8Name.empty())
        return {};
    // A name with a slash is already a path and is returned without a check that the file exists.
    if (i_utf8Name.find('/') != std::string::npos)
        return i_utf8Name;
    return QStandardPaths::findExecutable(QString::fromStdString(i_utf8Name)).toStdString();
}

}  // namespace

std::string getDefaultBrowserPathStr()
{
    // The user's choice for plain "http" links, as the system's own browser setting names it.
    const std::optional<DefaultApplication> browser = findDefaultApplication("x-scheme-handler/http");
    if (!browser)
        return {};
    const std::optional<std::string> exec = desktopEntryExec(browser->entryFile);
    const auto arguments = exec ? parseExecValue(*exec) : std::nullopt;
    // An unreadable Exec and one without arguments both give an empty result, which keeps front()
    // off an empty list.
    if (!arguments || arguments->empty())
        return {};
    return utf8ToCp1252Plain(executableOnPath(arguments->front().text));
}

std::string getAppPathStr(const std::string& i_name)
{
    return utf8ToCp1252Plain(executableOnPath(cp1252ToUtf8Plain(i_name)));
}
