/*
 * Follows a click on a line of the cloud list to its end: a folder opens its own list, \"..\"
 * leads back or out, and a file leads through a question to a description, an import or a
 * cancellation. Message boxes take their answers from a queue, so a test queues them in the order
 * of the boxes before it clicks. Afterwards it compares the recorded view calls, the reads and
 * counter files of the fake transport, the stored events and the local copies left behind.
 * Counters and the names of imported files tie several clicks together.
 */
#include "CloudListFixture.h"

#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudResultCodes.h"
#include "common/FileBytes.h"
#include "fileformats/ImportMode.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The same button results mean different things in different boxes: Yes asks for a description in
// the first question, but selects adding in the import mode. Only the position in the queue
// decides which meaning applies.
constexpr int describe = IDYES_MBRESULT;
constexpr int import = IDNO_MBRESULT;
constexpr int addMode = IDYES_MBRESULT;
constexpr int stayHere = IDNO_MBRESULT;

class CloudFileRoadTest : public CloudListFixture {
protected:
    // Every test starts inside the folder Sport. The calls made on the way there are cleared, so a
    // test sees only those of its own clicks.
    CloudFileRoadTest()
    {
        openList();
        EXPECT_EQ(click("Sport"), 0);
        calls.clear();
    }

    // The answers of a whole import: the road's choice, the import mode and the end report.
    void queueImport()
    {
        setup.boxes.queueAnswer(import);
        setup.boxes.queueAnswer(addMode);
        setup.boxes.queueAnswer(stayHere);
    }
    // An empty string means that the counter file does not exist, that is, nothing was ever
    // counted there.
    std::string counter(const std::string& i_path) const
    {
        const auto file = fake.files.find(i_path);
        return file == fake.files.end() ? std::string() : file->second;
    }
    std::filesystem::path copyOf(const std::string& i_name) const
    {
        return downloads() / getHashedLocalFileNameStr(i_name);
    }

    // An import adds to this global list, and a name in it is not counted again for its file.
    // Without the restore, the result of a test would depend on which ones ran before it.
    RestoreOnExit<std::vector<std::string>> keptNames{importedCloudFileNames};
};

TEST_F(CloudFileRoadTest, FoldersOpenTheirListAndTheWayBackLeadsToTheRootAndOut)
{
    EXPECT_EQ(cloudListLevel, 2);
    EXPECT_EQ(cloudCurrentFolder, "Sport");
    EXPECT_EQ(cloudPreviousFolder, "Sport");
    // The way back is the first line inside a folder but the last one in the root list.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"..", "Bundesliga"}));

    EXPECT_EQ(click(".."), 0);
    EXPECT_EQ(cloudListLevel, 1);
    EXPECT_EQ(cloudPreviousFolder, "Sport") << "the folder opened last is kept";
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Sport", "Feiertage", ".."}));
    EXPECT_EQ(calls, std::vector<std::string>{"list view"});
    EXPECT_TRUE(isCloudFileListShown);

    // Nothing happens beside or below the lines.
    EXPECT_EQ(onCloudCatalogEntryClicked(&view, &doc, 301, lineY(0)), 0);
    // The root list has three lines, 0 to 2, so this position lies just below the last one.
    EXPECT_EQ(onCloudCatalogEntryClicked(&view, &doc, 50, lineY(3)), 0);
    EXPECT_EQ(calls.size(), 1U);

    // The same line now means leaving: inside the folder it returned 0 and led to the root, here
    // it returns 1 and closes the list.
    EXPECT_EQ(click(".."), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"list view", "leave"}));
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(isCloudFileListMode);
    EXPECT_TRUE(setup.boxes.shown().empty());
}

TEST_F(CloudFileRoadTest, TwoDescriptionsDownloadOnceAndTheImportTakesThatDownload)
{
    setup.boxes.queueAnswer(describe);
    setup.boxes.queueAnswer(IDOK_MBRESULT);
    setup.boxes.queueAnswer(describe);
    setup.boxes.queueAnswer(IDOK_MBRESULT);
    // With these three, seven answers wait for seven boxes: the question returns after each
    // description until import is chosen.
    queueImport();
    EXPECT_EQ(click("Bundesliga"), 1);

    // One read serves both descriptions and the import, which work on the local copy of the first
    // download.
    EXPECT_EQ(readsOf("Sport/Bundesliga.ics"), 1);
    const std::vector<platform::MsgBoxDesc>& boxes = setup.boxes.shown();
    // Stops the test before the boxes are accessed by index, which would be undefined for a
    // shorter list.
    ASSERT_GE(boxes.size(), 6U);
    const platform::MsgBoxDesc& question = boxes[0];
    EXPECT_EQ(question.title,
              "Möchten Sie eine Kurzbeschreibung der Kalenderdatei aus der Cloud oder gleich den direkten Import?"_w1252);
    EXPECT_NE(question.text.find("Kalenderdatei\n\n    \"Bundesliga\"\n\naus der Zandrel-Cloud"), std::string::npos);
    EXPECT_EQ(question.width, 800);
    EXPECT_EQ(question.height, 520);
    ASSERT_EQ(question.buttons.size(), 3U);
    EXPECT_EQ(question.buttons[0].text, "Kurzbeschreibung anzeigen");
    EXPECT_EQ(question.buttons[1].text, "  Direkt importieren  ");
    EXPECT_EQ(question.buttons[2].text, " Abbrechen ");
    EXPECT_NE(boxes[1].text.find("Name und Inhalt:   Bundesliga"), std::string::npos);
    EXPECT_NE(boxes[1].text.find("2 Events"), std::string::npos);
    EXPECT_NE(boxes[1].text.find("Hinweis zu dieser Datei:   Alle Heimspiele"), std::string::npos)
        << "the clicked entry's own note";

    EXPECT_EQ(boxes.size(), 7U) << "three questions, two descriptions, the mode and the end report";
    EXPECT_EQ(importMode, ADD_IMODE);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Gespeichert", "Heimspiel", "Auswaertsspiel"}));
    const std::string onDisk = readFileBytes(calendarFile());
    EXPECT_NE(onDisk.find("Auswaertsspiel"), std::string::npos);
    // Each import raises two counters: one for all imports and one for this file in its folder.
    EXPECT_EQ(counter("zaehler/globIcalDownloadCntr.cnt"), "1");
    EXPECT_EQ(counter("Sport/zaehler/Bundesliga.cnt"), "1");
    EXPECT_EQ(importedCloudFileNames, std::vector<std::string>{"Bundesliga"});

    // The list is left for the view before it and the connection closed.
    EXPECT_EQ(calls, std::vector<std::string>{"leave after an import"});
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(cloudConnected);
    EXPECT_FALSE(returnAfterCloudImportFlag);
    // The local copy lives only as long as the road; a finished import removes it.
    EXPECT_TRUE(downloadedFiles().empty());
}

TEST_F(CloudFileRoadTest, GoingToTheFirstImportedEventLeavesTheListThroughTheImport)
{
    setup.boxes.queueAnswer(import);
    setup.boxes.queueAnswer(addMode);
    // Yes in the end report goes to the first imported event, so the calendar view is the only
    // recorded call and the usual leaving after an import does not happen in addition.
    setup.boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_EQ(click("Bundesliga"), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"calendar view"});
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(cloudConnected);
    EXPECT_EQ(counter("Sport/zaehler/Bundesliga.cnt"), "1");
}

TEST_F(CloudFileRoadTest, AFileImportedTwiceCountsItsOwnCounterOnce)
{
    queueImport();
    ASSERT_EQ(click("Bundesliga"), 1);
    // The import closed the list and the connection, so the list must be opened again before the
    // second click.
    openList();
    ASSERT_EQ(cloudCurrentFolder, "Sport") << "the list opens again where it was left";
    queueImport();
    ASSERT_EQ(click("Bundesliga"), 1);
    EXPECT_EQ(counter("zaehler/globIcalDownloadCntr.cnt"), "2");
    // The general counter reaches 2, but the file's own stays at 1 because its name was remembered
    // after the first import.
    EXPECT_EQ(counter("Sport/zaehler/Bundesliga.cnt"), "1");
    // The second import has to read again, since the first one removed its local copy.
    EXPECT_EQ(readsOf("Sport/Bundesliga.ics"), 2);
    EXPECT_TRUE(downloadedFiles().empty());
}

TEST_F(CloudFileRoadTest, AFileOfTheRootListCountsOnlyTheImports)
{
    ASSERT_EQ(click(".."), 0);
    queueImport();
    ASSERT_EQ(click("Feiertage"), 1);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Gespeichert", "Maifeiertag"}));
    EXPECT_EQ(counter("zaehler/globIcalDownloadCntr.cnt"), "1");
    EXPECT_TRUE(fake.writes.size() >= 1U);
    // A counter of its own exists only for a file inside a folder, so no written path may contain
    // the name of this root file.
    for (const auto& [path, text] : fake.writes)
        EXPECT_EQ(path.find("Feiertage"), std::string::npos) << path;
}

TEST_F(CloudFileRoadTest, AFileThatFailsItsCheckIsNeitherDescribedNorImported)
{
    // One additional character is enough for the content to no longer match the check value in the
    // catalogue.
    fake.files["Sport/Bundesliga.ics"] = bundesliga + "X";
    for (const int choice : {describe, import}) {
        SCOPED_TRACE(choice);
        // One answer suffices: the error follows directly after the question, so neither the
        // import mode nor the end report is reached.
        setup.boxes.queueAnswer(choice);
        // Boxes accumulate over the test, so each pass compares with the number shown before its
        // click.
        const std::size_t before = setup.boxes.shown().size();
        EXPECT_EQ(click("Bundesliga"), 0);
        ASSERT_EQ(setup.boxes.shown().size(), before + 2) << "the question and the error";
        EXPECT_TRUE(hasShownCode(53));
        EXPECT_TRUE(downloadedFiles().empty());
    }
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"Gespeichert"});
    EXPECT_EQ(counter("zaehler/globIcalDownloadCntr.cnt"), "");
    EXPECT_TRUE(isCloudFileListShown) << "the list stays for another choice";
}

TEST_F(CloudFileRoadTest, CancellingRemovesTheDownload)
{
    setup.boxes.queueAnswer(describe);
    setup.boxes.queueAnswer(IDOK_MBRESULT);
    // The question comes back after the description, and cancelling it there has to remove the
    // copy already downloaded.
    setup.boxes.queueAnswer(IDCANCEL_MBRESULT);
    EXPECT_EQ(click("Bundesliga"), 0);
    EXPECT_EQ(readsOf("Sport/Bundesliga.ics"), 1);
    EXPECT_TRUE(downloadedFiles().empty());
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"Gespeichert"});

    // Closing the first question fetches nothing.
    setup.boxes.queueClose();
    EXPECT_EQ(click("Bundesliga"), 0);
    // Still the one read from before: the file is fetched only after a choice has been made.
    EXPECT_EQ(readsOf("Sport/Bundesliga.ics"), 1);
}

TEST_F(CloudFileRoadTest, AFailedDownloadIsShownOnceAndEndsTheRoad)
{
    struct Case {
        const char* name;
        int readCode;
        std::string file;
        int shownCode;
    };
    // An unreadable file reports the code of the read, while an empty one has no code of its own
    // and is shown with 0.
    const Case cases[] = {
        {"unreadable", cloudcode::readTimedOut, bundesliga, cloudcode::readTimedOut},
        {"empty", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the scripted failure of the row before; otherwise the empty file would never be
        // read.
        fake.readCodes.clear();
        if (c.readCode != 0)
            fake.readCodes["Sport/Bundesliga.ics"] = c.readCode;
        fake.files["Sport/Bundesliga.ics"] = c.file;
        setup.boxes.queueAnswer(import);
        const std::size_t before = setup.boxes.shown().size();
        // A failed download returns 1, whereas a file that arrives but fails its check returns 0.
        EXPECT_EQ(click("Bundesliga"), 1);
        ASSERT_EQ(setup.boxes.shown().size(), before + 2) << "the question and one error";
        EXPECT_NE(setup.boxes.shown().back().text.find(codeText(c.shownCode)), std::string::npos);
        EXPECT_TRUE(downloadedFiles().empty());
    }
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"Gespeichert"});
}

TEST_F(CloudFileRoadTest, AnEntryTheCatalogueRefusedIsNeverFetched)
{
    placeLines();
    cloudCatalogEntries[1].kind = CLOUD_UNRECOGNISED_KIND;
    EXPECT_EQ(onCloudCatalogEntryClicked(&view, &doc, 50, lineY(1)), 1);
    ASSERT_EQ(setup.boxes.shown().size(), 1U) << "no question, only the error";
    EXPECT_TRUE(hasShownCode(120));
    EXPECT_EQ(readsOf("Sport/Bundesliga.ics"), 0);

    cloudCatalogEntries[1].kind = CLOUD_TEXT_KIND;
    EXPECT_EQ(onCloudCatalogEntryClicked(&view, &doc, 50, lineY(1)), 0) << "a text line is no button";
    // The number is unchanged from the refused entry before: clicking a text line shows neither a
    // question nor an error.
    EXPECT_EQ(setup.boxes.shown().size(), 1U);
}

}  // namespace
