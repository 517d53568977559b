/*
 * Checks how an event is read from a linked list of text fields, and which message is thrown for a
 * bad one. Each test starts from one valid record, changes or cuts fields, links them into nodes
 * and passes the head to the event. The three read methods each take the head and go further than
 * the last: basic fields, then subject and note, then the series. Expected messages are partly
 * built from the text store, so they follow its wording.
 */
#include "event/EventFieldChecks.h"

#include "EventTestSupport.h"
#include "common/FakeClock.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The fields of a record in reading order, linked into a list.
class FieldList {
public:
    // The vector gets its final size before linking, so the node addresses stay fixed. A copy of
    // this object would still link into the nodes of the original, so pass it by reference and
    // keep it alive while its nodes are read.
    explicit FieldList(const std::vector<std::string>& i_fields) : nodes(i_fields.size())
    {
        for (std::size_t i = 0; i < i_fields.size(); ++i) {
            nodes[i].text = i_fields[i];
            // The last node gets a null link, which is how the reader recognises the end of the
            // record.
            nodes[i].next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
        }
    }

    const EventFieldNode* first() const { return nodes.empty() ? nullptr : &nodes.front(); }
    // An index past the end gives null, the same value the reader leaves after the last node.
    const EventFieldNode* at(std::size_t i_index) const { return i_index < nodes.size() ? &nodes[i_index] : nullptr; }

private:
    std::vector<EventFieldNode> nodes;
};

// Start 15.3.2024 09:30, end 15.3.2024 10:00, appointment, timed, reminder 30 minutes, style 2,
// not hidden; then subject, note and a weekly series of three.
enum FieldIdx {
    // The order must match validFields, because these values index that vector and also serve as
    // lengths when a record is cut short.
    START_DAY, START_MONTH, START_YEAR, START_HOUR, START_MIN, END_DAY, END_MONTH, END_YEAR, END_HOUR, END_MIN,
    MAIN_TYPE_IDX, HAS_TIME, DO_SHOW_ALARM, PRESPAN, PRESPAN_UNIT_IDX, STYLE, IS_HIDDEN, SUBJECT, NOTE, INTERVAL,
    IVAL_UNIT, TIMES, REP_TYPE_IDX, NUM_FIELDS,
};

std::vector<std::string> validFields()
{
    return {"15", "3", "2024", "9", "30", "15", "3", "2024", "10", "0", "0", "1", "1", "30", "0", "2", "0",
            "Zahnarzt", "Karte mitnehmen", "1", "2", "3", "1"};
}

std::string textNum(int i_n)
{
    return theStringMgr().getStr(i_n);
}

// Frames the offending value and the field's name with three pieces from the text store.
std::string rangeMsg(const std::string& i_value, int i_fieldTextNum)
{
    return textNum(207) + i_value + textNum(208) + textNum(i_fieldTextNum) + textNum(209);
}

// The message thrown while reading the fields, or nothing when they are read.
std::optional<std::string> readError(const std::vector<std::string>& i_fields, Event& o_event)
{
    const FieldList list(i_fields);
    try {
        // Other exception types are not caught here and would fail the test. Fields read before
        // the throw stay in o_event, which a later test relies on.
        o_event.checkReadFields(list.first());
    } catch (const UsrError& error) {
        // Checked on each failure, so every faulty row in the table also pins the code and the
        // abort mark.
        EXPECT_EQ(error.getCode(), 0);
        EXPECT_EQ(error.getAbortMark(), 1);
        return error.getMessage();
    }
    return std::nullopt;
}

}  // namespace

class EventFieldChecksTest : public ::testing::Test {
protected:
    FakeClock clock{2026, 6, 10};
    platform::ScopedClock useClock{clock};
    EventGlobalsGuard globals;
};

TEST_F(EventFieldChecksTest, FaultyFieldsThrowTheirMessages)
{
    struct Case {
        // Pairs of field index and new text, applied on top of a valid record; an empty list
        // leaves it valid.
        std::vector<std::pair<int, std::string>> changes;
        std::optional<std::string> message;
    };
    const std::string notZeroOne = std::string("Wert für \"mainType\" ist weder \"0\" noch \"1\"!"_w1252);
    // Rows sit on both sides of a limit where possible: 1600 fails and 1601 passes, 525601 fails
    // and 525600 passes. Day limits depend on month and year, so 29.2. is valid in 2024 but not in
    // 2025. Range messages show the parsed number, 013 as 13, yet 99999999999 appears in full. The
    // two-valued fields compare text, so 01 is refused. In the series fields a letter gets the
    // same message as a value out of range.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{START_DAY, "31"}, {START_MONTH, "4"}}, textNum(199)},
        {{{START_DAY, "29"}, {START_MONTH, "2"}, {END_DAY, "29"}, {END_MONTH, "2"}}, std::nullopt},
        {{{START_DAY, "29"}, {START_MONTH, "2"}, {START_YEAR, "2025"}}, textNum(199)},
        {{{END_DAY, "31"}, {END_MONTH, "6"}}, textNum(199)},
        {{{START_YEAR, "1600"}}, rangeMsg("1600", 201)},
        {{{START_YEAR, "1601"}, {END_YEAR, "1601"}}, std::nullopt},
        {{{START_DAY, "0"}}, rangeMsg("0", 198)},
        {{{START_MONTH, "013"}}, rangeMsg("13", 200)},
        {{{START_HOUR, "24"}}, rangeMsg("24", 202)},
        {{{END_MIN, "60"}}, rangeMsg("60", 203)},
        {{{PRESPAN, "525601"}}, rangeMsg("525601", 204)},
        {{{PRESPAN, "525600"}}, std::nullopt},
        {{{PRESPAN_UNIT_IDX, "5"}}, rangeMsg("5", 205)},
        {{{STYLE, "4"}}, rangeMsg("4", 206)},
        {{{PRESPAN, "99999999999"}}, rangeMsg("99999999999", 204)},
        {{{START_DAY, "1a"}}, "Zeichen im Feld \"" + textNum(198) + "\" ist keine Ziffer!"},
        {{{START_HOUR, "-1"}}, "Zeichen im Feld \"" + textNum(202) + "\" ist keine Ziffer!"},
        {{{START_MIN, ""}}, "Zeichen im Feld \"" + textNum(203) + "\" ist keine Ziffer!"},
        {{{MAIN_TYPE_IDX, "01"}}, notZeroOne},
        {{{MAIN_TYPE_IDX, "2"}}, notZeroOne},
        {{{IS_HIDDEN, "1"}, {HAS_TIME, "0"}, {DO_SHOW_ALARM, "0"}}, std::nullopt},
        {{{IS_HIDDEN, "ja"}}, std::string("Wert für \"isHidden\" ist weder \"0\" noch \"1\"!"_w1252)},
        {{{END_DAY, "14"}},
         std::string("Ungültiger Wert für End-Datum bei Event mit Start-Datum: 15.03.2024 und Enddatum: "
                     "14.03.2024\nEnddatum liegt vor Startdatum!"_w1252)},
        {{{INTERVAL, "0"}}, std::string("Ungültiger \"interval\" Wert <= 0 in Serien-Termin"_w1252)},
        {{{INTERVAL, "x"}}, std::string("Ungültiger \"interval\" Wert <= 0 in Serien-Termin"_w1252)},
        {{{IVAL_UNIT, "6"}}, std::string("Ungültiger \"ivalUnit\" Wert in Serien-Termin"_w1252)},
        {{{TIMES, "-1"}}, std::string("Ungültiger \"times\" Wert in Serien-Termin"_w1252)},
        {{{REP_TYPE_IDX, "3"}}, std::string("Ungültiger \"repType\" Wert in Serien-Termin"_w1252)},
        {{{TIMES, "0"}},
         std::string("Ungültiger \"times\" Wert 0 bei Serien-Termin mit begrenzter Anzahl Terminen\n"
                     "Wert muss grösser oder gleich 1 sein"_w1252)},
        {{{TIMES, "0"}, {REP_TYPE_IDX, "0"}}, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> fields = validFields();
        for (const auto& [index, value] : cases[i].changes)
            fields[static_cast<std::size_t>(index)] = value;
        // A new event for each row keeps values of an earlier record from leaking in.
        Event ev;
        EXPECT_EQ(readError(fields, ev), cases[i].message) << "case " << i;
    }
}

TEST_F(EventFieldChecksTest, ReadRecord)
{
    std::vector<std::string> fields = validFields();
    const FieldList list(fields);
    Event ev;
    // Null means that the list was used up to its last node.
    EXPECT_EQ(ev.checkReadFields(list.first()), nullptr);
    EXPECT_EQ(ev.startDate, CDate(15, 3, 2024));
    // 9 * 60 + 30 = 570 minutes since midnight.
    EXPECT_EQ(ev.startTime.getMinutes(), 570);
    EXPECT_EQ(ev.endDate, CDate(15, 3, 2024));
    EXPECT_EQ(ev.endTime.getMinutes(), 600);
    EXPECT_TRUE(ev.hasEnd);
    EXPECT_EQ(ev.mainType, APP_MTYPE);
    EXPECT_TRUE(ev.hasTime);
    EXPECT_FALSE(ev.isAllDay);
    EXPECT_TRUE(ev.doShowAlarm);
    EXPECT_EQ(ev.alarmPrespan, 30);
    EXPECT_EQ(ev.prespanUnit, PRESPAN_UNIT_MIN);
    EXPECT_EQ(ev.style, 2);
    EXPECT_FALSE(ev.isHidden);
    EXPECT_EQ(ev.text, "Zahnarzt");
    EXPECT_EQ(ev.note, "Karte mitnehmen");
    EXPECT_EQ(ev.interval, 1);
    EXPECT_EQ(ev.ivalUnit, DATE_UNIT_WEEK);
    EXPECT_EQ(ev.evType, SERIAL_ETYPE);
    EXPECT_EQ(ev.serAppType, SER_APP_DEF);
    EXPECT_EQ(ev.times, 3);
    EXPECT_EQ(ev.repType, WITH_END_NUM_TIMES);
    // Three weekly events from 15.3. fall on 15.3., 22.3. and 29.3., so the last start is computed
    // while reading.
    EXPECT_EQ(ev.lastSubEventStart, CDate(29, 3, 2024));

    // A birthday, and an untimed record over several days, are all-day; equal start and end mean
    // no end of its own. Without series fields the record reads up to its note.
    fields = validFields();
    fields[MAIN_TYPE_IDX] = "1";
    // The end becomes 09:30 on the same day, equal to the start, which clears hasEnd.
    fields[END_HOUR] = "9";
    fields[END_MIN] = "30";
    // Keeps the nodes up to and including the note, so no series fields follow.
    fields.resize(NOTE + 1);
    const FieldList birthdayList(fields);
    Event birthday;
    EXPECT_EQ(birthday.checkReadFields(birthdayList.first()), nullptr);
    EXPECT_EQ(birthday.mainType, BIRTH_MTYPE);
    EXPECT_TRUE(birthday.isAllDay);
    EXPECT_FALSE(birthday.hasEnd);

    fields = validFields();
    fields[END_DAY] = "17";
    fields[HAS_TIME] = "0";
    const FieldList multiDayList(fields);
    Event multiDay;
    // Reads just the basic fields, which is enough to decide whether the event is all-day.
    multiDay.checkReadBasicFields(multiDayList.first());
    EXPECT_TRUE(multiDay.isAllDay);

    // The text fields: an empty subject gets the text store's; an empty note stays empty, and the
    // node after the note is returned.
    fields = validFields();
    fields[SUBJECT] = "";
    fields[NOTE] = "";
    const FieldList textList(fields);
    Event texts;
    // Preset to show that an empty note field leaves the existing note alone instead of clearing
    // it.
    texts.note = "alt";
    // The call gets the head of the list and returns the node at INTERVAL, so it works through the
    // basic fields as well as the two texts.
    EXPECT_EQ(texts.checkReadTextField(textList.first()), textList.at(INTERVAL));
    EXPECT_EQ(texts.text, textNum(237));
    EXPECT_EQ(texts.note, "alt");
}

TEST_F(EventFieldChecksTest, ListsThatEndEarly)
{
    std::vector<std::string> fields = validFields();
    // Cut just before the subject: seventeen basic fields are read, then the missing node is
    // reported under the subject's name.
    fields.resize(SUBJECT);
    Event ev;
    EXPECT_EQ(readError(fields, ev), std::string("Fehler im Feld \"Terminbezeichnung\""));
    // What was read keeps its value.
    EXPECT_EQ(ev.startDate, CDate(15, 3, 2024));
    EXPECT_EQ(ev.style, 2);

    // A list that ends among the basic fields is a data error as well, not a crash.
    fields.resize(START_MIN);
    EXPECT_EQ(readError(fields, ev), "Fehler im Feld \"" + textNum(203) + "\"");
    const std::vector<std::string> all = validFields();
    // Some fields are named by the text store and others, like this one, by a fixed word.
    EXPECT_EQ(readError({all.begin(), all.begin() + DO_SHOW_ALARM}, ev), "Fehler im Feld \"doShowAlarm\"");

    // The single checks move the node on.
    const FieldList list({"7", "1"});
    const EventFieldNode* node = list.first();
    int value = 0;
    // Arguments after the value are the lowest and highest number allowed and the text number of
    // the field's name. The node is passed by reference and moves to its successor, so calls can
    // follow one another.
    checkDigitField(node, value, 1, 9, 198);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(node, list.at(1));
    bool flag = false;
    checkZeroOneField(node, flag, "isHidden");
    EXPECT_TRUE(flag);
    // Reading the last field leaves null, which the next check would meet as a missing field.
    EXPECT_EQ(node, nullptr);
    EXPECT_TRUE(isNotZeroField("1"));
    EXPECT_FALSE(isNotZeroField("0"));
}
