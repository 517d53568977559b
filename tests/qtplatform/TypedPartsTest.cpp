#include "qtplatform/TypedParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TypedParts::Limit> dateLimits{{2, 31}, {2, 12}, {4, 9999}};
const std::vector<TypedParts::Limit> timeLimits{{2, 23}, {2, 59}};

struct TypingCase {
    const char* name;
    const std::vector<TypedParts::Limit>& limits;
    int firstPart;
    const char* typed;
    std::vector<std::string> parts;
    int currentPart;
    // The typed characters that were refused, in their order.
    std::string refused;
    // The part a refused digit made too large; -1 when none did (what was refused ran past the end).
    int tooLargePart = -1;
};

// One key typed; "\t" is the Tab key.
TypedParts::Outcome typeKey(TypedParts& io_typing, char i_key)
{
    if (i_key != '\t')
        return io_typing.type(i_key);
    return io_typing.typeTab() ? TypedParts::Outcome::taken : TypedParts::Outcome::ignored;
}

}  // namespace

// Digits fill the part where the typing began and move on when the part is full or a separator
// follows; what runs past the last part or does not fit is read again from the first part.
TEST(TypedParts, DigitsFillThePartsFromThePartClicked)
{
    const TypingCase cases[] = {
        {"whole date", dateLimits, 0, "24.12.2027", {"24", "12", "2027"}, 2, ""},
        {"one-digit day and month", dateLimits, 0, "5.1.2027", {"5", "1", "2027"}, 2, ""},
        {"two-digit year", dateLimits, 0, "24.12.27", {"24", "12", "27"}, 2, ""},
        {"other separators", dateLimits, 0, "24-12/2027", {"24", "12", "2027"}, 2, ""},
        {"blanks", dateLimits, 0, "24 12 2027", {"24", "12", "2027"}, 2, ""},
        {"the day alone", dateLimits, 0, "28", {"28", "", ""}, 1, ""},
        {"a day no digit can follow", dateLimits, 0, "4", {"4", "", ""}, 1, ""},
        {"a day that may go on", dateLimits, 0, "3", {"3", "", ""}, 0, ""},
        {"the month alone", dateLimits, 1, "03", {"", "03", ""}, 2, ""},
        {"the year alone", dateLimits, 2, "2030", {"", "", "2030"}, 2, ""},
        {"whole date after a click on the year", dateLimits, 2, "24.12.2027", {"24", "12", "2027"}, 2, ""},
        {"whole date after a click on the month", dateLimits, 1, "24.12.2027", {"24", "12", "2027"}, 2, ""},
        {"a day of 15 typed into the month", dateLimits, 1, "15.01.2027", {"15", "01", "2027"}, 2, ""},
        {"a day too large", dateLimits, 0, "35", {"3", "", ""}, 0, "5", 0},
        {"a month of 13", dateLimits, 0, "5.13", {"5", "1", ""}, 1, "3", 1},
        {"nothing past the year", dateLimits, 0, "24.12.2027.1", {"24", "12", "2027"}, 2, ".1"},
        {"a separator before any digit", dateLimits, 0, ".28", {"28", "", ""}, 1, ""},
        {"time after a click on the hour", timeLimits, 0, "14:30", {"14", "30"}, 1, ""},
        {"time after a click on the minutes", timeLimits, 1, "14:30", {"14", "30"}, 1, ""},
        {"time with a dot", timeLimits, 1, "14.30", {"14", "30"}, 1, ""},
        {"time as digits only", timeLimits, 1, "1430", {"14", "30"}, 1, ""},
        {"one digit each", timeLimits, 1, "9:5", {"9", "5"}, 1, ""},
        {"a minute that may go on", timeLimits, 1, "5", {"", "5"}, 1, ""},
        {"the minutes alone", timeLimits, 1, "45", {"", "45"}, 1, ""},
        {"an hour too large", timeLimits, 0, "25", {"2", ""}, 0, "5", 0},
        {"a minute of 60", timeLimits, 0, "14:60", {"14", "6"}, 1, "0", 1},
        // Read again from the first part, 25 is an hour.
        {"an hour of 25 after a click on the minutes", timeLimits, 1, "25:00", {"", "25"}, 1, ":00", 0},
        // A Tab right after a part that moved on by itself stays in the part it moved to.
        {"part by part with Tab", dateLimits, 0, "23\t12\t2026", {"23", "12", "2026"}, 2, ""},
        {"one digit each with Tab", dateLimits, 0, "1\t2\t2027", {"1", "2", "2027"}, 2, ""},
        {"a day that may go on, Tab", dateLimits, 0, "3\t1\t2027", {"3", "1", "2027"}, 2, ""},
        {"a second Tab passes the month", dateLimits, 0, "23\t\t2026", {"23", "", "2026"}, 2, ""},
        {"a separator after the Tab", dateLimits, 0, "23\t.12", {"23", "12", ""}, 2, ""},
        {"month clicked, Tab", dateLimits, 1, "12\t2026", {"", "12", "2026"}, 2, ""},
        {"Tab out of the year", dateLimits, 0, "23\t12\t2026\t", {"23", "12", "2026"}, 2, "\t"},
        {"Tab out of a two-digit year", dateLimits, 0, "23\t12\t26\t", {"23", "12", "26"}, 2, "\t"},
        // A Tab in the year after a click on it leaves: no day of 1.
        {"Tab out of the year clicked", dateLimits, 2, "1\t", {"", "", "1"}, 2, "\t"},
        {"time with Tab", timeLimits, 0, "14\t30", {"14", "30"}, 1, ""},
        {"Tab out of the minutes", timeLimits, 0, "14\t30\t", {"14", "30"}, 1, "\t"},
        {"Tab out of the minutes clicked", timeLimits, 1, "9\t", {"", "9"}, 1, "\t"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TypedParts typing(c.limits, c.firstPart);
        std::string refused;
        int tooLargePart = -1;
        for (const char* typed = c.typed; *typed != '\0'; ++typed) {
            const TypedParts::Outcome outcome = typeKey(typing, *typed);
            if (outcome != TypedParts::Outcome::taken)
                refused += *typed;
            if (outcome == TypedParts::Outcome::tooLarge)
                tooLargePart = typing.refusedPart();
        }
        EXPECT_EQ(typing.parts(), c.parts);
        EXPECT_EQ(typing.currentPart(), c.currentPart);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(tooLargePart, c.tooLargePart);
    }
}

TEST(TypedParts, BackspaceTakesTheLastCharacterBack)
{
    TypedParts typing(dateLimits, 0);
    EXPECT_FALSE(typing.eraseLast());
    for (const char c : std::string("24.12"))
        typing.type(c);
    ASSERT_TRUE(typing.eraseLast());
    EXPECT_EQ(typing.parts(), (std::vector<std::string>{"24", "1", ""}));
    EXPECT_EQ(typing.currentPart(), 1);
    ASSERT_TRUE(typing.eraseLast());
    ASSERT_TRUE(typing.eraseLast());
    EXPECT_EQ(typing.parts(), (std::vector<std::string>{"24", "", ""}));
    EXPECT_EQ(typing.currentPart(), 1);
    EXPECT_EQ(typing.type('x'), TypedParts::Outcome::ignored);
    // A Tab is taken back like a character: the next Tab again means the month's own move on.
    typing.type('1');
    typing.type('2');
    ASSERT_TRUE(typing.typeTab());
    ASSERT_TRUE(typing.eraseLast());
    EXPECT_TRUE(typing.typeTab());
    EXPECT_EQ(typing.parts(), (std::vector<std::string>{"24", "12", ""}));
    EXPECT_EQ(typing.currentPart(), 2);
}

// Only typing that fills every part from the first is whole: a minute typed after a click on
// the minutes may still turn out to be the hour of a whole time, and a minute of 6 may still
// become one of 60.
TEST(TypedParts, OnlyTypingFromTheFirstPartOnIsWhole)
{
    struct WholeCase {
        int firstPart;
        const char* typed;
        bool whole;
    };
    const WholeCase cases[] = {
        {1, "9", false},     {1, "45", false},    {1, "9:05", true},
        {0, "14:30", true},  {0, "14:6", false},  {0, "14:3", false},
        {0, "14\t30", true}, {0, "14\t3", false},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TypedParts typing(timeLimits, c.firstPart);
        for (const char* typed = c.typed; *typed != '\0'; ++typed)
            typeKey(typing, *typed);
        EXPECT_EQ(typing.isWhole(), c.whole);
    }
}
