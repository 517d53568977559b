#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

// The page " Nur Listenansicht ": the red-marked interval around the current date, distances to
// today, repetition data of series, the all-day note and four-digit years. Everything applies at
// once.
class OptListViewPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 8;
    static constexpr int templateNumber = 228;

    static constexpr int titleId = 33173;
    static constexpr int beforeLabelId = 1367;
    static constexpr int beforeId = 1002;
    static constexpr int beforeUnitId = 1365;
    static constexpr int afterLabelId = 1368;
    static constexpr int afterId = 1003;
    static constexpr int afterUnitId = 1366;
    static constexpr int fourDigitYearsId = 48;
    static constexpr int distToTodayId = 1101;
    static constexpr int seriesDataId = 1103;
    static constexpr int allDayNoteId = 1316;

    OptListViewPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    std::array<int, 4> copies{};
};
