/*
 * Computes the check value of a text and compares it with the one in its catalogue entry, whose
 * length sets how many digits count.
 */
#include "cloud/CloudCheckValue.h"

#include "foundation/Sha3Digest.h"
#include "foundation/textstore/StringMgr.h"

#include <cstring>

namespace {

constexpr int checkValueSuffixTextNum = 865;
constexpr std::size_t shortestCheckValue = 16;
constexpr std::size_t longestCheckValue = 64;

}  // namespace

std::string computeCloudCheckValue(std::string_view i_text, std::size_t i_length)
{
    // 64 digits are the whole SHA3-256 digest; a shorter value than 16 would match too easily.
    if (i_length < shortestCheckValue || i_length > longestCheckValue)
        return {};
    Sha3Digest digest(false);
    // Hashed piece by piece between the line breaks, so the file is not copied.
    while (!i_text.empty()) {
        // Both break characters are dropped, so "a\r\nb" and "a\nb" hash alike as "ab".
        const std::size_t lineBreak = i_text.find_first_of("\r\n");
        const std::string_view piece = i_text.substr(0, lineBreak);
        digest.update(piece.data(), piece.size());
        i_text.remove_prefix(lineBreak == std::string_view::npos ? i_text.size() : lineBreak + 1);
    }
    const char* suffix = theStringMgr().getStr(checkValueSuffixTextNum);
    digest.update(suffix, std::strlen(suffix));
    return digest.finalHexStr().substr(0, i_length);
}

bool verifyCloudFileCheckValue(std::string_view i_text, const CloudCatalogEntry& i_entry)
{
    // Without this test an empty check value would equal the empty result for length 0 and pass.
    return !i_entry.checkValue.empty() &&
           computeCloudCheckValue(i_text, i_entry.checkValue.size()) == i_entry.checkValue;
}
