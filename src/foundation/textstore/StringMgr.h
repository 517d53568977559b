#pragma once

#include "foundation/blowfish/BlowFish.h"
#include "foundation/textstore/TextStoreData.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

// The number of the program's name, the title of most message boxes.
inline constexpr int programNameTextNum = 326;
// The number of the default calendar file's name.
inline constexpr int defaultCalendarNameTextNum = 365;
// The read-only marker of the status line and of window and dialog titles.
inline constexpr int readOnlyTextNum = 833;

// The text store: the program's texts by number (0..906), kept enciphered in the program's
// data. A text is deciphered on its first request and kept for the rest of the run; every later
// request hands out the same pointer. Requests may come from several threads at once: a first
// request runs exactly once per text, later ones read without a lock.
class StringMgr {
public:
    // Builds the cipher from the store key; deciphers nothing yet.
    StringMgr();
    virtual ~StringMgr();
    StringMgr(const StringMgr&) = delete;
    StringMgr& operator=(const StringMgr&) = delete;

    // Text n as a zero-terminated Windows-1252 text, valid as long as this store lives; the
    // empty text for a number outside 0..906.
    const char* getStr(int i_n) const;

    // Text n from the records of its group (see TextStoreEntry); n must be 0..906.
    const char* decipherEntry(int i_n, const EncipheredText* i_records) const;

private:
    std::int32_t langIdx = 0;
    std::int32_t cipherMode = BlowFish::modeCbc;
    BlowFish cipher;
    mutable std::array<std::once_flag, textStoreTextCount> deciphered;
    mutable std::array<std::string, textStoreTextCount> cache;
};

// The program's one text store, built on its first use.
StringMgr& theStringMgr();

// The decipher function of every table entry: text n of the program's text store.
const char* decipherTextStoreEntry(int i_n, const EncipheredText* i_records);
