/*
 * Checks the German notices that take the place of over-long message texts, and the lengths at
 * which three box functions switch to them. The scripted presenter records every box instead of
 * waiting for a user, so the test makes all its calls first and then compares the records in call
 * order.
 */
#include "foundation/MessageHelpers.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string notice(int i_templateNum)
{
    return buildTooLongMessage(i_templateNum);
}

}  // namespace

TEST(MessageHelpers, NoticesNameTheLimit)
{
    EXPECT_EQ(notice(0), std::string("Die Meldung ist zu lang für die Anzeige (mehr als 1024 Zeichen)."_w1252));
    EXPECT_EQ(notice(1), "Die Meldung kann nicht angezeigt werden, da sie mehr als 1024 Zeichen hat.");
    EXPECT_EQ(notice(2), std::string("Die Meldung mit dem Dateipfad ist zu lang für die Anzeige "
                                     "(mehr als 1024 Zeichen)."_w1252));
    EXPECT_EQ(notice(3), "");
    EXPECT_EQ(notice(-1), "");
}

// A message of 1024 characters or more is replaced by its notice.
TEST(MessageHelpers, LongMessagesAreReplacedByTheNotice)
{
    ScriptedMsgBoxPresenter presenter;
    const std::string a(500, 'a');
    const std::string b(500, 'b');
    // The three parts count together: 500 + 500 + 23 = 1023 characters are shown in full, and one
    // more brings notice 2.
    showPathMsgBox(a, b, std::string(23, 'c'));
    showPathMsgBox(a, b, std::string(24, 'c'));
    showTwoPartMessage(a, std::string(523, 'b'));
    showTwoPartMessage(a, std::string(524, 'b'));
    // Here 1024 characters plus "42" still pass, 1026 in all; one more brings notice 0.
    showNumberedLineMessage(std::string(1024, 'n'), 42);
    showNumberedLineMessage(std::string(1025, 'n'), 42);
    showTextMsgBox("Text");

    const auto& shown = presenter.shown();
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0].text, a + b + std::string(23, 'c'));
    EXPECT_EQ(shown[1].text, notice(2));
    EXPECT_EQ(shown[2].text, a + std::string(523, 'b'));
    EXPECT_EQ(shown[3].text, notice(1));
    EXPECT_EQ(shown[4].text, std::string(1024, 'n') + "42");
    EXPECT_EQ(shown[5].text, notice(0));
    EXPECT_EQ(shown[6].text, "Text");
    for (const platform::MsgBoxDesc& box : shown)
        EXPECT_EQ(box.buttons.size(), 1u);
}
