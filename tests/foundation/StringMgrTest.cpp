/*
 * Checks the store of program texts, whose table holds them enciphered. The source list is read
 * and converted independently, and each table entry is deciphered with the store's key and
 * compared with it. The same texts are then requested through StringMgr, which deciphers them,
 * turns written "\n" into line feeds and hands out a cached pointer. Further tests cover numbers
 * outside the store, that pointer's stability, concurrent first requests and the texts the program
 * needs.
 */
#include "foundation/textstore/StringMgr.h"

#include "foundation/Cp1252.h"
#include "foundation/textstore/TextStoreData.h"
#include "foundation/textstore/TextStoreKey.h"
#include "foundation/textstore/TextStoreLineBreaks.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The source table, read with Qt's UTF-8 decoder and converted with the code page table: the
// texts as the generated table must hold them.
std::vector<std::string> readSourceTexts()
{
    std::ifstream in(ZANDREL_TEST_DATA_DIR "/../../src/foundation/textstore/texts-de.txt", std::ios::binary);
    std::vector<std::string> texts;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        // A text's position in the list is its number; what stands before the tab is not read.
        // Entries must therefore stay in order and without gaps.
        const QString text = QString::fromUtf8(line.substr(line.find('\t') + 1));
        std::string cp1252Text;
        for (const QChar c : text) {
            // A negative result means that code page 1252 lacks the character, so such a text
            // cannot be stored.
            const int byte = cp1252::fromUnicode(c.unicode());
            EXPECT_GE(byte, 0) << "text " << texts.size();
            cp1252Text += static_cast<char>(byte);
        }
        texts.push_back(cp1252Text);
    }
    return texts;
}

const TextStoreEntry& germanEntry(int i_n)
{
    return textStoreLanguageTables[0][static_cast<std::size_t>(i_n)];
}

}  // namespace

TEST(StringMgrTest, TableDeciphersToTheSourceTexts)
{
    const std::vector<std::string> source = readSourceTexts();
    // The loop below indexes the source by text number, so a different count must stop the test
    // here.
    ASSERT_EQ(source.size(), static_cast<std::size_t>(textStoreTextCount));
    const BlowFish cipher(joinTextStoreKeyParts(buildTextStoreKeyPart1(), buildTextStoreKeyPart2()),
                          BlowFish::fixedIvLeft, BlowFish::fixedIvRight);
    for (int n = 0; n < textStoreTextCount; ++n) {
        const TextStoreEntry& entry = germanEntry(n);
        ASSERT_EQ(entry.textNumber, n);
        // The records belong to a group of texts, so the index is the distance from the group's
        // first number, not the text number itself.
        const EncipheredText& record = entry.records[n - entry.groupBase];
        EXPECT_EQ(record.byteCount % 8, 0) << "text " << n;
        std::string raw;
        // The bytes are passed as they are, with formRaw, not as hex digits.
        cipher.decryptHexToStr(std::string_view(reinterpret_cast<const char*>(record.bytes),
                                                static_cast<std::size_t>(record.byteCount)),
                               raw, record.padCount, BlowFish::modeCbc, BlowFish::formRaw);
        EXPECT_EQ(raw, source[static_cast<std::size_t>(n)]) << "text " << n;

        // The table keeps the written "\n", while getStr() returns line feeds, so the expected
        // text is converted before the second comparison.
        std::string expected = source[static_cast<std::size_t>(n)];
        convertTextStoreLineBreaks(expected);
        EXPECT_EQ(theStringMgr().getStr(n), expected) << "text " << n;
    }
    EXPECT_STREQ(theStringMgr().getStr(326), "Zandrel");
    EXPECT_STREQ(theStringMgr().getStr(838), "W. Europe Standard Time");
    EXPECT_EQ(theStringMgr().getStr(715), "Baden-Württemberg"_w1252);
}

TEST(StringMgrTest, NumbersOutsideTheStoreGiveTheEmptyText)
{
    const StringMgr& store = theStringMgr();
    ASSERT_NE(store.getStr(0), nullptr);
    EXPECT_STREQ(store.getStr(0), "");  // text 0 is not used
    // 906 is the last text, and 907 is the first number past the end.
    EXPECT_STRNE(store.getStr(906), "");
    for (const int n : {907, 1000, INT_MAX, -1, INT_MIN})
        EXPECT_STREQ(store.getStr(n), "") << n;
}

TEST(StringMgrTest, EveryRequestHandsOutTheSamePointer)
{
    // Callers may hold on to the pointer, since a later request does not move the text.
    const char* first = theStringMgr().getStr(331);
    EXPECT_EQ(theStringMgr().getStr(331), first);
    // The direct form through the language table reaches the same cached text.
    const TextStoreEntry& entry = textStoreLanguageTables[static_cast<std::size_t>(currentLanguageIdx)][331];
    EXPECT_EQ(entry.decipher(331, entry.records), first);
}

TEST(StringMgrTest, BackslashNBecomesALineFeed)
{
    struct Case {
        std::string stored;
        std::string expected;
    };
    // A backslash and "n" become a line feed unless they open the text or follow another
    // backslash. In "\n\n" the first pair stays because it is at the start, and the second follows
    // an "n" and is converted. The path case shows the price: "\neu" is broken too.
    const Case cases[] = {
        {"a\\nb", "a\nb"},
        {"a\\\\nb", "a\\\\nb"},  // two backslashes before the n: all five characters stay
        {"\\nab", "\\nab"},      // at the very start it stays
        {"ab\\n", "ab\n"},       // at the very end the n is cut off
        {"a\\n\\nb", "a\n\nb"},
        {"\\n\\n", "\\n\n"},
        {"x\\n\\n\\ny", "x\n\n\ny"},
        {"C:\\Kalender\\neu", "C:\\Kalender\neu"},
        {"", ""},
        {"\\", "\\"},
        {"a\\", "a\\"},
    };
    for (const Case& c : cases) {
        std::string text = c.stored;
        convertTextStoreLineBreaks(text);
        EXPECT_EQ(text, c.expected) << c.stored;
    }
}

TEST(StringMgrTest, FirstRequestsFromTwoThreadsAgree)
{
    // The shared store may have been filled by earlier tests, so only a new one has true first
    // requests.
    const StringMgr store;  // nothing deciphered yet
    std::vector<const char*> forward(textStoreTextCount);
    std::vector<const char*> backward(textStoreTextCount);
    {
        // The threads run towards each other so that they meet on the same texts. Each writes to
        // its own vector, and both are joined at the end of the block, before the comparison.
        std::jthread a([&] {
            for (int n = 0; n < textStoreTextCount; ++n)
                forward[static_cast<std::size_t>(n)] = store.getStr(n);
        });
        std::jthread b([&] {
            for (int n = textStoreTextCount - 1; n >= 0; --n)
                backward[static_cast<std::size_t>(n)] = store.getStr(n);
        });
    }
    // This compares pointers, not characters: both threads must have received the same cached
    // text.
    EXPECT_EQ(forward, backward);
    for (int n = 0; n < textStoreTextCount; ++n)
        EXPECT_STREQ(forward[static_cast<std::size_t>(n)], theStringMgr().getStr(n)) << "text " << n;
}

TEST(StringMgrTest, EveryTextTheProgramUsesIsThere)
{
    std::ifstream in(ZANDREL_TEST_DATA_DIR "/textstore-required.txt");
    ASSERT_TRUE(in);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream numbers(line);
        int n = 0;
        // A line may hold several numbers; reading it ends at the first word that is not one.
        while (numbers >> n) {
            ++count;
            EXPECT_STRNE(theStringMgr().getStr(n), "") << "text " << n;
        }
    }
    // Without this an empty or shortened list would pass unnoticed.
    EXPECT_GT(count, 600);
}
