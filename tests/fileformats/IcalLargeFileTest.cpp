#include "IcalTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// A file large enough to be read in parts on several threads gives what a read on one thread gives:
// the events, their counts, and the notices and zone facts in file order.

namespace {

constexpr int numLargeFileEvents = 5000;

// Every seventh event has a start that cannot be (30 February) and is left out with a notice;
// every seventh from the third on has an EXDATE, which is named; every seventh from the fifth on
// names a zone without VTIMEZONE when i_withZones.
std::string largeCalendarEvent(int i_number, bool i_withZones)
{
    const std::string subject = "SUMMARY:E" + std::to_string(i_number) + "\r\n";
    const std::string start = "DTSTART:2024" + std::string(i_number % 2 == 0 ? "0301" : "0229") + "T0800" +
                              (i_number % 60 < 10 ? "0" : "") + std::to_string(i_number % 60) + "\r\n";
    switch (i_number % 7) {
    case 1:
        return icalEvent(subject + "DTSTART:20240230T080000\r\n");
    case 3:
        return icalEvent(subject + start + "EXDATE:20240308T080000\r\n");
    case 5:
        if (i_withZones)
            return icalEvent(subject + "DTSTART;TZID=Europe/Paris:20240301T090000\r\n");
        [[fallthrough]];
    default:
        return icalEvent(subject + start);
    }
}

// The numbers of the events "E<n>" named in a notice text, in the order named.
std::vector<int> eventsNamedIn(const std::string& i_text)
{
    std::vector<int> numbers;
    for (std::size_t at = i_text.find("E"); at != std::string::npos; at = i_text.find("E", at + 1)) {
        std::size_t end = at + 1;
        while (end < i_text.size() && i_text[end] >= '0' && i_text[end] <= '9')
            ++end;
        if (end > at + 1 && (at == 0 || i_text[at - 1] == '"' || i_text[at - 1] == ' '))
            numbers.push_back(std::stoi(i_text.substr(at + 1, end - at - 1)));
    }
    return numbers;
}

std::vector<int> largeFileNumbersWithRest(int i_rest, int i_end)
{
    std::vector<int> numbers;
    for (int number = 0; number < i_end; ++number)
        if (number % 7 == i_rest)
            numbers.push_back(number);
    return numbers;
}

class IcalLargeFileTest : public IcalReadTest {
protected:
    std::optional<EventRecords> read(const std::string& i_bytes) { return IcalReadTest::read(i_bytes, dir / "gross.ics"); }
};

TEST_F(IcalLargeFileTest, EventsNoticesAndZonesComeAsFromOneThread)
{
    std::string body;
    for (int number = 0; number < numLargeFileEvents; ++number)
        body += largeCalendarEvent(number, true);
    const std::optional<EventRecords> events = read(icalCalendar(body));
    ASSERT_TRUE(events.has_value());

    const int numLeftOut = static_cast<int>(largeFileNumbersWithRest(1, numLargeFileEvents).size());
    ASSERT_EQ(events->size(), static_cast<std::size_t>(numLargeFileEvents - numLeftOut));
    EXPECT_EQ(numNormal, numLargeFileEvents - numLeftOut);
    std::set<std::string> uids;
    for (std::size_t i = 0; i < events->size(); ++i) {
        uids.insert((*events)[i].uid);
        if (i > 0) {
            EXPECT_FALSE(isIcalEventEarlier((*events)[i], (*events)[i - 1])) << i;
        }
    }
    EXPECT_EQ(uids.size(), events->size()) << "every event has a UID of its own";
    // Equal starts keep the file's order: E1 is left out, E3 is the first on 29 February.
    EXPECT_EQ((*events)[0].text, "E3");

    const ImportNoticeList& leftOut = getImportNotices(ImportNoticeKind::eventLeftOut);
    EXPECT_EQ(leftOut.count, numLeftOut);
    EXPECT_EQ(eventsNamedIn(leftOut.protocolText), largeFileNumbersWithRest(1, numLargeFileEvents));
    const ImportNoticeList& recurrence = getImportNotices(ImportNoticeKind::recurrenceIncomplete);
    EXPECT_EQ(recurrence.count, static_cast<int>(largeFileNumbersWithRest(3, numLargeFileEvents).size()));
    EXPECT_EQ(eventsNamedIn(recurrence.protocolText), largeFileNumbersWithRest(3, numLargeFileEvents));
    EXPECT_EQ(icalUsedTzids, std::set<std::string>{"Europe/Paris"});
    EXPECT_TRUE(icalUsesTzid);
    EXPECT_TRUE(presenter.shown().empty());
}

// An event whose zone has a switch rule that cannot be read stops the read: the events after it
// leave no notice, as they were never read.
TEST_F(IcalLargeFileTest, TheStopAtAnUnreadableZoneRuleLeavesNoLaterNotice)
{
    const std::string badZone =
        "BEGIN:VTIMEZONE\r\nTZID:Bad/Zone\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
        "RRULE:FREQ=MONTHLY;BYDAY=-1SU\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
        "DTSTART:19700329T020000\r\nRRULE:FREQ=MONTHLY;BYDAY=-1SU\r\nTZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\n"
        "END:VTIMEZONE\r\n";
    constexpr int stopAt = 3000;
    std::string body = badZone;
    for (int number = 0; number < numLargeFileEvents; ++number) {
        body += number == stopAt ? icalEvent("SUMMARY:Halt\r\nDTSTART;TZID=Bad/Zone:20240301T090000\r\n")
                                 : largeCalendarEvent(number, false);
    }
    EXPECT_FALSE(read(icalCalendar(body)).has_value());
    EXPECT_EQ(presenter.shown().size(), 1U) << "the unreadable rule is named";
    const ImportNoticeList& leftOut = getImportNotices(ImportNoticeKind::eventLeftOut);
    EXPECT_EQ(eventsNamedIn(leftOut.protocolText), largeFileNumbersWithRest(1, stopAt));
    EXPECT_EQ(leftOut.count, static_cast<int>(largeFileNumbersWithRest(1, stopAt).size()));
}

}  // namespace
