#include "app/DataFileChoice.h"
#include "app/ProgramEnd.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFileProbe.h"
#include "store/ChecksumFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DataFileChoice : public StartChoiceTest {
protected:
    const std::string question = "Welche Kalenderdatei?";
    const fs::path existing = user.home() / "Termine.qzv";
};

}  // namespace

TEST_F(DataFileChoice, AnExistingFileIsAskedForUntilOneIsFound)
{
    writeFileBytes(existing, "x");
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(user.home() / "fehlt.qzv");
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(existing);

    EXPECT_EQ(chooseNewOrExistingDataFile(question), existing.string());
    EXPECT_TRUE(boxesBeginWith(boxes, {question, "Die von Ihnen eingegebene Datei"}));
    const platform::MsgBoxDesc& first = boxes.shown()[0];
    ASSERT_EQ(first.buttons.size(), 2u);
    EXPECT_EQ(first.buttons[0].text, "Vorhandene auswählen"_w1252);
    EXPECT_EQ(first.buttons[1].text, "   Neue anlegen   ");
    const platform::FileRequest& request = chooser.fileRequests[0];
    EXPECT_EQ(request.title, "Vorhandene Kalenderdatei auswählen"_w1252);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].label, "Zandrel-Daten(*.qzv)");
    EXPECT_EQ(request.defaultSuffix, "qzv");
}

// A new calendar file: its dialog opens in the folder of the settings, here those of a portable
// installation beside the program, not in the user's own program folder; the file is written as
// a save writes it, and the settings note that a calendar was written.
TEST_F(DataFileChoice, ANewFileIsAnEmptyCalendarThatTheProbeLeavesAsItIs)
{
    const fs::path portable = user.home() / "stick" / "Zandrel";
    settingsFilePathStr = (portable / "zandrel.ini").string();
    CfgVars::firstDataSaveDone = false;
    const fs::path created = user.home() / "Neu.qzv";
    boxes.queueAnswer(IDNO_MBRESULT);
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(std::nullopt);  // cancelled: no name yet
    boxes.queueAnswer(IDYES_MBRESULT);
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(created);

    EXPECT_EQ(chooseNewOrExistingDataFile(question), created.string());
    EXPECT_EQ(evDataFileNameStr, "Neu.qzv");
    EXPECT_TRUE(boxesBeginWith(boxes, {question, "Bitte geben Sie jetzt den Pfad",
                                       std::string("Bitte geben Sie einen gültigen Dateinamen ein!"_w1252),
                                       "Bitte geben Sie jetzt den Pfad"}));
    EXPECT_EQ(chooser.fileRequests[0].mode, platform::FileRequest::Mode::Save);
    EXPECT_EQ(chooser.fileRequests[0].initialPath, portable / "*.qzv");
    EXPECT_TRUE(CfgVars::firstDataSaveDone);

    // Written as a save writes it, with its checksum file: the start's check keeps it as it is.
    std::string backupName;
    const std::string bytes = readFileBytes(created);
    EXPECT_EQ(probeQzvFileHeader(created.string(), backupName), MATCHES_PROBE);
    EXPECT_NE(bytes.find("\"NUM_FILE_EVENTS\":\"0\""), std::string::npos);
    EXPECT_EQ(readFileBytes(created), bytes);
}

// A new calendar named at the start where a calendar file is: that file is kept as a dated copy in
// the permanent backups, which a box names, before the empty calendar takes its place.
TEST_F(DataFileChoice, ANewFileOverAnExistingCalendarKeepsItAsADatedCopy)
{
    settingsFilePathStr = (user.home() / "zandrel.ini").string();
    const std::string earlier = "{\"EVENT_DATA\":[\r\n  {\"DTSTART\":\"20250302\"}\r\n]}\r\n";
    writeFileBytes(existing, earlier);
    boxes.queueAnswer(IDNO_MBRESULT);
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(existing);

    EXPECT_EQ(chooseNewOrExistingDataFile(question), existing.string());
    const std::vector<fs::path> kept = filesInFolder(user.home() / "Sicherungen-dauerhaft");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().ends_with("-Termine-vor-Neuanlage.qzv")) << kept[0];
    EXPECT_EQ(readFileBytes(kept[0]), earlier);
    EXPECT_NE(readFileBytes(existing).find("\"NUM_FILE_EVENTS\":\"0\""), std::string::npos);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().title, "Neue Kalenderdatei angelegt");
    EXPECT_NE(boxes.shown().back().text.find("aufbewahrt als\n\n" + kept[0].string() + "\n\n"), std::string::npos)
        << boxes.shown().back().text;
}

// A new calendar where an earlier one lay, whose checksum file and last-state copy stayed: they
// become the new file's, the earlier copy is kept as a dated backup, and the start's check keeps
// the new calendar rather than putting the earlier one over it.
TEST_F(DataFileChoice, ANewFileTakesTheCompanionFilesAnEarlierFileLeftAtItsPath)
{
    settingsFilePathStr = (user.home() / "zandrel.ini").string();
    const std::string earlier = "{\"EVENT_DATA\":[\r\n  {\"DTSTART\":\"20250302\"}\r\n]}\r\n";
    writeFileBytes(existing, earlier);
    writeChecksumFile(existing.string());
    saveLastStateCopy(existing.string());
    fs::remove(existing);
    boxes.queueAnswer(IDNO_MBRESULT);
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(existing);

    EXPECT_EQ(chooseNewOrExistingDataFile(question), existing.string());
    const std::string created = readFileBytes(existing);
    EXPECT_NE(created.find("\"NUM_FILE_EVENTS\":\"0\""), std::string::npos);
    EXPECT_EQ(readFileBytes(existing.string() + ".checksum"), digestTextToHex(created));
    EXPECT_EQ(readFileBytes(existing.string() + ".lastState"), created);
    const std::vector<fs::path> kept = filesInFolder(user.home() / "Sicherungen-dauerhaft");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().ends_with("-Termine-lastStateBeforeFileWasReplaced.qzv")) << kept[0];
    EXPECT_EQ(readFileBytes(kept[0]), earlier);

    std::string backupName;
    EXPECT_EQ(probeQzvFileHeader(existing.string(), backupName), MATCHES_PROBE);
    EXPECT_EQ(readFileBytes(existing), created);
}

TEST_F(DataFileChoice, ANewFileThatCannotBeWrittenIsReportedAndTheUserChoosesAgain)
{
    boxes.queueAnswer(IDNO_MBRESULT);
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(user.home() / "fehlt" / "Neu.qzv");
    boxes.queueAnswer(IDOK_MBRESULT);  // the report of the failed write
    writeFileBytes(existing, "x");
    boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(existing);

    EXPECT_EQ(chooseNewOrExistingDataFile(question), existing.string());
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[2].form, platform::MsgBoxForm::Plain);
    EXPECT_TRUE(boxes.shown()[2].text.starts_with("Die neue Kalenderdatei kann nicht angelegt werden!"));
    EXPECT_EQ(boxes.shown()[3].text, question) << "the question again";
    EXPECT_FALSE(fs::exists(user.home() / "fehlt"));
}

TEST_F(DataFileChoice, EveryCancelEndsTheProgramWithCode1)
{
    struct Case {
        const char* situation;
        std::vector<int> answers;  // 0: closed without an answer
        std::vector<std::string> boxStarts;
    };
    const std::string endBox = "Sie haben die Auswahl";
    const Case cases[] = {
        {"first question closed", {0}, {question, endBox}},
        {"not found, then Abbrechen", {IDYES_MBRESULT, IDCANCEL_MBRESULT}, {question, "Die von Ihnen", endBox}},
        {"no path for the new file", {IDNO_MBRESULT, 0}, {question, "Bitte geben Sie jetzt den Pfad", endBox}},
    };
    for (const Case& c : cases) {
        ScriptedMsgBoxPresenter script;
        for (const int answer : c.answers) {
            if (answer == 0)
                script.queueClose();
            else
                script.queueAnswer(answer);
        }
        EXPECT_EQ(exitCodeOf([this] { chooseNewOrExistingDataFile(question); }), 1) << c.situation;
        EXPECT_TRUE(boxesBeginWith(script, c.boxStarts)) << c.situation;
        EXPECT_EQ(script.shown().back().text,
                  "Sie haben die Auswahl der Kalenderdatei abgebrochen.\n\nDas Programm wird nun beendet.");
    }
}

// A new calendar file named at the start, or the road back from a backup chosen there, over a
// calendar file that another running copy has open: the user is told so, nothing is written there
// or kept of it, and the choice begins anew.
TEST_F(DataFileChoice, NothingIsWrittenOverACalendarAnotherRunningCopyHasOpen)
{
    settingsFilePathStr = (user.home() / "zandrel.ini").string();
    ASSERT_TRUE(writeCalendarDataFile(existing.string(), {}));
    const std::string calendar = readFileBytes(existing);
    const fs::path lock = user.home() / (CfgVars::lockFilePraefixStr + "Termine.qzv" + CfgVars::lockFileSuffixStr);
    const std::string otherCopysLock = "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n";
    writeFileBytes(lock, otherCopysLock);
    const fs::path other = user.home() / "Anders.qzv";
    writeFileBytes(other, "x");
    const fs::path backup = fs::path(getNumberedBackupFolderPath()) / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    ASSERT_TRUE(writeCalendarDataFile(backup.string(), {}));
    const struct {
        const char* name;
        std::vector<int> answers;
        std::vector<fs::path> files;
    } roads[] = {
        // "Neue anlegen", then the path's hint.
        {"a new file", {IDNO_MBRESULT, IDYES_MBRESULT}, {existing}},
        // "Vorhandene ausw\xE4hlen" on the backup, "Wiederherstellen", then "Ersetzen".
        {"the road back", {IDYES_MBRESULT, IDYES_MBRESULT, IDYES_MBRESULT}, {backup, existing}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        ScriptedMsgBoxPresenter script;
        for (const int answer : road.answers)
            script.queueAnswer(answer);
        for (const fs::path& file : road.files)
            chooser.queueAnswer(file);
        script.queueAnswer(IDOK_MBRESULT);
        script.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(other);

        EXPECT_EQ(chooseNewOrExistingDataFile(question), other.string());
        ASSERT_EQ(script.shown().size(), road.answers.size() + 2);
        const std::string& told = script.shown()[road.answers.size()].text;
        EXPECT_TRUE(told.starts_with("Die Kalenderdatei\n\n" + existing.string() +
                                     "\n\nist gerade in einem anderen Zandrel-Programm ge\xF6"
                                     "ffnet (Benutzer jemand auf dem Computer nas)."))
            << told;
        EXPECT_EQ(script.shown().back().text, question) << "the question again";
        EXPECT_EQ(readFileBytes(existing), calendar);
        EXPECT_EQ(readFileBytes(lock), otherCopysLock);
        EXPECT_FALSE(fs::exists(existing.string() + ".checksum"));
        EXPECT_FALSE(fs::exists(user.home() / "Sicherungen-dauerhaft"));
    }
}

// "Neue anlegen" at the start under the name of a gone calendar whose lock another computer's
// program left: the lock question of the start is asked. Taken over, the new calendar is written
// there under this program's lock; "falls c): BEENDEN" ends the start with code 1, nothing written
// and the lock as it was.
TEST_F(DataFileChoice, ANewFileBesideAnotherComputersLeftoverLockAsksTheLockQuestion)
{
    settingsFilePathStr = (user.home() / "zandrel.ini").string();
    const fs::path lock = user.home() / (CfgVars::lockFilePraefixStr + "Termine.qzv" + CfgVars::lockFileSuffixStr);
    const std::string otherCopysLock = "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n";
    const auto startNewFile = [&](int i_lockAnswer) {
        writeFileBytes(lock, otherCopysLock);
        ScriptedMsgBoxPresenter script;
        // "Neue anlegen", the path's hint, then the lock question.
        for (const int answer : {IDNO_MBRESULT, IDYES_MBRESULT, i_lockAnswer})
            script.queueAnswer(answer);
        chooser.queueAnswer(existing);
        const int exitCode = exitCodeOf([this] { EXPECT_EQ(chooseNewOrExistingDataFile(question), existing.string()); });
        EXPECT_EQ(script.shown().size(), 3u);
        EXPECT_TRUE(script.shown().back().text.starts_with("Es wurde unter dem Pfad\n\n" + lock.string()))
            << script.shown().back().text;
        return exitCode;
    };

    EXPECT_EQ(startNewFile(IDYES_MBRESULT), 1);
    requestedProgramEnd.reset();
    EXPECT_FALSE(fs::exists(existing));
    EXPECT_EQ(readFileBytes(lock), otherCopysLock);

    EXPECT_EQ(startNewFile(IDNO_MBRESULT), -1);
    EXPECT_TRUE(fs::exists(existing));
    EXPECT_NE(readFileBytes(lock), otherCopysLock);
}

// The road back from a backup chosen at the start, stopped at each of its questions, over a
// calendar that is there or gone with another computer's lock beside it: every file is as it was,
// and the start ends when the choice is closed.
TEST_F(DataFileChoice, TheRoadBackStoppedAtAnyQuestionChangesNoFile)
{
    settingsFilePathStr = (user.home() / "zandrel.ini").string();
    const fs::path lock = user.home() / (CfgVars::lockFilePraefixStr + "Termine.qzv" + CfgVars::lockFileSuffixStr);
    const fs::path backup = fs::path(getNumberedBackupFolderPath()) / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    ASSERT_TRUE(writeCalendarDataFile(backup.string(), {}));
    const std::optional<int> closed;
    const struct {
        const char* name;
        bool isCalendarThere;  // else gone, with another computer's lock
        // "Vorhandene ausw\xE4hlen", "Wiederherstellen", then "Ersetzen" or the lock question.
        std::vector<std::optional<int>> answers;
        std::vector<std::optional<fs::path>> files;  // the backup, then the calendar's name
    } rows[] = {
        {"Wiederherstellen closed", true, {IDYES_MBRESULT, closed}, {backup}},
        {"no name given", true, {IDYES_MBRESULT, IDYES_MBRESULT}, {backup, std::nullopt}},
        {"Ersetzen declined", true, {IDYES_MBRESULT, IDYES_MBRESULT, IDNO_MBRESULT}, {backup, existing}},
        {"Ersetzen closed", true, {IDYES_MBRESULT, IDYES_MBRESULT, closed}, {backup, existing}},
        {"the lock question's BEENDEN", false, {IDYES_MBRESULT, IDYES_MBRESULT, IDYES_MBRESULT}, {backup, existing}},
        {"the lock question closed", false, {IDYES_MBRESULT, IDYES_MBRESULT, closed}, {backup, existing}},
    };
    const auto homeFiles = [this] {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(user.home()))
            if (entry.is_regular_file())
                files.push_back(entry.path().string() + ": " + readFileBytes(entry.path()));
        std::sort(files.begin(), files.end());
        return files;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(existing);
        fs::remove(lock);
        if (row.isCalendarThere)
            ASSERT_TRUE(writeCalendarDataFile(existing.string(), {}));
        else
            writeFileBytes(lock, "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n");
        const std::vector<std::string> filesBefore = homeFiles();
        ScriptedMsgBoxPresenter script;
        for (const std::optional<int>& answer : row.answers) {
            if (answer)
                script.queueAnswer(*answer);
            else
                script.queueClose();
        }
        for (const std::optional<fs::path>& file : row.files)
            chooser.queueAnswer(file);

        EXPECT_EQ(exitCodeOf([this] { chooseNewOrExistingDataFile(question); }), 1);
        requestedProgramEnd.reset();
        EXPECT_EQ(homeFiles(), filesBefore);
        if (row.answers.size() == 3 && row.isCalendarThere) {
            EXPECT_EQ(script.shown()[2].title, "Kalenderdatei durch die Sicherung ersetzen?");
        } else if (row.answers.size() == 3) {
            EXPECT_TRUE(script.shown()[2].text.starts_with("Es wurde unter dem Pfad\n\n" + lock.string()))
                << script.shown()[2].text;
        }
    }
}
