#pragma once

#include <array>
#include <cstdint>

// What the calendar layout measured for every day row of the shown year, indexed by day of the
// year (0..367). The layout writes them, the span table and the day-row drawing read them.
// Counts are kept as floats, as the width shares are computed with them.
struct DayTables {
    static constexpr int size = 368;
    using Floats = std::array<float, size>;
    using Ints = std::array<int, size>;

    // Natural width of all texts of the day.
    Floats dayItemsWidth{};
    // Width the bars of earlier multi-day events take on the day, and their number.
    Floats dayBarsWidth{};
    Ints dayBarsCount{};
    // Width left for the day's own items.
    Floats dayFreeWidth{};
    // Texts of the day plus the bars passing through it.
    Floats dayOccupantsCount{};
    // Texts of the day plus one per multi-day event that starts on it.
    Floats dayItemsCount{};
    Floats daySpanTextsWidth{};
    Floats dayTextsCount{};
    // Blanks between two items of the day.
    Ints dayGapSpaces{};
    Floats dayWidthPerItem{};
    Floats dayNarrowItemsWidth{};
    Floats dayWideItemsWidth{};
    Floats dayWideItemsCount{};
    // Width given to each bar passing through the day.
    Floats dayBarWidth{};
    // The day lies under a multi-day event of the display array.
    std::array<std::uint8_t, size> dayCoveredBySpan{};
};
