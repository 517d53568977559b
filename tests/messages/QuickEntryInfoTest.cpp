/*
 * Keeps the help on quick entry, the table of examples and the parser in step with each other. One
 * test runs the examples from quickEntryExamples through parseTimeRangeFromText and compares the
 * fields, then checks that the displayed text shows the same set of examples. The other looks for
 * complete lines of the text, so the wording of the promises is covered too.
 */
#include "messages/QuickEntryInfo.h"

#include "HintTestSupport.h"
#include "event/TimeRangeParser.h"
#include "foundation/MessageBoxes.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

class QuickEntryInfo : public HintTest {};

// The examples the text teaches: the typed subject of every line with "=>".
std::set<std::string> examplesInText(const std::string& i_text)
{
    std::set<std::string> subjects;
    std::istringstream lines(i_text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t arrow = line.find("   =>  ");
        // Cuts out what stands between the indent and the arrow. In "   *2w Zahnarzt   =>  ..."
        // the first non-blank is at 3 and the arrow's blanks begin at 15, which leaves the 12
        // characters "*2w Zahnarzt".
        if (arrow != std::string::npos)
            subjects.insert(line.substr(line.find_first_not_of(' '), arrow - line.find_first_not_of(' ')));
    }
    return subjects;
}

}  // namespace

// A help text that teaches a wrong form would show up here: every example the text shows is read
// by the quick entry's own parser and must give what the text promises.
TEST_F(QuickEntryInfo, EveryExampleGivesWhatTheTextPromises)
{
    boxes.queueAnswer(IDYES_MBRESULT);
    showQuickEntryInfo();
    const std::string& text = boxes.shown().back().text;

    std::set<std::string> listed;
    for (const QuickEntryExample& example : quickEntryExamples()) {
        const std::string subject(example.subject);
        listed.insert(subject);
        SCOPED_TRACE(subject);
        const ParsedTimeRange parsed = parseTimeRangeFromText(subject);
        // A reminder that the parser recognised but marked invalid counts as none.
        EXPECT_EQ(parsed.reminder.hasReminder && !parsed.reminder.isInvalid, example.hasReminder);
        if (example.hasReminder) {
            EXPECT_EQ(static_cast<int>(parsed.reminder.leadTime), example.leadTime);
            EXPECT_EQ(parsed.reminder.leadUnit, example.leadUnit);
        }
        // A negative number in the table means that no start is promised, while 0 is a real time.
        // The end below follows the same rule.
        EXPECT_EQ(parsed.times.hasStart, example.startMinutes >= 0);
        if (example.startMinutes >= 0) {
            EXPECT_EQ(parsed.times.start.getMinutes(), example.startMinutes);
        }
        EXPECT_EQ(parsed.times.hasEnd, example.endMinutes >= 0);
        if (example.endMinutes >= 0) {
            EXPECT_EQ(parsed.times.end.getMinutes(), example.endMinutes);
        }
        EXPECT_EQ(parsed.restText, example.rest);
    }
    // Fails in both directions, for an example shown but not in the table and for one in the table
    // but not shown. As sets are compared, order and repetition don't matter.
    EXPECT_EQ(examplesInText(text), listed) << text;
}

TEST_F(QuickEntryInfo, PromisesNameTheTimesAndLeadTimes)
{
    boxes.queueAnswer(IDYES_MBRESULT);
    showQuickEntryInfo();
    const std::string& text = boxes.shown().back().text;
    // The line break at the end of each entry belongs to the search, so words added after the
    // promise fail the test as well.
    for (const char* line : {"   *2w Zahnarzt   =>  Erinnerung 2 Wochen vorher\n",
                             "   *1M Zahnarzt   =>  Erinnerung 1 Monat vorher\n",
                             "   9h Zahnarzt   =>  Beginn 9:00 Uhr, keine Erinnerung\n",
                             "   9:30*15m Zahnarzt   =>  Beginn 9:30 Uhr, Erinnerung 15 Minuten vorher\n",
                             "   14-16h* Sitzung   =>  14:00 bis 16:00 Uhr, Erinnerung zum Termin (ohne Vorlaufzeit)\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}
