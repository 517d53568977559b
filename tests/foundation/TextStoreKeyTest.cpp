/*
 * Checks how the text store's key is joined from two parts, and how a string is overwritten.
 */
#include "foundation/textstore/TextStoreKey.h"

#include "foundation/blowfish/BlowFish.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextStoreKeyTest, KeyIsTheSecondPartThenTheFirstReversed)
{
    // "XYZ" then "abc" make "XYZabc", which is reversed as a whole.
    EXPECT_EQ(joinTextStoreKeyParts("abc", "XYZ"), "cbaZYX");
    const std::string key = joinTextStoreKeyParts(buildTextStoreKeyPart1(), buildTextStoreKeyPart2());
    EXPECT_GE(key.size(), 8u);
    EXPECT_LE(key.size(), BlowFish::maxKeyLength);
}

TEST(TextStoreKeyTest, WipingKeepsTheLengthAndLeavesHexDigits)
{
    // The loop variable is a copy, so overwriting it changes no source.
    for (std::string text : {std::string(), std::string("Q"), buildTextStoreKeyPart1(), std::string(300, 'z')}) {
        const std::size_t length = text.size();
        overwriteWithRandomHex(text);
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos) << text;
    }
}
