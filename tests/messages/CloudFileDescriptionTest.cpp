/*
 * Checks the message that describes a calendar file chosen from the cloud catalogue. Each test
 * builds a small calendar text, has the description shown through the fixture and searches the
 * text of the recorded message box. The entry's name and date come from the catalogue, the event
 * count from the file's text, and the note from the caller.
 */
#include "messages/CloudFileDescription.h"

#include "HintTestSupport.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CloudFileDescription : public HintTest {
protected:
    // Shows the description and returns the text of the box recorded last, so the result belongs
    // to the call just made.
    const std::string& describe(int i_entryIndex, const std::string& i_fileText, bool i_showNote,
                                const std::string& i_note)
    {
        showCloudCalFileDescription(catalogue, i_entryIndex, i_fileText, i_showNote, i_note);
        return boxes.shown().back().text;
    }

    // One entry on the heap, so that a read past it is caught.
    const std::vector<CloudEntryDescription> catalogue{{"Ferien <b>NRW</b>", CDate(1, 2, 2025)}};
};

std::string events(int i_count)
{
    std::string text = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < i_count; ++i)
        text += "BEGIN:VEVENT\r\nSUMMARY:Ferien\r\nEND:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

}  // namespace

TEST_F(CloudFileDescription, CountsTheEventsOfTheFile)
{
    // Only a count of one takes the singular; zero takes the plural. The blank line at the end of
    // each text matters, as "1 Event" alone would also be found in "1 Events".
    const std::pair<int, const char*> cases[] = {
        {3, "Anzahl der enthaltenen Events:   3 Events\n\n"},
        {1, "Anzahl der enthaltenen Events:   1 Event\n\n"},
        {0, "Anzahl der enthaltenen Events:   0 Events\n\n"},
    };
    for (const auto& [count, line] : cases) {
        EXPECT_EQ(countCloudFileEvents(events(count)), count);
        EXPECT_NE(describe(0, events(count), false, "").find(line), std::string::npos) << count;
    }
}

// The server's texts are taken as they are: no markup is read.
TEST_F(CloudFileDescription, EntryAndNoteAsTheServerSentThem)
{
    const std::string& text = describe(0, events(2), true, "Stand <i>vorl\xE4ufig</i>");
    // rfind from position 0 can match only at the start, so the result 0 means that the text
    // begins with this passage. What follows "Achtung: " is left open. The date also pins the
    // order of CDate's arguments: 1, 2, 2025 is the first of February.
    EXPECT_EQ(text.rfind(w1252("Kurzbeschreibung der von Ihnen in der Zandrel-Cloud ausgewählten Kalenderdatei:\n\n\n"
                               "Name und Inhalt:   Ferien <b>NRW</b>\n\n"
                               "Stand der letzten Änderung:   01.02.2025\n\n"
                               "Anzahl der enthaltenen Events:   2 Events\n\n"
                               "Hinweis zu dieser Datei:   Stand <i>vorläufig</i>\n\n\nAchtung: "_w1252),
                         0),
              0u);
}

TEST_F(CloudFileDescription, NoteOnlyWhenShownAndGiven)
{
    // The first pair has a note that is not to be shown, the second is to show a note that is
    // empty.
    for (const auto& [showNote, note] : {std::pair{false, "Vorl\xE4ufig"}, std::pair{true, ""}}) {
        const std::string& text = describe(0, events(1), showNote, note);
        EXPECT_EQ(text.find("Hinweis zu dieser Datei"), std::string::npos) << showNote;
        // The warning follows the event count directly, so a note left out leaves no gap or
        // heading behind.
        EXPECT_NE(text.find("1 Event\n\n\nAchtung: "), std::string::npos) << showNote;
    }
}

// An index outside the catalogue describes the file without the entry's name and date.
TEST_F(CloudFileDescription, IndexOutsideTheCatalogueLeavesTheEntryOut)
{
    // The catalogue holds one entry, so 0 is its only valid index: 1 lies just past the end, 5
    // further out and -1 before the start.
    for (const int index : {1, 5, -1}) {
        const std::string& text = describe(index, events(1), false, "");
        EXPECT_EQ(text.find("Name und Inhalt"), std::string::npos) << index;
        EXPECT_EQ(text.find(w1252("Stand der letzten Änderung:   "_w1252)), std::string::npos) << index;
        EXPECT_NE(text.find("Anzahl der enthaltenen Events:   1 Event"), std::string::npos) << index;
    }
}
