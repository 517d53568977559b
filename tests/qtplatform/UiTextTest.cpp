#include "qtplatform/UiText.h"

#include "foundation/StandIns.h"
#include "foundation/Utf8Conv.h"

#include <gtest/gtest.h>

#include <string>

// A text reads the same on the screen, in the UTF-8 of the exports and in every cut: a stand-in
// only in the form the program writes it, upper-case digits of one character Windows-1252 lacks;
// every other mark stays the character it is, with its digits. Each text crosses into Unicode and
// back unchanged, and a cut shows the beginning of what the whole text shows.
TEST(UiText, AStandInReadsTheSameOnTheScreenInTheExportsAndInEveryCut)
{
    struct Case {
        const char* name;
        std::string text;
        std::string shown;  // UTF-8
    };
    const Case cases[] = {
        {"a letter Windows-1252 lacks", "z\x81" "C582\x81" "oty", "z\u0142oty"},
        {"lower-case digits", "z\x81" "c582\x81" "oty", "z\u0081c582\u0081oty"},
        {"a letter Windows-1252 has", "\x81" "41\x81", "\u008141\u0081"},
        {"an umlaut Windows-1252 has", "\x81" "C3A4\x81", "\u0081C3A4\u0081"},
        {"before a real stand-in", "\x81" "41\x81" "C582\x81", "\u008141\u0142"},
        {"lower-case before a real stand-in", "\x81" "c5\x81" "C582\x81", "\u0081c5\u0142"},
        {"a path's byte that is no UTF-8", "\x81" "FF\x81", "\u0081FF\u0081"},
        {"the mark's own character", "\x81" "C281\x81", "\u0081C281\u0081"},
        {"two letters in one", "\x81" "C582C582\x81", "\u0081C582C582\u0081"},
        {"a lone mark", "a\x81\x81" "D094\x81", "a\u0081\u0414"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString screen = ui::toQString(c.text);
        EXPECT_EQ(screen.toStdString(), c.shown);
        EXPECT_EQ(cp1252ToUtf8Plain(c.text), c.shown);
        EXPECT_EQ(ui::fromQString(screen), c.text);
        EXPECT_EQ(utf8ToCp1252Plain(c.shown), c.text);
        for (std::size_t length = 0; length <= c.text.size(); ++length) {
            const std::string_view cut = headOfWholeChars(c.text, length);
            EXPECT_TRUE(screen.startsWith(ui::toQString(cut))) << length;
            EXPECT_TRUE(c.shown.starts_with(cp1252ToUtf8Plain(cut))) << length;
        }
    }
}
