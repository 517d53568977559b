/*
 * Tests how the program makes itself the default for its qzv calendar files and for ics files on a
 * desktop that keeps such choices in mimeapps.list and .desktop entries. The fixture points the
 * home, configuration, data and tool folders at temporary directories, so a case first writes
 * entries and a default there, queues the answers for the message boxes, and then runs the check.
 * Afterwards it compares the diagnostic text, the boxes shown and the bytes of the written files.
 * The remembered program of the qzv type is state shared across calls and has to be cleared for a
 * fresh start. Some tests also let the desktop's own tools read the result or start the program
 * through it.
 */
#include "app/CommandLine.h"
#include "common/CommandOutput.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedEnv.h"
#include "common/ScopedNoPermissionOverride.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/SystemErrorText.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/FileNameParts.h"
#include "store/CalendarFilePaths.h"
#include "system/AutoStartEntry.h"
#include "system/DesktopFiles.h"
#include "system/FileTypeLinkCheck.h"
#include "system/FileTypeRegistration.h"
#include "system/RemovableMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The head stops inside the [Default Applications] section and the tail begins with one more line
// of that section, so a type's line put between them lies in the middle of it. The comment, the
// foreign defaults and the other two sections must survive a registration byte for byte.
constexpr const char* mimeAppsHead = "# von Hand\n[Added Associations]\nimage/png=gimp.desktop;\n\n"
                                     "[Default Applications]\nimage/png=eog.desktop;\n";
constexpr const char* mimeAppsTail = "x-scheme-handler/https=firefox.desktop;\n\n[Removed Associations]\n"
                                     "text/plain=kate.desktop;\n";

// The program's files on the desktop and a computer around them whose shared folders lie in the
// test's own folder: nothing of the machine's desktop is read.
class FileTypeLinkCheckTest : public ::testing::Test {
protected:
    // The members are set up before this body runs, so keptCalendarProgram has already saved the
    // remembered program when it is cleared here.
    FileTypeLinkCheckTest()
    {
        qzvFileOpenProgStr.clear();
        fs::create_directories(toolFolder);
        // The wrappers call the real tool by its full path under /usr/bin. A bare name would be
        // looked up in PATH, where this folder comes first, and the wrapper would start itself
        // endlessly.
        for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
            // Records the start and does the real work.
            writeFileBytes(toolFolder / tool, std::string("#!/bin/sh\necho ") + tool + " >> \"" + toolLog.string() +
                                                  "\"\nexec /usr/bin/" + tool + " \"$@\"\n");
            fs::permissions(toolFolder / tool, fs::perms::owner_all);
        }
    }

    static std::string mimeTypeOf(const std::string& i_ext) { return std::string(fileTypeMimeType(i_ext)); }
    static std::string program() { return programFileForDesktop().string(); }
    // Matches the XDG_DATA_DIRS of the fixture, because desktop entries are looked up in the
    // "applications" folder below each data directory.
    fs::path sharedApplications() const { return computer.get() / "share" / "applications"; }
    // The current user's (a case may bring its own).
    static fs::path userMimeApps() { return fs::path(std::getenv("XDG_CONFIG_HOME")) / "mimeapps.list"; }
    // The path is worked out at each call, so inside a case with its own user folders it lies in
    // those.
    fs::path ownEntry(const std::string& i_ext) const { return fileTypeDesktopEntryFile(i_ext); }

    // The command is written exactly as given, so a caller decides on quoting and on %f or %u. The
    // text ends with a newline, which lets a caller append further lines to the same group.
    void installEntry(const fs::path& i_file, const std::string& i_mimeType, const std::string& i_exec)
    {
        fs::create_directories(i_file.parent_path());
        writeFileBytes(i_file, "[Desktop Entry]\nType=Application\nName=Fremd\nExec=" + i_exec +
                                   "\nMimeType=" + i_mimeType + ";\n");
    }
    void installSharedEntry(const std::string& i_id, const std::string& i_mimeType, const std::string& i_exec)
    {
        installEntry(sharedApplications() / i_id, i_mimeType, i_exec);
    }
    // The user's mimeapps.list with other choices around the type's line (none for an empty id).
    std::string writeMimeApps(const std::string& i_mimeType, const std::string& i_id)
    {
        // With an empty id the file still exists and holds the other choices, but has no line for
        // the type. That differs from a missing mimeapps.list, which the fresh start covers. The
        // text is returned so that a test can compare the file with it later.
        const std::string text =
            mimeAppsHead + (i_id.empty() ? std::string() : i_mimeType + "=" + i_id + ";\n") + mimeAppsTail;
        fs::create_directories(userMimeApps().parent_path());
        writeFileBytes(userMimeApps(), text);
        return text;
    }
    // Gives one name per start in the order of the starts, so a test can check both the number and
    // the sequence. Without a log the list is expected to be empty, which the test of the second
    // start relies on.
    std::vector<std::string> toolsStarted() const
    {
        std::vector<std::string> tools;
        std::istringstream lines(readFileBytes(toolLog));
        for (std::string line; std::getline(lines, line);)
            tools.push_back(line);
        return tools;
    }

    // The order of these members matters: computer must exist before the variables and paths built
    // from it, and toolFolder before path. Destruction runs the other way round, so the variables
    // go before the folders they point to.
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    ScriptedMsgBoxPresenter presenter;
    ScopedTempDir computer;
    const ScopedEnv configDirs{"XDG_CONFIG_DIRS", (computer.get() / "etc").c_str()};
    const ScopedEnv dataDirs{"XDG_DATA_DIRS", (computer.get() / "share").c_str()};
    // Without a desktop name no desktop-specific mimeapps.list comes into play, which the standard
    // would let decide before the plain one.
    const ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
    const fs::path toolFolder = computer.get() / "bin";
    const fs::path toolLog = computer.get() / "tools.log";
    // The wrapper folder stands in front so that the wrappers are found before the real tools. The
    // old PATH stays behind it because the tests also start xdg-mime, xdg-open and the validator.
    const ScopedEnv path{"PATH", (toolFolder.string() + ":" + std::getenv("PATH")).c_str()};
    const RestoreOnExit<std::string> calendarArgument{cmdLineEvDataFilePath};
    // Kept for the whole run of a program; each test starts as a fresh one.
    const RestoreOnExit<std::string> keptCalendarProgram{qzvFileOpenProgStr};
};

// The state of the computer before the check. The switch in the table test turns each value into
// an entry file and the id named as default; "nothing" leaves that id empty.
enum class Setup {
    nothing,            // no default for the type
    noCommand,          // a default whose entry has no command
    ownEntry,           // our entry as the registration writes it
    ownOtherArguments,  // our entry, this program, other arguments
    ownOtherPath,       // our entry naming another program file
    ownQuotedProgram,   // our entry as an earlier build wrote it, the program path quoted
    otherProgram,       // another program's entry
    otherInstallation,  // another installation of Zandrel
};

// One row of the table, run once for each file type. Rows are filled by position, so a field added
// or moved here shifts the values in each row.
struct LinkCase {
    const char* name;
    Setup setup;
    bool ask = true;
    bool removable = false;
    int answer = 0;  // 0: no dialog may come
    // Ticks the box along with the answer, after which the question must be switched off.
    bool tick = false;
    // The expected text without its beginning "isQzv" or "isIcs", which the loop puts in front.
    const char* qzvDiag;
    const char* icsDiag;  // null: as qzvDiag
    // True where the type's line in mimeapps.list must come to name our entry. It stays false for
    // an own entry with another path even after a yes, because the list already names our id and
    // only the entry is rewritten.
    bool takesDefault = false;
};

// Runs each row for both types and checks the diagnostic text, the dialog, the question setting,
// mimeapps.list and our entry.
TEST_F(FileTypeLinkCheckTest, OutcomesOfTheCheck)
{
    // The texts list the decisions in the order they are taken. The part "!isQzvFileLinked" is a
    // fixed word and appears for ics files as well. Whether an entry counts as ours depends on its
    // command and not on its id, which is why our own entry with another path leads to the
    // question.
    const std::vector<LinkCase> cases{
        {"no default", Setup::nothing, true, false, 0, false,
         "FileLinked=false  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg", nullptr, true},
        {"a default without command", Setup::noCommand, true, false, 0, false,
         "FileLinked=false  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg", nullptr, true},
        {"no default, question off", Setup::nothing, false, false, 0, false,
         "FileLinked=false  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg", nullptr, true},
        {"our entry", Setup::ownEntry, true, false, 0, false,
         "FileLinked=true  isLinkedByVesk=true  execPath==openPath  !showQzvMsgBox  !setLinkInReg",
         // The import entry's command is "P -i", never the bare program path.
         "FileLinked=true  isLinkedByVesk=true  !showQzvMsgBox  !removableMed  setLinkInReg"},
        // xdg-open on a plain desktop cannot start a quoted program: the entry is written anew.
        {"ours from an earlier build", Setup::ownQuotedProgram, true, false, 0, false,
         "FileLinked=true  isLinkedByVesk=true  !showQzvMsgBox  !removableMed  setLinkInReg", nullptr},
        {"ours with other arguments", Setup::ownOtherArguments, true, false, 0, false,
         "FileLinked=true  isLinkedByVesk=true  !showQzvMsgBox  !removableMed  setLinkInReg", nullptr},
        {"ours with other arguments, removable medium", Setup::ownOtherArguments, true, true, 0, false,
         "FileLinked=true  isLinkedByVesk=true  !showQzvMsgBox  removableMed  !setLinkInReg", nullptr},
        {"ours naming another path, Zandrel", Setup::ownOtherPath, true, false, IDYES_MBRESULT, false,
         "FileLinked=true  isLinkedByVesk=false  execPath!=openPath  showQzvMsgBox  answer=NewReg", nullptr},
        {"another program, Anderes Program", Setup::otherProgram, true, false, IDNO_MBRESULT, false,
         "FileLinked=true  isLinkedByVesk=false  execPath!=openPath  showQzvMsgBox  answer=NoReg", nullptr},
        {"another program, Zandrel", Setup::otherProgram, true, false, IDYES_MBRESULT, false,
         "FileLinked=true  isLinkedByVesk=false  execPath!=openPath  showQzvMsgBox  answer=NewReg", nullptr, true},
        {"another installation, Anderes Program, box ticked", Setup::otherInstallation, true, false, IDNO_MBRESULT,
         true, "FileLinked=true  isLinkedByVesk=false  execPath!=openPath  showQzvMsgBox  answer=NoReg", nullptr},
        {"another program, question off", Setup::otherProgram, false, false, 0, false,
         "FileLinked=true  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg", nullptr, true},
    };
    for (const std::string ext : {"qzv", "ics"}) {
        for (const LinkCase& c : cases) {
            SCOPED_TRACE(ext + ": " + c.name);
            // Fresh folders, a fresh presenter and a fresh data directory hide those of the
            // fixture for one case. userMimeApps() and ownEntry() then follow the case's folders,
            // so no file of the case before can influence this one.
            ScopedUserFolders caseUser;
            ScopedTempDir caseComputer;
            const ScopedEnv caseDataDirs{"XDG_DATA_DIRS", (caseComputer.get() / "share").c_str()};
            const fs::path shared = caseComputer.get() / "share" / "applications";
            ScriptedMsgBoxPresenter casePresenter;
            // The program of the qzv type is kept once known, so without this the answer from the
            // case before would decide this one.
            qzvFileOpenProgStr.clear();
            const std::string mimeType = mimeTypeOf(ext);
            const std::string ownId(fileTypeDesktopId(ext));
            // The command a registration is expected to write: for qzv the program and %f, for ics
            // the program, -i and %f. The program path stands unquoted.
            const std::string ownExec = program() + (ext == "ics" ? " -i" : "") + " %f";
            std::string defaultId;
            switch (c.setup) {
            case Setup::nothing: break;
            case Setup::noCommand:
                writeFileBytes(shared / "leer.desktop", "[Desktop Entry]\nType=Application\nName=Leer\n");
                defaultId = "leer.desktop";
                break;
            case Setup::ownEntry: installEntry(ownEntry(ext), mimeType, ownExec); defaultId = ownId; break;
            // The first word is still this program, so the entry counts as ours and is put right
            // without a question, unless the program lies on a removable medium.
            case Setup::ownOtherArguments:
                installEntry(ownEntry(ext), mimeType, "\"" + program() + "\" --neu %f");
                defaultId = ownId;
                break;
            case Setup::ownQuotedProgram:
                installEntry(ownEntry(ext), mimeType, "\"" + program() + "\"" + (ext == "ics" ? " -i" : "") + " %f");
                defaultId = ownId;
                break;
            // The default has our id, but its command starts a different file, so the check must
            // treat it like a foreign program and ask.
            case Setup::ownOtherPath:
                installEntry(ownEntry(ext), mimeType, "\"/opt/kalender/prog\" %f");
                defaultId = ownId;
                break;
            case Setup::otherProgram:
                installEntry(shared / "thunderbird.desktop", mimeType, "thunderbird %u");
                defaultId = "thunderbird.desktop";
                break;
            case Setup::otherInstallation:
                installEntry(shared / "zandrel-alt.desktop", mimeType, "/opt/Zandrel-2/zandrel %f");
                defaultId = "zandrel-alt.desktop";
                break;
            }
            // Both texts are taken after the setup and before the check. Where the setup writes no
            // entry of ours, entryBefore is empty, and the later comparison then also shows that
            // none with content was created.
            const std::string mimeAppsBefore = writeMimeApps(mimeType, defaultId);
            const std::string entryBefore = readFileBytes(ownEntry(ext));
            if (c.removable)
                writeFileBytes(caseUser.programFolder() / removableMediaMarkerFileName, "portabel");
            // Called for its effect and not its result, after the marker file was written or left
            // out, so that the state of the case before does not carry over.
            isExecDirOnRemovableMedia(true);
            if (c.answer != 0)
                casePresenter.queueAnswer(c.answer, c.tick);
            // A copy, because the check takes the flag by reference and clears it when the box is
            // ticked.
            bool ask = c.ask;
            std::string diag;

            checkAndRegisterFileTypeLink(ext, diag, ask);

            std::string extName = ext;
            // Turns the first small letter into a capital: 'q' is 16 after 'a', and 16 after 'A'
            // is 'Q', which gives "isQzv". This holds only for extensions beginning with a letter
            // from a to z.
            extName[0] = static_cast<char>(extName[0] - 'a' + 'A');
            EXPECT_EQ(diag, "is" + extName + (ext == "ics" && c.icsDiag != nullptr ? c.icsDiag : c.qzvDiag));
            // The count is 1 exactly when the row has an answer, so an unexpected dialog fails the
            // test just as a missing one does. As an ASSERT it ends the whole test, and the
            // remaining rows are not run.
            ASSERT_EQ(casePresenter.shown().size(), c.answer != 0 ? 1u : 0u);
            EXPECT_EQ(ask, c.ask && !c.tick);
            std::string mimeAppsAfter = mimeAppsBefore;
            // Builds the expected list from the old one, so a row that takes no default demands an
            // unchanged file.
            if (c.takesDefault) {
                const std::string ownLine = mimeType + "=" + ownId + ";\n";
                // With no line for the type, ours is expected behind the last line of the [Default
                // Applications] section, not at the end of the file. Otherwise it takes the place
                // of the old line. The length replaced is that of the old line: for text/calendar
                // with thunderbird.desktop our line has 42 characters, less 26 for our id, plus 19
                // for the other, which makes 35.
                if (defaultId.empty())
                    mimeAppsAfter.insert(mimeAppsAfter.find("x-scheme-handler/https=firefox.desktop;\n") +
                                             std::string("x-scheme-handler/https=firefox.desktop;\n").size(),
                                         ownLine);
                else
                    mimeAppsAfter.replace(mimeAppsAfter.find(mimeType + "="), ownLine.size() - ownId.size() + defaultId.size(),
                                          ownLine);
            }
            EXPECT_EQ(readFileBytes(userMimeApps()), mimeAppsAfter);
            // Our entry must stay as it was on a removable medium, after a no, and when the qzv
            // entry is already right. The ics entry is not in this list, since its check goes on
            // to the registration even when the entry is right, as its diagnostic text shows.
            const bool leftAlone = c.removable || (c.answer == IDNO_MBRESULT && c.setup != Setup::nothing) ||
                                   (c.setup == Setup::ownEntry && ext == "qzv");
            if (leftAlone)
                EXPECT_EQ(readFileBytes(ownEntry(ext)), entryBefore);
            else
                EXPECT_NE(readFileBytes(ownEntry(ext)).find("\nExec=" + ownExec + "\n"), std::string::npos);
            // Reads the result back through the program's own lookup. It returns the command
            // without the %f, so ics gives the program followed by -i.
            if (c.takesDefault || c.answer == IDYES_MBRESULT) {
                EXPECT_TRUE(isFileTypeLinkedWithApplicationInRegistry(ext));
                EXPECT_EQ(getFileTypeOpenProgStr(ext), ext == "ics" ? program() + " -i" : program());
            }
        }
    }
}

// Pins the wording and the layout of the question for another installation of the same program.
// The no at the end leaves the default as it is.
TEST_F(FileTypeLinkCheckTest, ConflictDialogAsksWithoutAWayOut)
{
    installSharedEntry("zandrel-alt.desktop", "text/calendar", "\"/opt/Zandrel-2/zandrel\" -i %f");
    writeMimeApps("text/calendar", "zandrel-alt.desktop");
    presenter.queueAnswer(IDNO_MBRESULT);
    bool ask = true;
    std::string diag;
    checkAndRegisterFileTypeLink("ics", diag, ask);

    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown().front();
    EXPECT_EQ(box.title, "Konflikt in der Registrierung von ics-Dateien");
    // The entry quotes the program and ends in %f, while the text shows the command without quotes
    // and without the placeholder. Adjacent literals are joined before the suffix is applied, so
    // the single _w1252 at the end of each group converts the whole group, and the expected text
    // is in Cp1252 like the box's.
    EXPECT_EQ(box.text,
              "Der Dateityp \"*.ics\" ist schon mit \"/opt/Zandrel-2/zandrel -i\" als Standardprogramm verknüpft, "
              "während diese Zandrel-Installation von "_w1252.data() +
                  getExecutableFullPathStr() +
                  " aus läuft!\n\nDie Dateityp-Registrierung bestimmt mit welchem Programm eine Datei dieses "
                  "Dateityps bei einem Maus-Doppelclick oder bei einer Eingabetasten-Betätigung im Dateimanager "
                  "oder im Browser geöffnet wird.\n\nFRAGE: Für welches Programm möchten Sie die Dateiendung "
                  "\"ics\" künftig als Standardprogramm registrieren?\n\nWählen Sie \"Zandrel\", um diesen "
                  "Dateityp künftig mit dieser Zandrel-Installation zu öffnen.\n\nWählen Sie \"Anderes "
                  "Programm\", um diesen Dateityp \"ics\" weiterhin mit der oben genannten anderen "
                  "Zandrel-Installation zu öffnen.\n\n"
                  "ACHTUNG: Wenn Sie die künftige Anzeige dieses Dialogs mit der Checkbox unten links abwählen, so "
                  "trägt diese Zandrel-Installation beim nächsten Registrierungs-Konflikt sich selbst OHNE "
                  "RÜCKFRAGE ein. Wir empfehlen daher den meisten Anwendern, die Checkbox NICHT zu betätigen, es "
                  "sei denn Sie arbeiten ständig mit mehreren Programmen für diesen Dateityp parallel und wissen "
                  "zudem genau, was Sie tun."_w1252.data());
    EXPECT_EQ(box.width, 900);
    EXPECT_EQ(box.height, 700);
    // The order counts: this program comes first and the other one second, matching the answers
    // yes and no.
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_NE(box.buttons[0].text.find("   Zandrel   "), std::string::npos);
    EXPECT_NE(box.buttons[1].text.find("Anderes Program"), std::string::npos);
    // The box can't be closed without choosing one of the two buttons, so there is no third
    // outcome to handle.
    EXPECT_FALSE(box.canClose);
    EXPECT_EQ(box.checkBoxText, "Künftig nicht mehr fragen  (Abwahl NICHT empfohlen)"_w1252);
    EXPECT_FALSE(box.checkBoxTicked);
}

// The same question for a command that is not recognised as another installation. Only the
// sentences that differ from that case are checked.
TEST_F(FileTypeLinkCheckTest, AnotherProgramIsNamedAsSuch)
{
    installSharedEntry("thunderbird.desktop", "text/calendar", "thunderbird %u");
    writeMimeApps("text/calendar", "thunderbird.desktop");
    presenter.queueAnswer(IDNO_MBRESULT);
    bool ask = true;
    std::string diag;
    checkAndRegisterFileTypeLink("ics", diag, ask);
    ASSERT_EQ(presenter.shown().size(), 1u);
    const std::string& text = presenter.shown().front().text;
    EXPECT_NE(text.find("mit \"thunderbird\" als Standardprogramm"), std::string::npos);
    EXPECT_NE(text.find("\n\nEs scheint sich dabei um die Registrierung von einem anderen Programm zu handeln.\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("künftig mit Zandrel zu öffnen"_w1252), std::string::npos);
    EXPECT_NE(text.find("weiterhin mit dem oben genannten anderen Programm zu öffnen"_w1252), std::string::npos);
}

// Follows the question over three starts: a plain no, a no with the box ticked, and a start that
// no longer asks.
TEST_F(FileTypeLinkCheckTest, AnotherProgramAsksAgainUntilTheBoxIsTicked)
{
    installSharedEntry("thunderbird.desktop", "text/calendar", "thunderbird %u");
    writeMimeApps("text/calendar", "thunderbird.desktop");
    // A reference to the setting itself, so it shows what the starts do to it. The fixture's
    // settings member stands for the restoring of such values.
    bool& ask = CfgVars::doShowDifferentIcsFileProgLink;
    ask = true;
    // One answer per start is enough, because the qzv type has no default here and is registered
    // without a question.
    presenter.queueAnswer(IDNO_MBRESULT);
    checkAndRegisterFileTypeLinks();
    presenter.queueAnswer(IDNO_MBRESULT, true);
    // Cleared just before the second start, so that the true expected below can only come from the
    // ticked box or from that start's other work.
    settingsChanged = false;
    checkAndRegisterFileTypeLinks();
    EXPECT_EQ(presenter.shown().size(), 2u);
    EXPECT_FALSE(ask);
    EXPECT_TRUE(settingsChanged);
    // After two refusals the foreign default is still in place, which makes the takeover by the
    // third start visible.
    EXPECT_NE(readFileBytes(userMimeApps()).find("\ntext/calendar=thunderbird.desktop;\n"), std::string::npos);

    // The question switched off, the next start takes the type over without asking.
    checkAndRegisterFileTypeLinks();
    EXPECT_EQ(presenter.shown().size(), 2u);
    EXPECT_TRUE(isFileTypeLinkedWithApplicationInRegistry("ics"));
    EXPECT_EQ(icsFileCheckDiagStr,
              "isIcsFileLinked=true  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg");
    // The first start already registered the qzv type, so by the third it is linked with this
    // program and needs nothing.
    EXPECT_EQ(qzvFileCheckDiagStr,
              "isQzvFileLinked=true  isLinkedByVesk=true  execPath==openPath  !showQzvMsgBox  !setLinkInReg");
}

// Starts with no mimeapps.list and no entries, and must set up both types without showing a box.
TEST_F(FileTypeLinkCheckTest, FreshStartRegistersBothTypesWithoutAWord)
{
    checkAndRegisterFileTypeLinks();
    EXPECT_TRUE(presenter.shown().empty());
    EXPECT_EQ(qzvFileCheckDiagStr,
              "isQzvFileLinked=false  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg");
    EXPECT_EQ(icsFileCheckDiagStr,
              "isIcsFileLinked=false  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg");
    EXPECT_TRUE(fs::exists(user.dataHome() / "mime" / "packages" / "zandrel.xml"));
    EXPECT_TRUE(fs::exists(user.dataHome() / "mime" / "mime.cache"));
    EXPECT_TRUE(fs::exists(user.dataHome() / "applications" / "mimeinfo.cache"));
    // The missing list is created with just the one section, the qzv line first, because that type
    // is handled before ics.
    EXPECT_EQ(readFileBytes(userMimeApps()), "[Default Applications]\napplication/x-zandrel-calendar=zandrel.desktop;\n"
                                             "text/calendar=zandrel-ics-import.desktop;\n");
    // The qzv type needs both tools, since it brings its own MIME type definition. The ics type
    // uses the known text/calendar and needs only the desktop database, which is why that tool
    // appears twice.
    EXPECT_EQ(toolsStarted(), (std::vector<std::string>{"update-mime-database", "update-desktop-database",
                                                        "update-desktop-database"}));
    EXPECT_EQ(qzvFileOpenProgStr, program());

    // With everything in place the next start writes nothing and starts no process.
    const auto entryTime = fs::last_write_time(ownEntry("qzv"));
    const auto mimeAppsTime = fs::last_write_time(userMimeApps());
    // Without the old log, toolsStarted() counts only the starts made from here on.
    fs::remove(toolLog);
    checkAndRegisterFileTypeLinks();
    EXPECT_TRUE(presenter.shown().empty());
    // The ics text below still ends in setLinkInReg, so the registration is entered again. That no
    // tool runs shows that it notices by itself when nothing has changed.
    EXPECT_TRUE(toolsStarted().empty());
    EXPECT_EQ(fs::last_write_time(ownEntry("qzv")), entryTime);
    EXPECT_EQ(fs::last_write_time(userMimeApps()), mimeAppsTime);
    EXPECT_EQ(qzvFileCheckDiagStr,
              "isQzvFileLinked=true  isLinkedByVesk=true  execPath==openPath  !showQzvMsgBox  !setLinkInReg");
    // The import entry's command is "P -i", never the bare program path.
    EXPECT_EQ(icsFileCheckDiagStr,
              "isIcsFileLinked=true  isLinkedByVesk=true  !showQzvMsgBox  !removableMed  setLinkInReg");
}

// The calendar type's program is read once, or set by the registration, and kept for the run.
TEST_F(FileTypeLinkCheckTest, TheCalendarTypesProgramIsKeptForTheRun)
{
    // This default is read first and then kept. Removing its line from the list below must not
    // change the answer for qzv.
    installSharedEntry("kalender.desktop", "application/x-zandrel-calendar", "/opt/kalender %f");
    writeMimeApps("application/x-zandrel-calendar", "kalender.desktop");
    EXPECT_EQ(getFileTypeOpenProgStr("qzv"), "/opt/kalender");
    writeMimeApps("application/x-zandrel-calendar", "");
    EXPECT_EQ(getFileTypeOpenProgStr("qzv"), "/opt/kalender");
    // The ics type is not kept: with no line in the list its program is empty.
    EXPECT_EQ(getFileTypeOpenProgStr("ics"), "");

    // A registration replaces the kept value with this program. The list then names the foreign
    // entry again, yet the answer stays with what the registration set.
    EXPECT_TRUE(registerFileTypeInRegistry("qzv").isInPlace);
    writeMimeApps("application/x-zandrel-calendar", "kalender.desktop");
    EXPECT_EQ(getFileTypeOpenProgStr("qzv"), program());
}

// Has xdg-mime read the files, so the result is confirmed by something other than the program's
// own lookup.
TEST_F(FileTypeLinkCheckTest, IndependentReadersSeeTheChoice)
{
    installSharedEntry("thunderbird.desktop", "text/calendar", "thunderbird %u");
    writeMimeApps("text/calendar", "thunderbird.desktop");
    presenter.queueAnswer(IDYES_MBRESULT);
    checkAndRegisterFileTypeLinks();
    ASSERT_EQ(presenter.shown().size(), 1u);

    // The content is ordinary JSON, so the type reported further down must come from the
    // definition that the registration installed.
    writeFileBytes(user.home() / "a.qzv", "{\"Termine\": []}\n");
    // With a session detected, xdg-mime may hand the query to that desktop's own tools. Without
    // one it reads the files prepared here.
    const ScopedEnv noDesktopSession{"DESKTOP_SESSION", nullptr};
    const ScopedEnv noDisplay{"DISPLAY", nullptr};
    EXPECT_EQ(runCommandLines("xdg-mime query default text/calendar", "xdg-mime"),
              std::vector<std::string>{"zandrel-ics-import.desktop"});
    EXPECT_EQ(runCommandLines("xdg-mime query filetype '" + (user.home() / "a.qzv").string() + "'", "xdg-mime"),
              std::vector<std::string>{"application/x-zandrel-calendar"});
}

TEST_F(FileTypeLinkCheckTest, EntriesPassTheValidator)
{
    fs::create_directories(user.programFolder() / "icons");
    writeFileBytes(user.programFolder() / "icons" / "dataFileIcon.ico", "ico");
    // Blanks, a dollar sign and quotes need quoting or escaping in an Exec line, and the umlaut is
    // a single byte in Cp1252, whereas desktop entries are written in UTF-8. The path therefore
    // exercises all of these at once. It must be set before the entries are written, because they
    // contain it.
    cmdLineEvDataFilePath = "/home/jürgen/Termine $2027 \"neu\".qzv"_w1252.data();
    CfgVars::doAutoStart = true;
    updateAutoStartRegistryEntry();
    checkAndRegisterFileTypeLinks();
    EXPECT_NE(readFileBytes(ownEntry("qzv")).find("\nIcon=" + (user.programFolder() / "icons" / "dataFileIcon.ico").string() + "\n"),
              std::string::npos);
    // The icon file belongs to the qzv entry alone, even though it exists while the ics entry is
    // written.
    EXPECT_EQ(readFileBytes(ownEntry("ics")).find("\nIcon="), std::string::npos);
    // This file is produced by update-mime-database from the installed definition, so the line
    // shows that the tool accepted the generic icon.
    EXPECT_NE(readFileBytes(user.dataHome() / "mime" / "generic-icons").find("application/x-zandrel-calendar:x-office-calendar\n"),
              std::string::npos);
    for (const fs::path& entry :
         {ownEntry("qzv"), ownEntry("ics"), user.home() / ".config" / "autostart" / "zandrel.desktop"}) {
        SCOPED_TRACE(entry.string());
        // The validator prints nothing for a correct entry, and 2>&1 brings its error messages
        // into the lines checked here.
        EXPECT_TRUE(runCommandLines("desktop-file-validate '" + entry.string() + "' 2>&1", "desktop-file-validate")
                        .empty());
    }
    // The import entry names the calendar given at this start.
    writeMimeApps("text/calendar", "zandrel-ics-import.desktop");
    // The read command holds the plain path again, with quoting, escaping and the character set
    // undone, placed between the program and -i.
    EXPECT_EQ(getFileTypeOpenProgStr("ics"), getExecutableFullPathStr() + " " + cmdLineEvDataFilePath + " -i");
}

// A double click in the file manager of a plain desktop (a window manager only) goes through
// xdg-open's own reading of the entry, which splits the command at blanks and runs its first word
// as it stands: the entries start the program with the file, the iCal file as an import into the
// calendar the program was started with, also one whose path the entry quotes; an entry an earlier
// build wrote with a quoted program path is written anew.
TEST_F(FileTypeLinkCheckTest, XdgOpenOnAPlainDesktopStartsTheProgramWithTheFile)
{
    const fs::path arguments = computer.get() / "arguments";
    // Saved before the next line points the program at a script in the test's folder, and put back
    // at the end of the test.
    const RestoreOnExit<fs::path> keptProgram(programFile);
    programFile = user.programFolder() / "zandrel";
    writeFileBytes(programFile, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + arguments.string() + "'\n");
    fs::permissions(programFile, fs::perms::owner_all);
    const std::string calendar = (user.home() / "Termine.qzv").string();
    // A path the desktop entry must quote.
    const std::string quotedCalendar = (user.home() / "Meine Termine (2026) & Urlaub.qzv").string();
    const std::string earlierEntry = "[Desktop Entry]\nType=Application\nName=Zandrel\nExec=\"" + programFile.string() +
                                     "\" %f\nMimeType=application/x-zandrel-calendar;\n";
    // The ics files are opened without a calendar, with a plain path and with one that needs
    // quoting. The qzv file is opened once with no entry in place and once with the quoted one.
    const struct {
        const char* fileName;
        std::string calendarArgument;
        std::string entryBefore;  // the program's entry before the start; empty: none
    } cases[] = {
        {"termin.ics", "", ""},
        {"termin.ics", calendar, ""},
        {"termin.ics", quotedCalendar, ""},
        {"Kalender.qzv", "", ""},
        {"Kalender.qzv", "", earlierEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " " + c.calendarArgument + " " + c.entryBefore);
        cmdLineEvDataFilePath = c.calendarArgument;
        // Only the list and the qzv entry are removed. The ics entry of the case before stays, so
        // a changed calendar argument must cause it to be rewritten: the second case has to turn
        // the program and -i into the program, the calendar path and -i.
        fs::remove(userMimeApps());
        fs::remove(ownEntry("qzv"));
        // Being named as default is what makes the check find the old entry at all.
        if (!c.entryBefore.empty()) {
            writeFileBytes(ownEntry("qzv"), c.entryBefore);
            writeMimeApps(mimeTypeOf("qzv"), "zandrel.desktop");
        }
        checkAndRegisterFileTypeLinks();
        const fs::path file = computer.get() / c.fileName;
        // The qzv file gets iCalendar content too, so only its name can lead to the calendar type.
        writeFileBytes(file, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n");
        // Removes the record of the case before; otherwise a program that was not started could
        // pass with old arguments.
        fs::remove(arguments);
        // Nothing of a desktop environment nor of a session bus; a display xdg-open only looks for.
        runCommandLines("env -i PATH='" + std::string(std::getenv("PATH")) + "' HOME='" + user.home().string() +
                            "' XDG_CONFIG_HOME='" + std::getenv("XDG_CONFIG_HOME") + "' XDG_DATA_HOME='" +
                            user.dataHome().string() + "' XDG_DATA_DIRS='" + (computer.get() / "share").string() +
                            ":/usr/share' DISPLAY=:nirgends DBUS_SESSION_BUS_ADDRESS=unix:path=/nirgends xdg-open '" +
                            file.string() + "' 2>&1",
                        "xdg-open did not start the program (xdg-utils, scripts/deps.sh)");
        std::istringstream lines(readFileBytes(arguments));
        std::vector<fs::path> received;
        for (std::string line; std::getline(lines, line);)
            received.emplace_back(line);
        // What the program reads from them.
        const CommandLineArgs read = parseCommandLine(received, "/");
        const bool isImport = std::string_view(c.fileName).ends_with(".ics");
        // An ics file must arrive as the import, with the calendar given at the start or an empty
        // path when there was none. A qzv file must arrive as the calendar itself, with nothing to
        // import.
        EXPECT_EQ(read.evDataFilePath, isImport ? fs::path(c.calendarArgument) : file);
        EXPECT_EQ(read.importFilePath, isImport ? file : fs::path());
    }
}

// Checks where the icon comes from when an entry is written: the program's icon file goes first,
// then the icon of the entry already in place, and with neither there is no Icon line.
TEST_F(FileTypeLinkCheckTest, TheIconLineIsTheIconFileOrTheOneInPlace)
{
    const fs::path icon = user.programFolder() / "icons" / "dataFileIcon.ico";
    const struct {
        const char* name;
        bool iconFile;
        const char* installedIcon;  // null: no entry installed
        std::string iconLine;       // empty: none
    } cases[] = {
        {"icon file, no entry", true, nullptr, "Icon=" + icon.string()},
        {"icon file, entry with another icon", true, "alt", "Icon=" + icon.string()},
        {"no icon file, entry with an icon", false, "/usr/share/pixmaps/alt kal.png", "Icon=/usr/share/pixmaps/alt kal.png"},
        {"no icon file, entry without an icon", false, "", ""},
        {"no icon file, no entry", false, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the entry and the icon folder of the row before, since either would change the
        // outcome of this one.
        fs::remove_all(user.dataHome() / "applications");
        fs::remove_all(icon.parent_path());
        if (c.iconFile) {
            fs::create_directories(icon.parent_path());
            writeFileBytes(icon, "ico");
        }
        // Null means that no entry is installed, while an empty text means an entry without an
        // Icon line.
        if (c.installedIcon != nullptr) {
            const std::string line = *c.installedIcon == '\0' ? "" : std::string("Icon=") + c.installedIcon + "\n";
            installEntry(ownEntry("qzv"), "application/x-zandrel-calendar", "/alt/zandrel %f");
            writeFileBytes(ownEntry("qzv"), readFileBytes(ownEntry("qzv")) + line);
        }
        EXPECT_TRUE(registerFileTypeInRegistry("qzv").isInPlace);
        const std::string entry = readFileBytes(ownEntry("qzv"));
        const std::size_t at = entry.find("\nIcon=");
        // Cuts out the line without its newlines. With the newline before Icon=alt at position 10
        // and the next at 19, the part starts at 11 and is 19 - 10 - 1 = 8 characters long.
        EXPECT_EQ(at == std::string::npos ? "" : entry.substr(at + 1, entry.find('\n', at + 1) - at - 1), c.iconLine)
            << entry;
        EXPECT_NE(entry.find("\nExec="), std::string::npos);
    }
}

TEST_F(FileTypeLinkCheckTest, MissingToolsAreNoted)
{
    // The tools are in the bin folder below this one, and a PATH search does not look into
    // subfolders, so neither is found.
    const ScopedEnv emptyPath{"PATH", computer.get().c_str()};
    std::string diag;
    bool ask = true;
    checkAndRegisterFileTypeLink("qzv", diag, ask);
    // Both missing tools are appended to the usual text, and the entry is written all the same.
    EXPECT_EQ(diag, "isQzvFileLinked=false  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg"
                    "  update-mime-database:notFound  update-desktop-database:notFound");
    EXPECT_TRUE(fs::exists(ownEntry("qzv")));
}

TEST_F(FileTypeLinkCheckTest, UnwritableFolderIsToldAndNothingUnwrittenCounts)
{
    installSharedEntry("thunderbird.desktop", "text/calendar", "thunderbird %u");
    const std::string mimeApps = writeMimeApps("text/calendar", "thunderbird.desktop");
    fs::create_directories(user.dataHome() / "applications");
    // Reading and entering the folder stay allowed, but no file can be created in it, so just the
    // entries fail while the MIME definition beside it can still be written.
    fs::permissions(user.dataHome() / "applications", fs::perms::owner_read | fs::perms::owner_exec);
    // A privileged user could write in spite of the mode, and the failure the test needs would not
    // happen.
    const ScopedNoPermissionOverride noOverride;
    // The answers must follow the order of the boxes: the failed qzv entry, the conflict over ics,
    // and the failed ics entry.
    presenter.queueAnswer(IDOK_MBRESULT);
    presenter.queueAnswer(IDYES_MBRESULT);
    presenter.queueAnswer(IDOK_MBRESULT);
    checkAndRegisterFileTypeLinks();

    // The calendar type's entry, the conflict question, the import entry; no default names an
    // entry that is not there.
    ASSERT_EQ(presenter.shown().size(), 3u);
    EXPECT_NE(presenter.shown()[0].text.find(ownEntry("qzv").string()), std::string::npos);
    EXPECT_NE(presenter.shown()[0].text.find(systemErrorText(std::make_error_code(std::errc::permission_denied))), std::string::npos);
    EXPECT_NE(presenter.shown()[2].text.find(ownEntry("ics").string()), std::string::npos);
    EXPECT_TRUE(fs::exists(user.dataHome() / "mime" / "packages" / "zandrel.xml"));
    // Despite the yes, the list keeps the old default byte for byte, since our import entry could
    // not be written.
    EXPECT_EQ(readFileBytes(userMimeApps()), mimeApps);
    // A failed registration must not be remembered as the qzv type's program for the rest of the
    // run.
    EXPECT_EQ(qzvFileOpenProgStr, "");
    // The failure is noted while the entry is being written. For ics this happens before the
    // answer is added, so writeFailed stands in front of answer=NewReg.
    EXPECT_EQ(qzvFileCheckDiagStr, "isQzvFileLinked=false  isLinkedByVesk=false  !isQzvFileLinked  !showQzvMsgBox"
                                   "  setLinkInReg  writeFailed");
    EXPECT_EQ(icsFileCheckDiagStr, "isIcsFileLinked=true  isLinkedByVesk=false  execPath!=openPath  showQzvMsgBox"
                                   "  writeFailed  answer=NewReg");
    // Write permission is needed again so that the contents of the temporary folder can be
    // removed.
    fs::permissions(user.dataHome() / "applications", fs::perms::owner_all);
}

}  // namespace
