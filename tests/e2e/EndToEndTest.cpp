// The real program as a child process on a home folder of its own, offscreen, in the C and the
// German locale, with a driver that acts as its user and fails the run at any box its script does
// not name. The runs: the first start takes a new event and a later start finds it; a start by
// the autostart entry shows a due reminder although its window is never drawn; a second start
// with an iCal file says that the program runs already and ends; a real-world calendar imported by the menu exports as
// iCal, CSV and HTML that other readers read; a search shows its match in the status line; a
// signal to end during a background save leaves a whole calendar and no lock.
#include "common/FileBytes.h"
#include "common/ForeignPathNames.h"
#include "common/PythonScript.h"
#include "common/ScopedTempDir.h"
#include "event/Event.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Generous for a sanitized build on a busy machine: a run normally takes a few seconds.
constexpr int driverTimeoutSeconds = 90;
constexpr int processTimeoutMs = (driverTimeoutSeconds + 30) * 1000;

// The boxes of a first start: the automatic location, no sample events, the settings' proposals,
// the note on the calendar's check files and the one before the end (both not again).
constexpr const char* firstStartBoxes = "Wahl zwischen automatischer=>AUTOMATISCH\n"
                                        "Beispiel-Events=>NEIN\n"
                                        "?Einstellungen=>OK\n"
                                        "Schutz Ihrer Kalenderdatei=>[x]\n"
                                        "Programm beenden=>[x]Beenden\n";

// The boxes of an import by the menu command and of the three exports that follow.
constexpr const char* importAndExportBoxes = "Import-Modi=>\nEvents wurden importiert=>\nExport abgeschlossen=>\n";

std::vector<Event> readCalendar(const fs::path& i_path)
{
    int numNormal = 0;
    int numSerial = 0;
    JsonFile file(fromFsPath(i_path), IN_FDIR, false);
    std::optional<EventRecords> events = file.readAndCountAllEventLines(numNormal, numSerial, 0);
    return events ? std::vector<Event>(events->begin(), events->end()) : std::vector<Event>{};
}

const Event* findByText(const std::vector<Event>& i_events, const std::string& i_text)
{
    for (const Event& event : i_events) {
        if (event.text == i_text)
            return &event;
    }
    return nullptr;
}

// A run of the program: its name for the driver, its arguments and script.
struct ProgramRun {
    std::string name;
    QStringList arguments;
    std::string boxes;
    std::map<std::string, std::string> values;
};

// An X server of its own for a run, without a screen, that the test can end as a logout ends the
// user's display.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        server.setStandardErrorFile(QProcess::nullDevice());
        // The server writes its display number once it takes connections.
        server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        if (server.waitForStarted() && server.waitForReadyRead(30000))
            name = ":" + QString::fromLatin1(server.readLine().trimmed());
    }
    ~VirtualDisplay()
    {
        end();
        server.waitForFinished();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Ends the server as a logout does, without waiting for it.
    void end()
    {
        if (server.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    }

    // ":<number>"; empty when the server did not start.
    QString name;

private:
    QProcess server;
};

// Calendar entries numbered from i_firstUid on, one a month through 2027.
std::vector<std::string> numberedEntries(int i_count, unsigned i_firstUid)
{
    std::vector<std::string> entries;
    for (int i = 0; i < i_count; ++i) {
        const std::string uid =
            QString::number(i_firstUid + static_cast<unsigned>(i), 16).toUpper().rightJustified(32, '0').toStdString();
        entries.push_back("{\"DTSTART\":\"2027" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) +
                          "10T0000\",\"CREATED\":\"20251201T100000Z\",\"UID\":\"" + uid + "\",\"TEXT\":\"Eintrag " +
                          std::to_string(i) + "\"}");
    }
    return entries;
}

// A folder tree that stands for the user: home, the XDG folders and the runtime folder.
class UserTree {
public:
    UserTree()
    {
        for (const char* sub : {"home", "config", "data", "cache", "runtime", "state"})
            fs::create_directories(root / sub);
        fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    }
    // The tree of i_other, copied as it is (the runtime folder stays empty).
    void copyFrom(const UserTree& i_other) const
    {
        for (const char* sub : {"home", "config", "data", "cache", "state"})
            fs::copy(i_other.root / sub, root / sub, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    fs::path path(const char* i_sub) const { return root / i_sub; }

private:
    ScopedTempDir root;
};

class EndToEndTest : public ::testing::TestWithParam<const char*> {
protected:
    EndToEndTest()
    {
        fs::create_directories(calendarFolder);
        fs::copy_file(ZANDREL_TEST_DATA_DIR "/e2e/Zandrel.qzv", calendarPath);
    }

    QProcessEnvironment environment(const ProgramRun& i_run) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const std::pair<const char*, const char*> folders[] = {
            {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},      {"XDG_CACHE_HOME", "cache"},
            {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"},
        };
        for (const auto& [variable, sub] : folders)
            env.insert(variable, QString::fromStdString(user.path(sub).string()));
        env.insert("HOME", QString::fromStdString(user.path("home").string()));
        if (!ownHome.empty()) {
            for (const auto& [variable, sub] : folders)
                if (std::string_view(variable) != "XDG_RUNTIME_DIR")
                    env.remove(variable);
            env.insert("HOME", QString::fromStdString(ownHome.string()));
        }
        env.insert("QT_QPA_PLATFORM", display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        env.insert("LANG", GetParam());
        env.insert("LC_ALL", GetParam());
        env.insert("ZANDREL_E2E_RUN", QString::fromStdString(i_run.name));
        // The file types have no default at the first start; the program becomes it, and no later
        // start asks again.
        env.insert("ZANDREL_E2E_BOXES", QString::fromStdString(i_run.boxes + "?noch kein Standardprogramm=>JA\n"));
        env.insert("ZANDREL_E2E_TIMEOUT_S", QString::number(driverTimeoutSeconds));
        for (const auto& [key, value] : i_run.values)
            env.insert(QString::fromStdString("ZANDREL_E2E_" + key), QString::fromStdString(value));
        return env;
    }

    std::unique_ptr<QProcess> start(const ProgramRun& i_run) const
    {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment(i_run));
        program->setWorkingDirectory(QString::fromStdString(user.path("home").string()));
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        program->start(E2E_DRIVER, i_run.arguments);
        return program;
    }

    // The exit code; -1 when the program did not end in time, -2 when it crashed.
    static int finish(QProcess& io_program)
    {
        if (!io_program.waitForFinished(processTimeoutMs)) {
            io_program.kill();
            io_program.waitForFinished();
            return -1;
        }
        return io_program.exitStatus() == QProcess::NormalExit ? io_program.exitCode() : -2;
    }

    int runProgram(const ProgramRun& i_run) const
    {
        const std::unique_ptr<QProcess> program = start(i_run);
        if (!program->waitForStarted())
            return -3;
        return finish(*program);
    }

    // Waits for the driver's sign that the run waits for the test.
    static bool waitForReady(const fs::path& i_ready, QProcess& io_program)
    {
        for (int waited = 0; waited < processTimeoutMs; waited += 50) {
            if (fs::exists(i_ready))
                return true;
            if (io_program.state() == QProcess::NotRunning)
                return false;
            io_program.waitForFinished(50);
        }
        return false;
    }

    // The state of a user after a first start that asked its questions and ended: the same for
    // every run that is not about the first start, so it is made once per locale.
    void startAsAfterTheFirstStart()
    {
        static std::map<std::string, std::unique_ptr<UserTree>> afterFirstStart;
        std::unique_ptr<UserTree>& seed = afterFirstStart[GetParam()];
        if (seed == nullptr) {
            ASSERT_EQ(runProgram({"again", {}, firstStartBoxes, {}}), 0);
            seed = std::make_unique<UserTree>();
            seed->copyFrom(user);
        } else {
            user.copyFrom(*seed);
        }
    }

    // Puts the fixture calendar with i_entries added in place of the calendar; the check files of
    // the last save go, as after a change by another program.
    void writeCalendarWith(const std::vector<std::string>& i_entries) const
    {
        std::string bytes = readFileBytes(ZANDREL_TEST_DATA_DIR "/e2e/Zandrel.qzv");
        std::string lines;
        for (const std::string& entry : i_entries)
            lines += ",\r\n    " + entry;
        const std::size_t listEnd = bytes.rfind("}\r\n  ]");
        bytes.insert(listEnd + 1, lines);
        const std::string countKey = "\"NUM_FILE_EVENTS\":\"3\"";
        bytes.replace(bytes.find(countKey), countKey.size(),
                      "\"NUM_FILE_EVENTS\":\"" + std::to_string(3 + i_entries.size()) + "\"");
        writeFileBytes(calendarPath, bytes);
        for (const char* companion : {".checksum", ".lastState", ".lastState.checksum"})
            fs::remove(calendarPath.string() + companion);
    }

    void expectNoLock() const { EXPECT_FALSE(fs::exists(calendarFolder / "lock-Zandrel.qzv")); }

    UserTree user;
    // Empty: the tree's home and XDG folders; else this home alone, the XDG folders below it.
    fs::path ownHome;
    // Empty: the runs are offscreen; else the X display they show their windows on.
    QString display;
    const fs::path calendarFolder = user.path("data") / "zandrel";
    const fs::path calendarPath = calendarFolder / "Zandrel.qzv";
};

// (a) The first start finds the calendar by the automatic choice, takes a new event through the
// entry dialog and ends by its exit command; the next start finds everything without questions.
TEST_P(EndToEndTest, AnEventEnteredInTheRealProgramIsStoredAndFoundAgain)
{
    const std::vector<Event> fixture = readCalendar(calendarPath);
    ASSERT_EQ(fixture.size(), 3U);
    const std::string enteredSubject = "Ablesung Wasserzaehler";

    ASSERT_EQ(runProgram({"first", {}, firstStartBoxes + std::string("Info zur Eingabe neuer Events=>[x]\n"), {{"SUBJECT", enteredSubject}, {"DATE", "14.07.2031"}}}), 0);
    const std::vector<Event> saved = readCalendar(calendarPath);
    ASSERT_EQ(saved.size(), fixture.size() + 1);
    for (const Event& before : fixture) {
        SCOPED_TRACE(before.text);
        const Event* after = findByText(saved, before.text);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->uid, before.uid);
        EXPECT_EQ(after->startDate, before.startDate);
        EXPECT_EQ(after->endDate, before.endDate);
        EXPECT_EQ(after->startTime.getMinutes(), before.startTime.getMinutes());
        EXPECT_EQ(after->location, before.location);
        EXPECT_EQ(after->note, before.note);
        EXPECT_EQ(after->mainType, before.mainType);
        EXPECT_EQ(after->style, before.style);
    }
    const Event* entered = findByText(saved, enteredSubject);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->startDate, CDate(14, 7, 2031));
    EXPECT_EQ(entered->uid.size(), 32U);
    for (const char* companion : {".checksum", ".lastState", ".lastState.checksum"})
        EXPECT_TRUE(fs::exists(calendarPath.string() + companion)) << companion;
    expectNoLock();

    ASSERT_EQ(runProgram({"again", {}, {}, {}}), 0);
    EXPECT_EQ(readCalendar(calendarPath).size(), saved.size());
    expectNoLock();
}

// (b) Started by the autostart entry with the tray-only setting, the window is never drawn (the
// offscreen desktop has no tray, so it starts minimised and says so); the reminder due an hour ago
// still comes at once, and its answer is in the file after the end.
TEST_P(EndToEndTest, AStartByTheAutostartEntryShowsADueReminder)
{
    ASSERT_NO_FATAL_FAILURE(startAsAfterTheFirstStart());
    const QDateTime start = QDateTime::currentDateTime().addSecs(2 * 3600);
    const QString stamp = QStringLiteral("yyyyMMdd'T'HHmm");
    writeCalendarWith({"{\"DTSTART\":\"" + start.toString(stamp).toStdString() + "\",\"DTEND\":\"" +
                       start.addSecs(3600).toString(stamp).toStdString() +
                       "\",\"CREATED\":\"20251201T100000Z\",\"UID\":\"000000000000000000000000E2E00004\","
                       "\"HASTIME\":1,\"ALARM\":1,\"ALPRESPAN\":3,\"PSUNIT\":1,\"TEXT\":\"Zahnarzt\"}"});
    fs::path settings;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(user.path("data")))
        if (entry.path().extension() == ".ini")
            settings = entry.path();
    std::string ini = readFileBytes(settings);
    for (const auto& [key, value] : {std::pair{"\ndoAutoStart=", "1"}, std::pair{"\nautoStartType=", "0"}}) {
        const std::size_t start = ini.find(key);
        ASSERT_NE(start, std::string::npos) << key;
        const std::size_t valueStart = start + std::string(key).size();
        ini.replace(valueStart, ini.find('\r', valueStart) - valueStart, value);
    }
    writeFileBytes(settings, ini);

    ASSERT_EQ(runProgram({"tray", {"-auto"}, "keinen Infobereich=>\n?Autostart=>\n", {}}), 0);
    const std::vector<Event> saved = readCalendar(calendarPath);
    ASSERT_EQ(saved.size(), 4U);
    const Event* reminded = findByText(saved, "Zahnarzt");
    ASSERT_NE(reminded, nullptr);
    EXPECT_FALSE(reminded->doShowAlarm) << "the answer not to be reminded again switched the reminder off";
    expectNoLock();
}

// (c) A file manager opens an iCal file while the program runs: the second start says that the
// program runs already and ends; the running copy hears nothing of it and keeps its calendar.
TEST_P(EndToEndTest, ASecondStartWithAnICalFileEndsAndLeavesTheRunningCopyAlone)
{
    ASSERT_NO_FATAL_FAILURE(startAsAfterTheFirstStart());
    const fs::path ready = user.path("state") / "ready";
    const std::unique_ptr<QProcess> first = start({"running", {}, {}, {{"READY", ready.string()}}});
    ASSERT_TRUE(waitForReady(ready, *first));
    EXPECT_EQ(runProgram({"later", {ZANDREL_TEST_DATA_DIR "/e2e/Sommerfest.ics"}, "schon aktiv=>\n", {}}), 0);
    ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
    ASSERT_EQ(finish(*first), 0);

    const std::vector<Event> saved = readCalendar(calendarPath);
    EXPECT_EQ(saved.size(), 3U);
    EXPECT_EQ(findByText(saved, "Sommerfest"), nullptr);
    expectNoLock();
}

// (d) A real-world calendar imported by the menu command and the whole calendar exported as iCal,
// CSV and HTML: each export reads back with a reader of its own.
TEST_P(EndToEndTest, AnImportedCalendarExportsToFilesThatOtherReadersRead)
{
    const fs::path sample = ZANDREL_ICS_SAMPLES_DIR "/icaljs__utc_negative_zero.ics";
    if (!fs::exists(sample))
        GTEST_SKIP() << "no samples here";
    ASSERT_NO_FATAL_FAILURE(startAsAfterTheFirstStart());
    const fs::path out = user.path("home");
    // All events as iCal and CSV; HTML is offered for the shown events, which here are all.
    const std::string exports = "32992 iCal=>" + (out / "alle.ics").string() + "\n32992 CSV=>" +
                                (out / "alle.csv").string() + "\n33115 HTML=>" + (out / "alle.html").string() + "\n";
    ASSERT_EQ(runProgram({"import", {}, importAndExportBoxes, {{"SUBJECT", "And another"}, {"FILE", sample.string()}, {"EXPORTS", exports}}}), 0);

    const std::vector<Event> saved = readCalendar(calendarPath);
    ASSERT_EQ(saved.size(), 4U);
    ASSERT_NE(findByText(saved, "And another"), nullptr);
    EXPECT_EQ(findByText(saved, "And another")->startDate, CDate(21, 8, 2012));
    expectNoLock();

    const std::vector<std::string> ical =
        runPythonScript("fileformats/ical_export_fields.py", {(out / "alle.ics").string()}, "python3-icalendar");
    const std::vector<std::string> csv =
        runPythonScript("fileformats/csv_rows.py", {(out / "alle.csv").string()}, "python3");
    const std::vector<std::string> html =
        runPythonScript("fileformats/html_cells.py", {(out / "alle.html").string()}, "python3-html5lib");
    const auto holds = [](const std::vector<std::string>& i_lines, const char* i_subject) {
        return std::any_of(i_lines.begin(), i_lines.end(),
                           [i_subject](const std::string& i_line) { return i_line.find(i_subject) != std::string::npos; });
    };
    for (const char* subject : {"And another", "Teamrunde", "Messe", "Anna"}) {
        EXPECT_TRUE(holds(ical, subject)) << subject;
        EXPECT_TRUE(holds(csv, subject)) << subject;
    }
    // The shown events: after an import, its list.
    EXPECT_TRUE(holds(html, "And another"));
}

// (e) A search in the view for a subject: the status line tells the match.
TEST_P(EndToEndTest, ASearchShowsItsMatchInTheStatusLine)
{
    ASSERT_NO_FATAL_FAILURE(startAsAfterTheFirstStart());
    // Today, so that the search forward from today finds it within the shown period.
    const std::string today = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd")).toStdString();
    writeCalendarWith({"{\"DTSTART\":\"" + today + "T2300\",\"CREATED\":\"20251201T100000Z\",\"UID\":"
                       "\"000000000000000000000000E2E00005\",\"HASTIME\":1,\"TEXT\":\"Sprechstunde\"}"});
    ASSERT_EQ(runProgram({"search", {}, {}, {{"TERM", "Sprechstunde"}, {"STATUS", "Fundstelle Nr. 1 von 1"}}}), 0);
}

// (f) A signal to end while a background save is under way: the program ends in order, the file
// is whole with the change, and the lock is gone.
TEST_P(EndToEndTest, ASignalDuringABackgroundSaveLeavesAWholeFileAndNoLock)
{
    ASSERT_NO_FATAL_FAILURE(startAsAfterTheFirstStart());
    const std::vector<std::string> many = numberedEntries(3000, 0xE2E10000);
    writeCalendarWith(many);
    const fs::path ready = user.path("state") / "ready";
    const std::unique_ptr<QProcess> program =
        start({"sigterm", {}, {}, {{"SUBJECT", "Nach dem Signal"}, {"READY", ready.string()}}});
    ASSERT_TRUE(waitForReady(ready, *program));
    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    ASSERT_EQ(finish(*program), 0);

    const std::vector<Event> saved = readCalendar(calendarPath);
    EXPECT_EQ(saved.size(), many.size() + 3);
    EXPECT_NE(findByText(saved, "Nach dem Signal"), nullptr);
    expectNoLock();
}

// (h) A logout with a large calendar open: the display ends and a signal to end comes at the same
// moment, in either order, for each signal a session sends. The program ends with a clean code,
// the calendar file whole, and no lock left behind.
TEST_P(EndToEndTest, ALogoutEndingTheDisplayWithASignalLeavesAWholeFileAndNoLock)
{
    ASSERT_NO_FATAL_FAILURE(startAsAfterTheFirstStart());
    const std::vector<std::string> many = numberedEntries(20000, 0xE2E20000);
    writeCalendarWith(many);
    const fs::path ready = user.path("state") / "ready";
    constexpr int endSignals[] = {SIGTERM, SIGHUP, SIGINT};
    for (int round = 0; round < 6; ++round) {
        const int signal = endSignals[round % 3];
        const bool isDisplayFirst = round % 2 == 0;
        SCOPED_TRACE("signal " + std::to_string(signal) + (isDisplayFirst ? ", display ended first" : ", signal first"));
        VirtualDisplay server;
        ASSERT_FALSE(server.name.isEmpty()) << "Xvfb did not start";
        display = server.name;
        fs::remove(ready);
        const std::unique_ptr<QProcess> program = start({"running", {}, {}, {{"READY", ready.string()}}});
        ASSERT_TRUE(waitForReady(ready, *program));
        const auto signalProgram = [&program, signal] { ::kill(static_cast<pid_t>(program->processId()), signal); };
        if (isDisplayFirst) {
            server.end();
            signalProgram();
        } else {
            signalProgram();
            server.end();
        }
        const int exitCode = finish(*program);
        EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "exit code " << exitCode;
        EXPECT_EQ(readCalendar(calendarPath).size(), many.size() + 3);
        expectNoLock();
    }
}

// (g) A user whose home folder's name has characters Windows-1252 lacks: the first start makes
// the user's own data folder below that home and keeps the calendar with the event entered, its
// check file and backup, and the settings there (no folder of a changed name appears beside it), and the next start finds them
// without a question.
TEST_P(EndToEndTest, AHomeFolderNamedWithCharactersWindows1252LacksKeepsTheFilesBelowIt)
{
    for (const std::string_view name : foreignPathNames) {
        SCOPED_TRACE(std::string(name));
        const fs::path parent = user.path("home") / "benutzer";
        const fs::path home = parent / name;
        fs::create_directories(home);
        ownHome = home;
        ASSERT_EQ(runProgram({"first", {}, firstStartBoxes + std::string("Info zur Eingabe neuer Events=>[x]\n"),
                              {{"SUBJECT", "Ablesung"}, {"DATE", "14.07.2031"}}}),
                  0);
        const fs::path dataFolder = home / ".local" / "share" / "zandrel";
        const std::vector<Event> saved = readCalendar(dataFolder / "Zandrel.qzv");
        ASSERT_EQ(saved.size(), 1U);
        EXPECT_EQ(saved.front().text, "Ablesung");
        for (const char* companion : {".checksum", ".lastState", ".lastState.checksum"})
            EXPECT_TRUE(fs::is_regular_file(dataFolder / ("Zandrel.qzv" + std::string(companion)))) << companion;
        const auto isSettingsFile = [](const fs::directory_entry& i_entry) { return i_entry.path().extension() == ".ini"; };
        EXPECT_EQ(std::count_if(fs::directory_iterator(dataFolder), fs::directory_iterator(), isSettingsFile), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(parent), fs::directory_iterator()), 1) << "nothing beside the home";
        ASSERT_EQ(runProgram({"again", {}, {}, {}}), 0);
        EXPECT_EQ(readCalendar(dataFolder / "Zandrel.qzv").size(), 1U);
        EXPECT_FALSE(fs::exists(dataFolder / "lock-Zandrel.qzv"));
        fs::remove_all(parent);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, EndToEndTest, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& i_info) {
                             return std::string(i_info.param) == "C" ? std::string("C") : std::string("German");
                         });

}  // namespace
