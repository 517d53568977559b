/*
 * Checks how addresses and file paths become URLs, which questions and messages come up before or
 * after opening them, and how the help files are found. Most tests put a RecordingLauncher in
 * place, so nothing really opens, and a ScriptedMsgBoxPresenter that gives prepared answers and
 * keeps the boxes shown. Two tests go through the real launcher instead: they put a shell script
 * named xdg-open on PATH and must wait for that process before they look at its effects. The ask
 * settings are global, so a test that changes them holds a CfgVarsSnapshot first.
 */
#include "common/FileBytes.h"
#include "common/ForeignPathNames.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedEnv.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/TextStoreData.h"
#include "foundation/Utf8Conv.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "system/HelpFiles.h"
#include "system/HtmlPageOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Puts a launcher in place that records what would open.
class RecordingLauncher {
public:
    // setDesktopLauncher returns the launcher it replaces, which is kept for the destructor. With
    // i_starts false each call is still recorded, but the caller learns that nothing could be
    // started. The handler for a late "no program" is ignored here, so messages that depend on an
    // opener's end need the real launcher.
    explicit RecordingLauncher(bool i_starts = true)
        : previous(setDesktopLauncher([this, i_starts](const QUrl& i_url, const NoProgramHandler&) {
              opened.push_back(i_url);
              return i_starts;
          }))
    {
    }
    // The installed lambda holds this object's address; left in place it would write into a
    // destroyed vector.
    ~RecordingLauncher() { setDesktopLauncher(previous); }
    // A copy would put the old launcher back a second time, while the lambda still recorded into
    // the original.
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;

    // In the order of the launches, so index 0 is the first target opened.
    std::vector<QUrl> opened;

private:
    DesktopLauncher previous;
};

// Waits until the openers started so far have ended and what their end calls has run; returns how
// many there were.
int waitForOpeners()
{
    // A running opener is a QProcess below the application object. The list is taken before the
    // loop, because deleting a process removes it from the application's children.
    const QList<QProcess*> openers = QCoreApplication::instance()->findChildren<QProcess*>();
    for (QProcess* opener : openers) {
        // QProcess emits its finished signal from within this call, so the handler runs here
        // without an event loop.
        opener->waitForFinished();
        // Without this, a later call would count the same process again, and a test that expects
        // one opener in each round would fail from its second round on.
        delete opener;
    }
    return static_cast<int>(openers.size());
}

// Sets the questions for web pages, local pages and PDF files together, so a test can mix targets
// without knowing which setting belongs to which.
void setAskSettings(bool i_ask)
{
    CfgVars::doShowBrowsersStartHint = i_ask;
    CfgVars::doShowLocalWebPageHint = i_ask;
    CfgVars::doShowPdfReaderStartHint = i_ask;
}

TEST(HtmlPageOpener, AddressesBecomeUrlsAndPathsFileUrls)
{
    // The folder comes as Windows-1252 text and is converted, so that an umlaut in the build path
    // does not spoil the comparison.
    const QString programFolder = QString::fromStdString(cp1252ToUtf8Plain(getExeFolderStr()));
    const struct {
        std::string address;
        QUrl url;
    } cases[] = {
        {"https://www.zandrel.example/agb.html", QUrl(QStringLiteral("https://www.zandrel.example/agb.html"))},
        {"www.zandrel.example/agb.html", QUrl(QStringLiteral("https://www.zandrel.example/agb.html"))},
        {"file:///usr/share/doc/a%20b.html", QUrl::fromLocalFile(QStringLiteral("/usr/share/doc/a b.html"))},
        {"/usr/share/doc/zandrel/Hilfe.html", QUrl::fromLocalFile(QStringLiteral("/usr/share/doc/zandrel/Hilfe.html"))},
        {std::string("Nutzungsbedingungen für Zandrel.html"_w1252),
         QUrl::fromLocalFile(QDir(programFolder).filePath(QString::fromUtf8("Nutzungsbedingungen für Zandrel.html")))},
        // A name with a colon but no scheme stays a file.
        {"C:agb.html", QUrl::fromLocalFile(QDir(programFolder).filePath(QStringLiteral("C:agb.html")))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlPageUrl(c.address), c.url) << c.address;
}

TEST(HtmlPageOpener, WebAddressesByTheirStartOnly)
{
    for (const char* web : {"http://a.example", "HTTPS://a.example/x", "www.a.example", "WWW.a.example"})
        EXPECT_TRUE(isWebAddress(web)) << web;
    for (const char* local : {"/home/u/www.x/a.html", "file:///home/u/www.x/a.html", "", "ftp://a.example", "wwwx"})
        EXPECT_FALSE(isWebAddress(local)) << local;
}

// Runs 6 targets with 2 settings and 3 answers, 36 rounds, and works out for each how many boxes
// and launches there must be.
TEST(HtmlPageOpener, AsksTestsAndOpensAsTheSettingsSay)
{
    ScopedTempDir dir;
    fs::create_directories(dir.get() / "www.privat");
    const fs::path present = dir.get() / "www.privat" / "Seite.html";
    writeFileBytes(present, "<html></html>");
    const std::string presentPath = present.string();
    const std::string missingPath = (dir.get() / "fehlt.html").string();
    struct Target {
        std::string text;
        bool isWeb;
        // Not looked at for web addresses, which are opened without a test for existence.
        bool exists;  // for a local file
    };
    const std::vector<Target> targets{
        {"https://www.zandrel.example/", true, false},
        {"www.zandrel.example/neu", true, false},
        {presentPath, false, true},
        {missingPath, false, false},
        {"file://" + presentPath, false, true},
        {"file://" + missingPath, false, false},
    };
    for (const Target& target : targets) {
        for (const bool ask : {true, false}) {
            for (const int answer : {IDYES_MBRESULT, IDNO_MBRESULT, IDCANCEL_MBRESULT}) {
                SCOPED_TRACE(target.text + (ask ? " asked, answer " : " not asked, answer ") + std::to_string(answer));
                // Settings, presenter and launcher are made anew in each round, so the counts
                // below start from zero.
                CfgVarsSnapshot settings;
                setAskSettings(ask);
                ScriptedMsgBoxPresenter presenter;
                presenter.queueAnswer(answer);
                // For the message that a file cannot be opened, which follows the question. With
                // asking off, that message is the first box and takes the answer queued above
                // instead.
                presenter.queueAnswer(IDOK_MBRESULT);
                RecordingLauncher launcher;
                showHtmlPageInBrowserOnDesktop(target.text);

                // Only Yes goes on; No and Cancel both end it without a further message.
                const bool goesOn = !ask || answer == IDYES_MBRESULT;
                const bool opens = goesOn && (target.isWeb || target.exists);
                // A missing file with asking on and Yes gives 1 + 1 = 2 boxes, with No just the
                // question, and a web address with asking off none. It is an ASSERT because the
                // lines below index into the list.
                ASSERT_EQ(presenter.shown().size(), (ask ? 1u : 0u) + (goesOn && !opens ? 1u : 0u));
                if (ask) {
                    EXPECT_NE(presenter.shown()[0].text.find(target.isWeb ? "Webseite" : "HTML-Datei"), std::string::npos);
                }
                if (goesOn && !opens) {
                    EXPECT_NE(presenter.shown().back().text.find("konnte nicht geöffnet werden"_w1252), std::string::npos);
                }
                ASSERT_EQ(launcher.opened.size(), opens ? 1u : 0u);
                if (opens) {
                    // The launcher must get the very URL that htmlPageUrl makes, whichever of the
                    // forms the target was given in.
                    EXPECT_EQ(launcher.opened[0], htmlPageUrl(target.text));
                }
            }
        }
    }
}

TEST(HtmlPageOpener, PdfFilesAreTestedThenOpened)
{
    ScopedTempDir dir;
    const fs::path pdf = dir.get() / "Hilfe.pdf";
    writeFileBytes(pdf, "%PDF-1.4");
    // 12 rounds: file there or not, asked or not, and three answers.
    for (const bool exists : {true, false}) {
        for (const bool ask : {true, false}) {
            for (const int answer : {IDYES_MBRESULT, IDNO_MBRESULT, IDCANCEL_MBRESULT}) {
                SCOPED_TRACE(std::to_string(exists) + std::to_string(ask) + std::to_string(answer));
                CfgVarsSnapshot settings;
                setAskSettings(ask);
                ScriptedMsgBoxPresenter presenter;
                presenter.queueAnswer(answer);
                RecordingLauncher launcher;
                const std::string path = exists ? pdf.string() : (dir.get() / "fehlt.pdf").string();
                showPdfFileInReader(path);
                const bool goesOn = !ask || answer == IDYES_MBRESULT;
                // The question comes before the test for the file. A missing file therefore gives
                // two boxes after Yes but only one after No, and one without asking.
                EXPECT_EQ(presenter.shown().size(), (ask ? 1u : 0u) + (goesOn && !exists ? 1u : 0u));
                EXPECT_EQ(launcher.opened.size(), goesOn && exists ? 1u : 0u);
            }
        }
    }
}

// A launcher that reports failure leads to a message naming the file and the kind of program that
// is lacking, a browser for the page and a PDF reader for the PDF.
TEST(HtmlPageOpener, AnOpenerThatCannotStartIsTold)
{
    CfgVarsSnapshot settings;
    // With the questions off, each box counted below is an error message.
    setAskSettings(false);
    ScriptedMsgBoxPresenter presenter;
    RecordingLauncher launcher(false);
    showHtmlPageInBrowserOnDesktop("https://www.zandrel.example/");
    ScopedTempDir dir;
    writeFileBytes(dir.get() / "a.pdf", "%PDF");
    showPdfFileInReader((dir.get() / "a.pdf").string());
    ASSERT_EQ(presenter.shown().size(), 2u);
    EXPECT_EQ(presenter.shown()[0].text, "Konnte die Datei https://www.zandrel.example/ nicht anzeigen, da kein "
                                         "gültiger Browser auf Ihrem System gefunden wurde!"_w1252);
    // The suffix on the last piece applies to the whole joined literal, so the umlaut in the piece
    // before it is converted too. The path is added as it stands.
    EXPECT_EQ(presenter.shown()[1].text, "Konnte die Datei " + (dir.get() / "a.pdf").string() +
                                             " nicht anzeigen, da kein gültiger PDF-Reader auf Ihrem System "
                                             "gefunden wurde!"_w1252.data());
    EXPECT_EQ(presenter.shown()[0].width, 600);
    EXPECT_EQ(presenter.shown()[0].height, 400);
}

// xdg-open ends with 3 when no program handles the target and with 4 when the program failed: the
// user is told then, once xdg-open has ended, and not for the other codes.
TEST(HtmlPageOpener, AnOpenerThatFindsNoProgramIsToldWhenItEnds)
{
    ScopedTempDir dir;
    const fs::path bin = dir.get() / "bin";
    fs::create_directories(bin);
    writeFileBytes(dir.get() / "Hilfe.pdf", "%PDF");
    const std::string pdf = (dir.get() / "Hilfe.pdf").string();
    CfgVarsSnapshot settings;
    setAskSettings(false);
    const struct {
        int exitCode;
        bool isTold;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        // Each round overwrites the script, so the same command ends with the next code.
        writeFileBytes(bin / "xdg-open", "#!/bin/sh\nexit " + std::to_string(c.exitCode) + "\n");
        // A file without the execute permission would be passed over in the search along PATH.
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        ScriptedMsgBoxPresenter presenter;
        // The script's folder comes first, so it is found before an xdg-open installed on the
        // machine.
        const ScopedEnv path{"PATH", (bin.string() + ":/usr/bin:/bin").c_str()};
        // Yes comes back in all five rounds: the result does not depend on the code the opener
        // ends with.
        EXPECT_EQ(showPdfFileInReader(pdf), IDYES_MBRESULT);
        // Holds even if the script has already ended, since Qt reports the end only when it
        // handles events or is waited for.
        EXPECT_TRUE(presenter.shown().empty()) << "nothing is said while the opener runs";
        // Runs the handler for the opener's end, so the message, if there is one, has been shown
        // when this returns.
        ASSERT_EQ(waitForOpeners(), 1);
        if (c.isTold) {
            ASSERT_EQ(presenter.shown().size(), 1u);
            EXPECT_EQ(presenter.shown()[0].text, "Konnte die Datei " + pdf +
                                                     " nicht anzeigen, da kein gültiger PDF-Reader auf Ihrem System "
                                                     "gefunden wurde!"_w1252.data());
            EXPECT_EQ(presenter.shown()[0].width, 600);
            EXPECT_EQ(presenter.shown()[0].height, 400);
        } else {
            EXPECT_TRUE(presenter.shown().empty());
        }
    }
}

// The script logs how many arguments it got and the first of them. The page's name contains a
// blank, a semicolon and two command substitutions, which would split it or create files if the
// target ever passed through a shell.
TEST(HtmlPageOpener, XdgOpenGetsTheTargetAsItsOnlyArgument)
{
    ScopedTempDir dir;
    const fs::path bin = dir.get() / "bin";
    const fs::path log = dir.get() / "xdg-open.log";
    fs::create_directories(bin);
    // Written under another name and then moved, so the log is either complete or not there at
    // all.
    writeFileBytes(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + log.string() + ".tmp\"\nmv \"" +
                                         log.string() + ".tmp\" \"" + log.string() + "\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const fs::path page = dir.get() / "a b;$(touch x)`touch y`.html";
    writeFileBytes(page, "<html></html>");
    CfgVarsSnapshot settings;
    setAskSettings(false);
    ScriptedMsgBoxPresenter presenter;
    {
        // The script calls mv, so the system folders must stay on PATH behind its own. The process
        // has received its environment when it starts, and PATH may be put back before it ends.
        const ScopedEnv path{"PATH", (bin.string() + ":/usr/bin:/bin").c_str()};
        showHtmlPageInBrowserOnDesktop(page.string());
    }
    waitForOpeners();
    const std::string arguments = readFileBytes(log);
    const std::size_t feed = arguments.find('\n');
    ASSERT_NE(feed, std::string::npos) << arguments;
    EXPECT_EQ(arguments.substr(0, feed), "1");
    // Takes what lies between the first line feed and the last one. For "1\nabc\n" the size is 6
    // and feed is 1, so 3 characters from index 2 on remain: "abc".
    const QUrl url(QString::fromStdString(arguments.substr(feed + 1, arguments.size() - feed - 2)));
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_EQ(url.toLocalFile().toStdString(), page.string());
    // The touch commands would leave their files in the working directory of the process, or
    // beside the page, which is looked at as well.
    EXPECT_FALSE(fs::exists("x"));
    EXPECT_FALSE(fs::exists("y"));
    EXPECT_FALSE(fs::exists(dir.get() / "x"));
    EXPECT_TRUE(presenter.shown().empty());

    // The folder itself holds no xdg-open, only its subfolder bin does. The start fails at once,
    // so the message is there without waiting for a process.
    const ScopedEnv noOpener{"PATH", dir.get().c_str()};
    showHtmlPageInBrowserOnDesktop(page.string());
    ASSERT_EQ(presenter.shown().size(), 1u);
    EXPECT_NE(presenter.shown()[0].text.find("da kein gültiger Browser"_w1252), std::string::npos);
}

// The file is looked for in the subfolder help first and then beside the program; the language
// index and the extension decide its name.
TEST(HelpFiles, HelpFolderBeforeProgramFolder)
{
    ScopedUserFolders user;
    const std::string name = getHelpFileNameStr("pdf");
    EXPECT_EQ(name, "Zandrel-Hilfe-de.pdf");
    currentLanguageIdx = 2;
    EXPECT_EQ(getHelpFileNameStr("html"), "Zandrel-Hilfe-fr.html");
    // The index is global and would otherwise still choose the French name in the checks that
    // follow.
    currentLanguageIdx = 0;
    // Neither folder holds the file yet, and the answer is an empty string, not a path where it
    // should be.
    EXPECT_EQ(getHelpFilePathStr("pdf"), "");

    writeFileBytes(user.programFolder() / name, "%PDF");
    EXPECT_EQ(getHelpFilePathStr("pdf"), (user.programFolder() / name).string());
    fs::create_directories(user.programFolder() / "help");
    // The copy beside the program is still there, so the next checks show that the help folder
    // wins.
    writeFileBytes(user.programFolder() / "help" / name, "%PDF");
    EXPECT_EQ(getHelpDirPathStr("pdf"), (user.programFolder() / "help").string());
    EXPECT_EQ(getHelpFilePathStr("pdf"), (user.programFolder() / "help" / name).string());
    // Only the PDF exists; a help file with another extension is no substitute.
    EXPECT_EQ(getHelpFilePathStr("html"), "");
}

// F1 and Strg+F1 find the help beside a program installed in a folder whose name has characters
// Windows-1252 lacks, and the opener gets the help file's own path.
TEST(HelpFiles, AProgramFolderNamedWithCharactersWindows1252LacksHasItsHelp)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    setAskSettings(false);
    ScriptedMsgBoxPresenter presenter;
    RecordingLauncher launcher;
    // The program's path is global and changed in each round, so it must be put back for later
    // tests.
    const RestoreOnExit<fs::path> keptProgram(programFile);
    for (const std::string_view name : foreignPathNames) {
        SCOPED_TRACE(std::string(name));
        const fs::path folder = user.home() / name / "zandrel";
        fs::create_directories(folder / "help");
        programFile = folder / "zandrel";
        // Holds the folder worked out from the program's path. Unless it is emptied, the search
        // would go on in the folder of the round before.
        exeFolderStr.clear();
        // One file lies in the help folder and the other beside the program, so both places are
        // tried with each name.
        writeFileBytes(folder / "help" / getHelpFileNameStr("html"), "<html></html>");
        writeFileBytes(folder / getHelpFileNameStr("pdf"), "%PDF");
        launcher.opened.clear();
        openHtmlHelp();
        openPdfHelp();
        ASSERT_EQ(launcher.opened.size(), 2U);
        EXPECT_EQ(launcher.opened[0].toLocalFile().toStdString(), (folder / "help" / "Zandrel-Hilfe-de.html").string());
        EXPECT_EQ(launcher.opened[1].toLocalFile().toStdString(), (folder / "Zandrel-Hilfe-de.pdf").string());
    }
    EXPECT_TRUE(presenter.shown().empty());
}

TEST(HelpFiles, NoHelpFileIsExplained)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    // Asking is on so that a question about the missing file would show up as a box too many.
    setAskSettings(true);
    ScriptedMsgBoxPresenter presenter;
    RecordingLauncher launcher;
    openPdfHelp();
    openHtmlHelp();
    // No question about a file that is not there, only the explanation, which names where the file
    // belongs and how to put it back.
    ASSERT_EQ(presenter.shown().size(), 2u);
    // In the order of the two calls above, so that index i fits the box with the same index.
    const struct {
        const char* kind;
        const char* extension;
    } kinds[] = {{"PDF", "pdf"}, {"HTML", "html"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(kinds[i].kind);
        const std::string name = getHelpFileNameStr(kinds[i].extension);
        // The message names the help folder, although a file beside the program would be found
        // too.
        const std::string expected = (user.programFolder() / "help" / name).string();
        const platform::MsgBoxDesc& box = presenter.shown()[i];
        // The literal is split after \xF6 because a hex escape takes in all hex digits that
        // follow, and the two letters f would become part of it. The \xE4 further down needs no
        // split, as l is not a hex digit.
        EXPECT_TRUE(box.text.starts_with(std::string("Die ") + kinds[i].kind + "-Datei \"" + expected +
                                         "\" konnte nicht ge\xF6""ffnet werden.\n\n"))
            << box.text;
        EXPECT_NE(box.text.find("Installieren Sie ggf. Zandrel erneut, um die Hilfe-Datei wiederherzustellen."),
                  std::string::npos)
            << box.text;
        EXPECT_NE(box.text.find("die Hilfe-Datei \"" + name + "\" enth\xE4lt."), std::string::npos) << box.text;
        EXPECT_EQ(box.width, 800);
        EXPECT_EQ(box.height, 600);
    }
    EXPECT_TRUE(launcher.opened.empty());
}

}  // namespace
