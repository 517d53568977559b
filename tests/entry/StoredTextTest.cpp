#include "entry/StoredText.h"
#include "foundation/StandIns.h"
#include "foundation/TextEscape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(StoredTextTest, QuotesCountTwiceAndLineBreaksAsTheirMark)
{
    EXPECT_EQ(toStoredText("Sag \"Hallo\"\r\nund\ntschüss"), "Sag \\\"Hallo\\\"_~und_~tschüss");
    EXPECT_EQ(getStoredTextLength("a\"b"), 4U);
    EXPECT_EQ(cutToStoredLength("abcdef", 10), "abcdef");
    EXPECT_EQ(cutToStoredLength("abc\"def", 4), "abc");
}

// Whatever the text and the limit, the cut is a start of the typed text whose stored form fits,
// is a start of the whole stored form and ends after a whole escape and a whole stand-in.
TEST(StoredTextTest, NoCutLeavesHalfAnEscape)
{
    std::mt19937 random(20250615);
    const std::string pieces[] = {"a", "b", " ", "\"", "\\", "\r\n", "\n", "_~", "_", "~", "\\\"", "\x81" "C582\x81"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string typed;
        const std::size_t count = 1 + random() % 60;
        for (std::size_t i = 0; i < count; ++i)
            typed += pieces[pick(random)];
        const std::string whole = toStoredText(typed);
        const std::size_t limit = random() % (whole.size() + 1);
        const std::string cut = cutToStoredLength(typed, limit);
        SCOPED_TRACE(typed + " / " + std::to_string(limit));
        ASSERT_EQ(typed.rfind(cut, 0), 0U);
        const std::string stored = toStoredText(cut);
        ASSERT_LE(stored.size(), limit);
        ASSERT_EQ(whole.rfind(stored, 0), 0U);
        if (stored.size() < whole.size()) {
            ASSERT_FALSE(stored.ends_with('\\'));
            ASSERT_FALSE(stored.ends_with('_') && whole[stored.size()] == '~');
            ASSERT_FALSE(cut.ends_with('\r'));
            ASSERT_TRUE(isCharBoundary(typed, cut.size()));
        }
    }
}

}  // namespace
