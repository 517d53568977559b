/*
 * Builds the table that leads from a text number to the records of its group and to the function
 * that deciphers them.
 */
#include "foundation/textstore/StringMgr.h"
#include "foundation/textstore/TextStoreData.h"

int currentLanguageIdx = 0;

namespace {

constexpr std::array<const EncipheredText*, 7> groupRecords{
    textStoreGroup0, textStoreGroup1, textStoreGroup2, textStoreGroup3,
    textStoreGroup4, textStoreGroup5, textStoreGroup6,
};

constexpr TextStoreLanguageTable buildGermanTable()
{
    TextStoreLanguageTable table{};
    for (std::size_t group = 0; group < groupRecords.size(); ++group) {
        // A group runs from its own bound up to, but not including, the next one, so seven groups
        // need eight bounds. The lower bound is stored as the base that decipherEntry subtracts.
        for (int n = textStoreGroupBounds[group]; n < textStoreGroupBounds[group + 1]; ++n)
            table[static_cast<std::size_t>(n)] = {n, textStoreGroupBounds[group], groupRecords[group],
                                                  &decipherTextStoreEntry};
    }
    return table;
}

}  // namespace

// constinit forces the table to be built at compile time, so it is ready even for a text requested
// while other static objects are still being constructed.
constinit const std::array<TextStoreLanguageTable, 1> textStoreLanguageTables{buildGermanTable()};
