/*
 * Turns a target text into a URL and gives it to a replaceable launcher, by default xdg-open. The
 * two show functions ask the user where the settings want it, test that a local file exists, and
 * then share openWithDesktop. Failure arrives on two paths: a launcher that cannot start is told
 * before the call returns, one that ends without a program is told later from the event loop. An
 * answer of IDYES_MBRESULT from openWithDesktop therefore means that the opener started, not that
 * the page is on the screen.
 */
#include "system/HtmlPageOpener.h"

#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/TextCase.h"
#include "messages/HelpQuestions.h"
#include "messages/WebPages.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

constexpr int failureMsgWidth = 600;
constexpr int failureMsgHeight = 400;
constexpr int xdgOpenNoToolExitCode = 3;
constexpr int xdgOpenActionFailedExitCode = 4;

DesktopLauncher installedLauncher = &launchWithXdgOpen;

bool hasScheme(const QString& i_address)
{
    // At least two characters must stand before the colon, so "c:/a" has no scheme while "file:"
    // is one; a slash before the colon rules it out too, as in "/opt/a:b".
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(i_address).hasMatch();
}

// The local file a target names, for the existence test.
QString localFileOf(const std::string& i_target)
{
    // A URL that is not a file URL gives the empty path, so the existence test fails for a target
    // such as "mailto:x".
    return htmlPageUrl(i_target).toLocalFile();
}

int showOpenerFailure(const std::string& i_target, std::string_view i_programKind)
{
    return showMsgBoxDialog(applicationNameStr,
                            "Konnte die Datei " + i_target + " nicht anzeigen, da kein gültiger "_w1252.data() +
                                std::string(i_programKind) + " auf Ihrem System gefunden wurde!"_w1252.data(),
                            failureMsgWidth, failureMsgHeight, true, true, NORMAL_MBKIND);
}

// Hands the target to the desktop; the box comes at once when its opener cannot start, later when
// it ends having found no program of the kind.
int openWithDesktop(const std::string& i_target, std::string_view i_programKind)
{
    // The handler can run after this function has returned, so it holds its own copies; a captured
    // string_view could dangle by then.
    const bool started = installedLauncher(htmlPageUrl(i_target), [i_target, kind = std::string(i_programKind)] {
        showOpenerFailure(i_target, kind);
    });
    return started ? IDYES_MBRESULT : showOpenerFailure(i_target, i_programKind);
}

bool declined(int i_answer)
{
    return i_answer == IDNO_MBRESULT || i_answer == IDCANCEL_MBRESULT;
}

}  // namespace

DesktopLauncher setDesktopLauncher(DesktopLauncher i_launcher)
{
    // Handing back the old launcher lets a caller restore it. An empty function must not be
    // installed, as calling it throws std::bad_function_call.
    return std::exchange(installedLauncher, std::move(i_launcher));
}

bool launchWithXdgOpen(const QUrl& i_url, NoProgramHandler i_onNoProgram)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({i_url.toString(QUrl::FullyEncoded)});
    // No pipes: a browser that inherits them and outlives the program must not write into a
    // closed one.
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, onNoProgram = std::move(i_onNoProgram)](int i_exitCode, QProcess::ExitStatus i_status) {
                         // The object is still emitting its signal here, so it is deleted later by
                         // the event loop and not on the spot.
                         opener->deleteLater();
                         if (i_status == QProcess::NormalExit &&
                             (i_exitCode == xdgOpenNoToolExitCode || i_exitCode == xdgOpenActionFailedExitCode))
                             onNoProgram();
                     });
    opener->start();
    // Only the start is awaited, which takes no longer than the program's exec.
    if (!opener->waitForStarted()) {
        // A process that failed to start emits no finished signal, so the deletion there never
        // comes. The handler goes with the object, and the false result is the one report the
        // caller gets.
        delete opener;
        return false;
    }
    return true;
}

bool isWebAddress(std::string_view i_target)
{
    const std::string start = toLowerStr(i_target.substr(0, 8));
    return std::ranges::any_of(std::array<std::string_view, 3>{"http://", "https://", "www."},
                               [&start](std::string_view i_prefix) { return start.starts_with(i_prefix); });
}

QUrl htmlPageUrl(const std::string& i_target)
{
    const QString target = QString::fromStdString(pathTextToUtf8(i_target));
    if (isWebAddress(i_target) && !hasScheme(target))
        return QUrl(QStringLiteral("https://") + target);
    if (hasScheme(target))
        return QUrl(target);
    if (QDir::isAbsolutePath(target))
        return QUrl::fromLocalFile(target);
    // Relative targets are resolved against the program's folder, not the working directory, which
    // depends on how the program was started.
    const QDir programFolder(QString::fromStdString(toFsPath(getExeFolderStr()).native()));
    return QUrl::fromLocalFile(programFolder.filePath(target));
}

int showHtmlPageInBrowserOnDesktop(const std::string& i_target)
{
    const bool isWeb = isWebAddress(i_target);
    if (!i_target.empty() && (isWeb ? CfgVars::doShowBrowsersStartHint : CfgVars::doShowLocalWebPageHint)) {
        const int answer = askStartBrowserForHelp(i_target, isWeb ? "Webseite" : "HTML-Datei", isWeb);
        if (declined(answer))
            return answer;
    }
    // The file is tested after the question, so a user who declines hears nothing about a missing
    // file. An empty target skips the question and ends here.
    if (!isWeb && (i_target.empty() || !QFileInfo(localFileOf(i_target)).isFile()))
        return showCannotOpenFileOrUrlMsg("HTML", i_target);
    return openWithDesktop(i_target, "Browser");
}

int showPdfFileInReader(const std::string& i_path)
{
    if (CfgVars::doShowPdfReaderStartHint && !i_path.empty()) {
        const int answer = askStartPdfReaderForHelp(i_path);
        if (declined(answer))
            return answer;
    }
    if (i_path.empty() || !QFileInfo(localFileOf(i_path)).isFile())
        return showCannotOpenFileOrUrlMsg("PDF", i_path);
    return openWithDesktop(i_path, "PDF-Reader");
}

void installHtmlPageOpener()
{
    setHtmlPageOpener([](const std::string& i_address) { showHtmlPageInBrowserOnDesktop(i_address); });
}
