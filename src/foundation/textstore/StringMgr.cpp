/*
 * Hands out the program's texts by number and deciphers a text when it is first asked for. getStr
 * checks the number and looks up the records, decipherEntry turns them into the cached text, and
 * decipherTextStoreEntry reaches the same path through the one shared store. The flag and the
 * string of a slot belong together: the string is written inside the flag's call_once and not
 * changed afterwards.
 */
#include "foundation/textstore/StringMgr.h"

#include "foundation/textstore/TextStoreKey.h"
#include "foundation/textstore/TextStoreLineBreaks.h"

#include <string_view>
#include <utility>

namespace {

// The cipher of the store; the key and its parts are wiped as soon as the cipher holds it.
BlowFish makeStoreCipher()
{
    std::string part1 = buildTextStoreKeyPart1();
    std::string part2 = buildTextStoreKeyPart2();
    std::string key = joinTextStoreKeyParts(part1, part2);
    overwriteWithRandomHex(part1);
    overwriteWithRandomHex(part2);
    BlowFish cipher(key, BlowFish::fixedIvLeft, BlowFish::fixedIvRight);
    overwriteWithRandomHex(key);
    return cipher;
}

}  // namespace

StringMgr::StringMgr() : cipher(makeStoreCipher()) {}

StringMgr::~StringMgr() = default;

const char* StringMgr::getStr(int i_n) const
{
    if (i_n < 0 || i_n >= textStoreTextCount)
        return "";
    const TextStoreLanguageTable& table = textStoreLanguageTables[static_cast<std::size_t>(langIdx)];
    return decipherEntry(i_n, table[static_cast<std::size_t>(i_n)].records);
}

const char* StringMgr::decipherEntry(int i_n, const EncipheredText* i_records) const
{
    const auto slot = static_cast<std::size_t>(i_n);
    // A second thread that wants the same text waits here until the slot is filled. If deciphering
    // throws, the flag stays unset and the next request tries again.
    std::call_once(deciphered[slot], [&] {
        const TextStoreEntry& entry = textStoreLanguageTables[static_cast<std::size_t>(langIdx)][slot];
        // Records are counted from the start of their group: with a groupBase of 300, text 326
        // would be record 26.
        const EncipheredText& record = i_records[i_n - entry.groupBase];
        const std::string_view bytes(reinterpret_cast<const char*>(record.bytes),
                                     static_cast<std::size_t>(record.byteCount));
        std::string text;
        cipher.decryptHexToStr(bytes, text, record.padCount, cipherMode, BlowFish::formRaw);
        convertTextStoreLineBreaks(text);
        cache[slot] = std::move(text);
    });
    return cache[slot].c_str();
}

StringMgr& theStringMgr()
{
    static StringMgr store;
    return store;
}

const char* decipherTextStoreEntry(int i_n, const EncipheredText* i_records)
{
    return theStringMgr().decipherEntry(i_n, i_records);
}
