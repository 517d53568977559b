/*
 * Keeps the texts parallel to the ascending numbers, so the position a binary search finds also
 * indexes the text.
 */
#include "views/ViewTexts.h"

#include "foundation/textstore/StringMgr.h"

#include <algorithm>
#include <cstddef>

static_assert(std::is_sorted(ViewTexts::numbers.begin(), ViewTexts::numbers.end()));

ViewTexts::ViewTexts()
{
    for (std::size_t i = 0; i < numbers.size(); ++i)
        texts[i] = theStringMgr().getStr(numbers[i]);
}

const char* ViewTexts::get(int i_number) const
{
    const auto found = std::lower_bound(numbers.begin(), numbers.end(), i_number);
    // For a missing number lower_bound stops at the next larger one: 29 finds 31.
    if (found == numbers.end() || *found != i_number)
        return "";
    return texts[static_cast<std::size_t>(found - numbers.begin())];
}
