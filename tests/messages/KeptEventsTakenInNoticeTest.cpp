/*
 * Checks the message shown after the events of a kept copy were taken into the calendar, comparing
 * whole texts instead of fragments. A table pairs each result record with the complete German text
 * expected for it. One loop queues an answer, calls showKeptEventsTakenIn with two fixed paths and
 * compares title and text of the box recorded last by the fixture.
 */
#include "messages/KeptEventsTakenInNotice.h"

#include "HintTestSupport.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KeptEventsTakenInNotice = HintTest;

// Gives the names one shared date and a number counted from 1, so the expected list can be written
// out by hand. With 12 names the box has to list numbers 1 to 10 and cover 11 and 12 by "... und 2
// weitere".
std::vector<std::string> numberedEvents(int i_count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= i_count; ++i)
        names.push_back("01.04.2024 Event " + std::to_string(i));
    return names;
}

}  // namespace

// The box after a kept copy was taken in names every event the calendar lacked and every event
// whose version in the copy was not taken, ten of each at most and the rest counted; with none of
// them it says that the calendar held the copy's events as they were.
TEST_F(KeptEventsTakenInNotice, NamesWhatWasAddedAndWhatWasNotTakenTenOfEachAtMost)
{
    const std::string head = "Aus der aufbewahrten Kopie\n\n/k/kopie.qzv\n\n";
    const std::string unchanged = w1252("Ihre Events enthielt die Kalenderdatei schon in derselben Fassung."_w1252);
    // Differs from the text above by "übrigen": it belongs to a copy that also brought something
    // new, so only its remaining events were unchanged.
    const std::string otherUnchanged =
        w1252("Ihre übrigen Events enthielt die Kalenderdatei schon in derselben Fassung."_w1252);
    // The braces fill the result in this order: names added, number replaced, names not taken. The
    // second and third case also cover the grammar, "ist 1 Event" with "das ihr fehlte" against
    // "sind 12 Events" with "die ihr fehlten".
    const struct {
        const char* name;
        KeptEventsTakenIn takenIn;
        std::string text;
    } cases[] = {
        {"nothing new",
         {},
         head + "ist kein Event neu in die Kalenderdatei\n\n/k/Zandrel.qzv\n\ngekommen.\n\n" + unchanged},
        {"one added",
         {{"03.04.2024 X2"}, 0, {}},
         head + "ist 1 Event neu in die Kalenderdatei\n\n/k/Zandrel.qzv\n\ngekommen, das ihr fehlte:\n\n"
                "      03.04.2024 X2\n\n" +
             w1252("Hat das andere Zandrel-Programm es gelöscht, löschen Sie es bitte erneut.\n\n"_w1252) +
             otherUnchanged},
        {"twelve added, two replaced, one not taken",
         {numberedEvents(12), 2, {"03.04.2024 10:00 Hervorgehoben"}},
         head + "sind 12 Events neu in die Kalenderdatei\n\n/k/Zandrel.qzv\n\ngekommen, die ihr fehlten:\n\n"
                "      01.04.2024 Event 1\n      01.04.2024 Event 2\n      01.04.2024 Event 3\n"
                "      01.04.2024 Event 4\n      01.04.2024 Event 5\n      01.04.2024 Event 6\n"
                "      01.04.2024 Event 7\n      01.04.2024 Event 8\n      01.04.2024 Event 9\n"
                "      01.04.2024 Event 10\n      ... und 2 weitere\n\n" +
             w1252("Hat das andere Zandrel-Programm eines davon gelöscht, löschen Sie es bitte erneut.\n\n"
                   "2 Events der Kalenderdatei wurden durch ihre später geänderte Fassung aus der Kopie ersetzt.\n\n"
                   "Von 1 Event hält die Kopie eine andere Fassung als die Kalenderdatei; sie wurde nicht "
                   "übernommen, weil die Fassung der Kalenderdatei nicht früher geändert wurde:\n\n"
                   "      03.04.2024 10:00 Hervorgehoben\n\n"
                   "Hervorheben, Ausblenden und Antworten auf Erinnerungen zählen dabei nicht als Änderung. "
                   "Prüfen Sie diese Events bitte und ändern Sie sie bei Bedarf erneut."_w1252)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        boxes.queueAnswer(yes);
        showKeptEventsTakenIn("/k/kopie.qzv", "/k/Zandrel.qzv", each.takenIn);
        // Ends the test when no box was recorded, because back() on an empty list is undefined.
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().title, w1252("Aufbewahrte Eingaben übernommen"_w1252));
        EXPECT_EQ(boxes.shown().back().text, each.text);
    }
}
