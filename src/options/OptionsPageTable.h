#pragma once

#include <array>
#include <string_view>

// The fifteen pages of the options sheet by their start index: the template, the caption in the
// tree and the page's place in the tree (1 at the top).
struct OptionsPageRow {
    int startIndex;
    int templateId;
    std::string_view caption;
    int treePlace;
};

inline constexpr int numOptionsPages = 15;

extern const std::array<OptionsPageRow, numOptionsPages> optionsPageTable;

// The start indexes in the order of the tree.
std::array<int, numOptionsPages> optionsPagesInTreeOrder();
