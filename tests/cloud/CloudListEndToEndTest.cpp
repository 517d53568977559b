// The whole way through the program's main window against a real SSH server on loopback: the
// cloud command, the go-ahead, the server's key and the typed password, the drawn lists, a folder,
// a file and its direct import into the calendar on disk.
#include "app/CMainFrame.h"
#include "app/FwApp.h"
#include "app/CheckTimerEvents.h"
#include "app/MainWindowTestSupport.h"
#include "app/NavPaneSyncTick.h"
#include "cloud/CloudAccessSettings.h"
#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudCheckValue.h"
#include "cloud/CloudConfigFiles.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudListUi.h"
#include "cloud/CloudPasswordPrompt.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatusGlobals.h"
#include "common/LoopbackSshd.h"
#include "dialogs/ModalDriver.h"
#include "fileformats/ImportMode.h"
#include "fileformats/ImportUi.h"
#include "fileui/ImportUiInstall.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SecretText.h"
#include "system/ShellFolders.h"
#include "views/CloudListUiInstall.h"
#include "views/CommandActions.h"
#include "views/FwView.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int cloudCommand = 33280;

const std::string bundesliga = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:b1\r\n"
                               "DTSTART;VALUE=DATE:20240406\r\nSUMMARY:Heimspiel\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"
                               "UID:b2\r\nDTSTART;VALUE=DATE:20240413\r\nSUMMARY:Auswaertsspiel\r\nEND:VEVENT\r\n"
                               "END:VCALENDAR\r\n";

// The sockets and the files in i_home open in this process: what the cloud and the import open.
// What the toolkit opens for itself on the way (fonts, for one) is not counted.
std::map<int, std::string> openDescriptors(const std::filesystem::path& i_home)
{
    std::map<int, std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.starts_with("socket:") || target.starts_with(i_home.string()))
            open[std::stoi(entry.path().filename().string())] = target;
    }
    return open;
}

std::vector<std::string> calendarTexts()
{
    int numNormal = 0;
    int numSerial = 0;
    JsonFile file(evDataFileFullPathStr, IN_FDIR, false);
    std::vector<std::string> texts;
    if (const std::optional<EventRecords> events = file.readAndCountAllEventLines(numNormal, numSerial, 0)) {
        for (const Event& event : *events)
            texts.push_back(event.text);
    }
    return texts;
}

class CloudListEndToEndTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        if (const auto reason = LoopbackSshd::whyUnavailable())
            GTEST_SKIP() << *reason;
        server = std::make_unique<LoopbackSshd>();
        server->putFile("status.txt", "min:1500,newest:1500,max:3,offered:3,lines:3,a:1,b:1,c:1,");
        server->putFile("katalog03.txt", "V:3\nN:1\nORDNER,20240301T1000,Sport\n");
        // An offered file of any other kind is listed beside the iCal files.
        server->putFile("Sport/ordnerkatalog03.txt", "V:3\nN:3\nORDNER,,..\nKALENDER,20240303T1000," +
                                                         computeCloudCheckValue(bundesliga, 32) +
                                                         ",Bundesliga.ics\nDATEI,,c0ffee0123456789,Spielplan.2024.pdf\n");
        server->putFile("Sport/Bundesliga.ics", bundesliga);
        server->makeAccountFolder("zaehler");
        server->makeAccountFolder("Sport/zaehler");
        writeCloudConfigFile(cloudAccessSettingsPath(), "Host=127.0.0.1\nPort=" + std::to_string(server->port()) +
                                                            "\nUser=" + server->user() + "\n");

        resetCloudStatusGlobals();
        runningVersionNumber = 1500;
        CfgVars::doShowCloudAccessStartHint = true;
        CfgVars::doShowFirstImportModeDlgPage = false;
        CfgVars::doConfirmImportFinish = true;
        useCalendar("views/calendar-2024.qzv");
        previousImportUi = importUi();
        previousListUi = cloudListUi();
        installImportUi();
        installCloudListUi();
    }
    void TearDown() override
    {
        if (!server)
            return;
        sftpShutdown();
        if (isPromptReplaced)
            setCloudPasswordPrompt(previousPrompt);
        leaveCloudListMode();
        setImportUi(std::move(previousImportUi));
        setCloudListUi(std::move(previousListUi));
        resetCloudStatusGlobals();
        cloudCatalogEntries.clear();
        cloudListHitRects.clear();
        // Each test is a run of its own, which counts its first import of a file.
        importedCloudFileNames.clear();
        server.reset();
    }

    // Paints the window (the first pass after a change only measures) and clicks the line of the
    // entry named i_name where the drawing put it.
    void clickEntry(FwApp& io_app, const std::string& i_name)
    {
        FwView& view = *io_app.getMainFrame()->getFwView();
        io_app.getMainFrame()->grab();
        io_app.getMainFrame()->grab();
        for (std::size_t i = 0; i < cloudCatalogEntries.size(); ++i) {
            if (cloudCatalogEntries[i].name != i_name)
                continue;
            ASSERT_LT(i, cloudListHitRects.size());
            const CloudListHitRect& line = cloudListHitRects[i];
            ASSERT_TRUE(line.isDrawn()) << i_name << " was not drawn";
            const QPointF at(line.leftX + 5 - view.getHScrollPos(), line.topY + 2 - view.getVScrollPos());
            QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &release);
            return;
        }
        FAIL() << i_name << " is not listed";
    }

    std::vector<std::string> shownNames() const
    {
        std::vector<std::string> names;
        for (const CloudCatalogEntry& entry : cloudCatalogEntries)
            names.push_back(entry.name);
        return names;
    }

    // Answers the password question with the server's password without a dialog, and counts it.
    void answerPasswordQuestions()
    {
        const std::string password = server->password();
        previousPrompt = setCloudPasswordPrompt([this, password](const std::string&, const std::string&) {
            ++passwordQuestions;
            return std::optional<CloudPasswordAnswer>(CloudPasswordAnswer{SecretText(password), false});
        });
        isPromptReplaced = true;
    }

    // The first and the last day the calendar view shows.
    std::pair<CDate, CDate> shownDays(FwApp& io_app) const
    {
        FwView& view = *io_app.getMainFrame()->getFwView();
        io_app.getMainFrame()->grab();
        bool isExtraRow = false;
        bool isHeadingRow = false;
        const int top = view.getVScrollPos();
        return {calendarViewController->hitTestY(top, isExtraRow, isHeadingRow),
                calendarViewController->hitTestY(top + view.viewport()->height() - 1, isExtraRow, isHeadingRow)};
    }

    std::unique_ptr<LoopbackSshd> server;
    ImportUi previousImportUi;
    CloudListUi previousListUi;
    CloudPasswordPrompt previousPrompt;
    bool isPromptReplaced = false;
    int passwordQuestions = 0;
};

TEST_F(CloudListEndToEndTest, AFileOfAFolderIsImportedIntoTheCalendarOnDisk)
{
    const std::vector<std::string> before = calendarTexts();
    ASSERT_FALSE(before.empty());
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    app.getMainFrame()->grab();
    const std::map<int, std::string> descriptorsBefore = openDescriptors(user.home());

    // The go-ahead, the server's key, the password typed into its dialog.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    const std::string password = server->password();
    whenShown<CloudPasswordDialog>([password](CloudPasswordDialog& io_dialog) {
        QLineEdit* field = io_dialog.passwordField();
        for (const char c : password) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(field, &key);
        }
        io_dialog.accept();
    });
    dispatchCommand(cloudCommand);
    ASSERT_TRUE(isCloudFileListShown);
    EXPECT_EQ(CfgVars::actView, CfgVars::listViewNum);
    ASSERT_EQ(shownNames(), std::vector<std::string>{"Sport"});
    ASSERT_GE(state.boxes.shown().size(), 2U);
    EXPECT_NE(state.boxes.shown()[0].title.find("Zugriff auf Kalenderdateien"), std::string::npos);
    EXPECT_EQ(state.boxes.shown()[0].buttons[0].text, " Cloud-Server-Inhalte anzeigen ");

    ASSERT_NO_FATAL_FAILURE(clickEntry(app, "Sport"));
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"..", "Bundesliga", "Spielplan.2024"}));

    // "Direkt importieren", the mode ADD, and staying in the view at the end.
    state.boxes.queueAnswer(IDNO_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDNO_MBRESULT);
    ASSERT_NO_FATAL_FAILURE(clickEntry(app, "Bundesliga"));

    std::vector<std::string> expected = before;
    expected.insert(expected.end(), {"Heimspiel", "Auswaertsspiel"});
    std::vector<std::string> saved = calendarTexts();
    std::sort(saved.begin(), saved.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(importMode, ADD_IMODE);
    EXPECT_EQ(server->readServedFile("zaehler/globDailyCloudAccess.cnt"), "1");
    EXPECT_EQ(server->readServedFile("zaehler/globIcalDownloadCntr.cnt"), "1");
    EXPECT_EQ(server->readServedFile("Sport/zaehler/Bundesliga.cnt"), "1");
    EXPECT_TRUE(std::filesystem::is_empty(toFsPath(getEnvVarDirStr()))) << "no download is left behind";
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(cloudConnected);
    EXPECT_EQ(CfgVars::actView, CfgVars::calViewNum) << "back in the view before the list";
    EXPECT_EQ(openDescriptors(user.home()), descriptorsBefore) << "every socket and file is closed again";
    for (const platform::MsgBoxDesc& box : state.boxes.shown())
        EXPECT_EQ(box.text.find("Fehlercode"), std::string::npos) << box.text;
}

// "Gehe zu Import-Events" after a cloud import: the calendar view at the first imported event, on
// the connection the import used, without another login. The view stands at today before, as after
// a start, and stays at the event when the navigation pane's timer steps come after the go-to: the
// switch back from the list marked today on its way and must not bring the view back there.
TEST_F(CloudListEndToEndTest, GoingToTheImportedEventsShowsThemWithoutAnotherLogin)
{
    const RestoreOnExit<bool, bool, bool, bool> navSync{startupNavPending, startupNavDone, navSyncFirstPass,
                                                        CfgVars::doMoveToTodayOnStart};
    startupNavPending = true;
    startupNavDone = false;
    navSyncFirstPass = true;
    CfgVars::doMoveToTodayOnStart = true;
    answerPasswordQuestions();
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CheckTimerEvents& timers = *app.getMainFrame()->getFwView()->getCheckTimerEvents();
    timers.onNavPaneSyncTick();
    const auto [firstBefore, lastBefore] = shownDays(app);
    ASSERT_GT(firstBefore, CDate(13, 4, 2024)) << "the imported days are not in sight before";
    ASSERT_LE(firstBefore, refreshTodayDate()) << "today is";

    // The go-ahead, the server's key.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    dispatchCommand(cloudCommand);
    ASSERT_TRUE(isCloudFileListShown);
    ASSERT_NO_FATAL_FAILURE(clickEntry(app, "Sport"));

    // "Direkt importieren", the mode ADD, "Gehe zu Import-Events".
    state.boxes.queueAnswer(IDNO_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    ASSERT_NO_FATAL_FAILURE(clickEntry(app, "Bundesliga"));
    const platform::MsgBoxDesc& report = state.boxes.shown().back();
    ASSERT_EQ(report.title, "Events wurden importiert");
    EXPECT_EQ(report.buttons[0].text, "Gehe zu Import-Events");
    // The pane's timer steps that follow within a fraction of a second.
    for (int step = 0; step < 3; ++step)
        timers.onNavPaneSyncTick();

    EXPECT_EQ(passwordQuestions, 1) << "the password was asked for once, at the connection";
    EXPECT_EQ(server->readServedFile("Sport/zaehler/Bundesliga.cnt"), "1");
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(cloudConnected);
    EXPECT_EQ(CfgVars::actView, CfgVars::calViewNum);
    const auto [first, last] = shownDays(app);
    EXPECT_LE(first, CDate(6, 4, 2024)) << first.getDateStr(4);
    EXPECT_GE(last, CDate(6, 4, 2024)) << last.getDateStr(4);
    EXPECT_EQ(calendarViewController->getCurrentDoc()->curDate, CDate(6, 4, 2024)) << "the day a new event takes";
    for (const platform::MsgBoxDesc& box : state.boxes.shown())
        EXPECT_EQ(box.text.find("Fehlercode"), std::string::npos) << box.text;
}

// "Abbrechen" at the question about the server's unknown key ends the road as the user chose: no
// failure message, no password question, no key stored, the view as before.
TEST_F(CloudListEndToEndTest, DecliningTheServersKeyEndsWithoutAFailureMessage)
{
    answerPasswordQuestions();
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    app.getMainFrame()->grab();

    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDNO_MBRESULT);
    dispatchCommand(cloudCommand);

    ASSERT_EQ(state.boxes.shown().size(), 2U) << "the go-ahead and the key's question, nothing after them";
    const platform::MsgBoxDesc& question = state.boxes.shown()[1];
    ASSERT_EQ(question.buttons.size(), 2U);
    EXPECT_EQ(question.buttons[0].text, "Verbinden");
    EXPECT_EQ(question.buttons[1].text, "Abbrechen");
    EXPECT_EQ(passwordQuestions, 0);
    EXPECT_FALSE(std::filesystem::exists(cloudKnownHostsPath()));
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(cloudConnected);
    EXPECT_EQ(CfgVars::actView, CfgVars::calViewNum);
}

// "Abbrechen" at the password question ends the road as quietly as a declined key: no failure
// message with its code, no password stored, the view as before.
TEST_F(CloudListEndToEndTest, CancellingThePasswordQuestionEndsWithoutAFailureMessage)
{
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    app.getMainFrame()->grab();

    // The go-ahead, the server's key, "Abbrechen" in the password dialog.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    bool isAsked = false;
    whenShown<CloudPasswordDialog>([&isAsked](CloudPasswordDialog& io_dialog) {
        isAsked = true;
        for (QPushButton* button : io_dialog.findChildren<QPushButton*>()) {
            if (button->text() == "Abbrechen")
                button->click();
        }
    });
    dispatchCommand(cloudCommand);

    EXPECT_TRUE(isAsked);
    ASSERT_EQ(state.boxes.shown().size(), 2U) << "the go-ahead and the key's question, nothing after them";
    EXPECT_FALSE(loadCloudAccessSettings().password);
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(cloudConnected);
    EXPECT_EQ(CfgVars::actView, CfgVars::calViewNum);
}

}  // namespace
