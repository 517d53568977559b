#pragma once

#include <array>

// The texts of the text store that a view controller's commands show, fetched once when the
// controller is built.
class ViewTexts {
public:
    // The numbers kept, in ascending order.
    static constexpr std::array<int, 57> numbers{
        28,  31,  32,  33,  34,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  62,  63,  64,  65,
        66,  67,  85,  86,  87,  88,  89,  92,  165, 168, 169, 171, 172, 173, 174, 177, 178, 179, 180,
        181, 182, 183, 184, 185, 213, 215, 220, 221, 222, 223, 224, 225, 226, 234, 489, 575, 583, 591};

    ViewTexts();

    // Text i_number of the text store; the empty text for a number not kept.
    const char* get(int i_number) const;

private:
    std::array<const char*, numbers.size()> texts{};
};
