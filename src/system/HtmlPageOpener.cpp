#include "system/HtmlPageOpener.h"

#include "messages/WebPages.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int failureMsgWidth = 520;
constexpr int failureMsgHeight = 220;

bool hasScheme(const QString& i_address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(i_address).hasMatch();
}

}  // namespace

QUrl htmlPageUrl(const std::string& i_address)
{
    const QString address = QString::fromStdString(cp1252ToUtf8Plain(i_address));
    if (hasScheme(address))
        return QUrl(address);
    if (QDir::isAbsolutePath(address))
        return QUrl::fromLocalFile(address);
    const QDir programFolder(QString::fromStdString(cp1252ToUtf8Plain(getExeFolderStr())));
    return QUrl::fromLocalFile(programFolder.filePath(address));
}

void openHtmlPageWithDesktop(const std::string& i_address)
{
    if (QDesktopServices::openUrl(htmlPageUrl(i_address)))
        return;
    showAppMsgBox("Die Seite \"" + i_address + std::string("\" konnte nicht geöffnet werden: Es wurde kein Browser gefunden."_w1252),
                  failureMsgWidth, failureMsgHeight);
}

void installHtmlPageOpener()
{
    setHtmlPageOpener(&openHtmlPageWithDesktop);
}
