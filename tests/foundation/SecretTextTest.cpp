/*
 * Checks that a secret text is cleared in place and that moving it passes on the same buffer, so
 * no second copy of the bytes is left.
 */
#include "foundation/SecretText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(SecretTextTest, WipingOverwritesEveryByte)
{
    SecretText secret("geheim");
    // The raw pointer lets the test look at the buffer after wipe() has emptied the view.
    const char* bytes = secret.view().data();
    ASSERT_EQ(std::string(bytes, 6), "geheim");
    secret.wipe();
    EXPECT_TRUE(secret.view().empty());
    // The buffer is still the text's own: it was cleared, not given back.
    EXPECT_EQ(std::string(bytes, 6), std::string(6, '\0'));
}

TEST(SecretTextTest, AMoveHandsTheBytesOverAndLeavesNothingBehind)
{
    SecretText first("geheim");
    const char* bytes = first.view().data();
    SecretText second(std::move(first));
    EXPECT_TRUE(first.view().empty());
    EXPECT_EQ(second.view(), "geheim");
    EXPECT_EQ(second.view().data(), bytes) << "no copy was made";

    SecretText third("alt");
    // Assignment also takes over the buffer, replacing "alt".
    third = std::move(second);
    EXPECT_EQ(third.view(), "geheim");
    EXPECT_EQ(third.view().data(), bytes);
    EXPECT_TRUE(second.view().empty());
}

}  // namespace
