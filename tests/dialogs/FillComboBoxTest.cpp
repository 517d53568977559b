/*
 * Fills a Qt combo box from Windows-1252 byte strings and checks that old entries go and that the
 * given count limits what is added.
 */
#include "dialogs/FillComboBox.h"

#include "foundation/Cp1252.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(FillComboBox, ReplacesTheItemsWithTheFirstTexts)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("alt 1"), QStringLiteral("alt 2")});
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so a Latin-1
    // conversion would fail on the second text.
    const std::vector<std::string> texts{std::string("Köln"_w1252), std::string("Preis \x80"), "drei"};

    fillComboBoxWithStrings(texts, 2, &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Köln"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Preis €"));

    // A count beyond the list adds the whole list; none adds nothing.
    fillComboBoxWithStrings(texts, 10, &combo);
    EXPECT_EQ(combo.count(), 3);
    fillComboBoxWithStrings(texts, 0, &combo);
    EXPECT_EQ(combo.count(), 0);

    // A null combo box must be tolerated: the test passes if this call returns.
    fillComboBoxWithStrings(texts, 3, nullptr);
}
