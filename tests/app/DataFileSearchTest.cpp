/*
 * Runs determineDataFilePath in its search modes, with the settings globals set beforehand, and
 * checks the returned path, the boxes shown and the decision text left in detectedPathTypes. Mode
 * 0 starts from evDataFileFullPathStr, 1 asks, 2 takes the file used last and 3 a fixed path; a
 * file that is gone can lead to a question and then to the file chooser. Scripted answers stand in
 * for the user, so they have to be queued before the call.
 */
#include "app/DataFileSearch.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "store/ChecksumFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Member initializers run before the constructor body, so existing already has its path when the
// body writes the file. lastUsed gets only a name: a test that needs the file writes it itself.
class DataFileSearch : public StartChoiceTest {
protected:
    DataFileSearch()
    {
        writeFileBytes(existing, "x");
        settingsFilePathStr = (user.home() / "zandrel.ini").string();
    }

    // The user chooses the existing calendar file in the question.
    void chooseExistingFile(const fs::path& i_file)
    {
        // Yes to the question leads on to the chooser, which takes its path from a queue of its
        // own. Several calls line up several rounds.
        boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(i_file);
    }

    const std::string& decision() const { return detectedPathTypes[QZV_FILE]; }

    const fs::path existing = user.home() / "Termine.qzv";
    const fs::path lastUsed = user.home() / "Zuletzt.qzv";
};

}  // namespace

TEST_F(DataFileSearch, ModesWithoutAQuestion)
{
    evDataFileFullPathStr = "/daten/zandrel/Termine.qzv";
    CfgVars::evDataFileSearchMode = 0;
    EXPECT_EQ(determineDataFilePath(), "/daten/zandrel/Termine.qzv");
    // Mode 0 has recorded no decision here, so the first text is still there.
    EXPECT_EQ(decision(), "wasn't searched for yet");

    CfgVars::evDataFileSearchMode = 2;
    CfgVars::lastOpenNewEvDataFilePath = existing.string();
    EXPECT_EQ(determineDataFilePath(), existing.string());
    EXPECT_EQ(decision(), "by config file (last used)");

    CfgVars::evDataFileSearchMode = 3;
    CfgVars::evDataFileFixFullPath = existing.string();
    EXPECT_EQ(determineDataFilePath(), existing.string());
    EXPECT_EQ(decision(), "by config file (fix path)");

    // Just outside 0 to 3: an empty path, and still no question.
    for (const int mode : {4, -1}) {
        CfgVars::evDataFileSearchMode = mode;
        EXPECT_EQ(determineDataFilePath(), "") << mode;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DataFileSearch, AskingAtEveryStartWantsACalendarFile)
{
    CfgVars::evDataFileSearchMode = 1;
    const fs::path notes = user.home() / "notiz.txt";
    writeFileBytes(notes, "x");
    // First round: notiz.txt is there but has the wrong ending, so the question comes back and the
    // second round's file is taken.
    chooseExistingFile(notes);
    chooseExistingFile(existing);

    EXPECT_EQ(determineDataFilePath(), existing.string());
    EXPECT_EQ(boxes.shown().size(), 2u) << "asked again for a file without \".qzv\"";
    EXPECT_EQ(decision(), "by config file (manual user dialog choice)");
}

TEST_F(DataFileSearch, ADeletedLastUsedFileComesBackFromItsLastState)
{
    CfgVars::evDataFileSearchMode = 2;
    CfgVars::lastOpenNewEvDataFilePath = lastUsed.string();
    const std::string calendar = "{\r\n  \"EVENT_DATA\":[\r\n  ]\r\n}\r\n";
    writeFileBytes(user.home() / "Zuletzt.qzv.lastState", calendar);
    // The checksum is taken over the very bytes of the last state; with this matching pair the
    // file is put back without a question.
    writeFileBytes(user.home() / "Zuletzt.qzv.lastState.checksum", digestTextToHex(calendar));

    EXPECT_EQ(determineDataFilePath(), lastUsed.string());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(readFileBytes(lastUsed), calendar);
    EXPECT_EQ(decision(), "by config file (last used)");
}

TEST_F(DataFileSearch, AMissingLastUsedFileIsChosenAnew)
{
    CfgVars::evDataFileSearchMode = 2;
    CfgVars::lastOpenNewEvDataFilePath = lastUsed.string();
    chooseExistingFile(existing);

    EXPECT_EQ(determineDataFilePath(), existing.string());
    EXPECT_TRUE(boxesBeginWith(boxes, {std::string("Die zuletzt geöffnete Datei"_w1252)}));
    EXPECT_EQ(decision(), "by config file (manual choice as last used no more exists)");
}

TEST_F(DataFileSearch, AnEmptyFixedPathIsAskedForAndStoredWithANotice)
{
    CfgVars::evDataFileSearchMode = 3;
    CfgVars::evDataFileFixFullPath.clear();
    settingsChanged = false;
    chooseExistingFile(existing);
    // A second box follows the choice, the notice about the new path. It needs its own answer,
    // queued after the one for the question.
    boxes.queueAnswer(IDYES_MBRESULT);

    EXPECT_EQ(determineDataFilePath(), existing.string());
    EXPECT_TRUE(boxesBeginWith(boxes, {"Die in den den Optionen hinterlegte Kalenderdatei \"\" konnte",
                                       std::string("Die von Ihnen ausgewählte Datei\n\n"_w1252) + existing.string()}));
    EXPECT_NE(boxes.shown()[1].text.find("\"Starten, Beenden und Pfade\""), std::string::npos);
    EXPECT_EQ(CfgVars::evDataFileFixFullPath, existing.string());
    EXPECT_TRUE(settingsChanged) << "the new fixed path is saved";
    EXPECT_EQ(decision(), "by config file (manual choice as fix path no more exists)");
}

TEST_F(DataFileSearch, OnlyAUsableFileIsAccepted)
{
    // Static, so the lambda can write to it without a capture; cleared because a static keeps its
    // value if the test is run again.
    static std::string recorded;
    recorded.clear();
    const auto record = [](const std::string& i_text) { recorded = i_text; };

    // No file, then a file without a checksum beside it: both are refused, and the callback isn't
    // called.
    EXPECT_FALSE(acceptDataFileIfUsable(lastUsed.string(), "fehlt", record));
    writeFileBytes(lastUsed, "kaputt");
    EXPECT_FALSE(acceptDataFileIfUsable(lastUsed.string(), "kaputt", record));
    EXPECT_EQ(recorded, "");

    // The same bytes as before: the matching checksum file makes them usable, and now the decision
    // text reaches the callback.
    writeFileBytes(lastUsed.string() + ".checksum", digestTextToHex("kaputt"));
    EXPECT_TRUE(acceptDataFileIfUsable(lastUsed.string(), "passt", record));
    EXPECT_EQ(recorded, "passt");
}

// The calendar beside the settings is asked for only when settings of a run that wrote a calendar
// were read and it is gone: missing, with no last-state pair that the start's check puts back (a
// copy that fails its own checksum is none). A first start, or settings of a run that never wrote
// a calendar, make it anew without a word; a file used last that is there (chosen at an earlier
// question) is taken without one.
TEST_F(DataFileSearch, AGoneCalendarBesideTheSettingsIsAskedForOnlyAfterARunThatWroteIt)
{
    CfgVars::evDataFileSearchMode = 0;
    const fs::path gone = user.home() / "Weg.qzv";
    const fs::path lastState = user.home() / "Weg.qzv.lastState";
    enum class Pair { none, intact, failingItsChecksum };
    struct Case {
        const char* name;
        bool isSettingsRead;
        bool wasWritten;
        Pair pair;
        fs::path lastUsed;
        fs::path found;
        bool isAsked;
    };
    const Case cases[] = {
        {"first start", false, false, Pair::none, gone, gone, false},
        {"never written", true, false, Pair::none, gone, gone, false},
        {"gone", true, true, Pair::none, gone, existing, true},
        {"last state there", true, true, Pair::intact, gone, gone, false},
        {"last state failing its checksum", true, true, Pair::failingItsChecksum, gone, existing, true},
        {"another file used last", true, true, Pair::none, lastUsed, lastUsed, false},
        {"another file used last, gone too", true, true, Pair::none, user.home() / "Auch-weg.qzv", existing, true},
    };
    writeFileBytes(lastUsed, "x");
    const RestoreOnExit<bool> keepRead{settingsFileWasRead};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // New ones for each case: the answers below are queued even where nothing is asked, and
        // leftovers or earlier boxes would spoil the next case's count.
        ScriptedMsgBoxPresenter answers;
        ScriptedFileChooser files;
        // The case before may have left its pair, which would change the outcome of a case that
        // wants none. Removing a file that isn't there is no error.
        fs::remove(lastState);
        fs::remove(user.home() / "Weg.qzv.lastState.checksum");
        if (each.pair != Pair::none) {
            writeFileBytes(lastState, "neuer Stand");
            // For failingItsChecksum the sum belongs to "alter Stand" while the file holds "neuer
            // Stand", so the pair doesn't match and the user is asked.
            writeFileBytes(user.home() / "Weg.qzv.lastState.checksum",
                           digestTextToHex(each.pair == Pair::intact ? "neuer Stand" : "alter Stand"));
        }
        settingsFileWasRead = each.isSettingsRead;
        CfgVars::firstDataSaveDone = each.wasWritten;
        CfgVars::lastOpenNewEvDataFilePath = each.lastUsed.string();
        evDataFileFullPathStr = gone.string();
        answers.queueAnswer(IDYES_MBRESULT);
        files.queueAnswer(existing);

        EXPECT_EQ(determineDataFilePath(), each.found.string());
        ASSERT_EQ(answers.shown().size(), each.isAsked ? 1u : 0u);
        if (each.isAsked) {
            EXPECT_TRUE(boxesBeginWith(answers, {std::string("Die zuletzt geöffnete Datei"_w1252)}));
        }
        // Even with an intact pair the search only returns the path: unlike in the mode 2 test
        // above, the file isn't put back here, and the last state stays as it was.
        EXPECT_FALSE(fs::exists(gone));
        if (each.pair != Pair::none) {
            EXPECT_EQ(readFileBytes(lastState), "neuer Stand");
        }
    }
}
