#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

// The page " Feiertage & Wochenende": the state whose legal holidays are highlighted, the look of
// holidays and what counts as weekend. Everything applies at once; a new state rebuilds the open
// calendar's holidays.
class OptHolidaysWeekendPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 4;
    static constexpr int templateNumber = 1412;

    static constexpr int holidaysTitleId = 33287;
    static constexpr int regionLabelId = 1356;
    static constexpr int regionId = 1094;
    static constexpr int infoId = 33276;
    static constexpr int legalLabelId = 1355;
    static constexpr int otherLabelId = 1358;
    static constexpr int boldId = 1204;
    static constexpr int invertId = 1205;
    static constexpr int invertNonLegalId = 33289;
    static constexpr int weekendTitleId = 33288;
    static constexpr int saSuWeekendId = 1416;
    static constexpr int bothTitleId = 33291;
    static constexpr int brightenId = 1510;

    static constexpr std::uint32_t legalLabelColour = 0x008000;
    static constexpr std::uint32_t otherLabelColour = 0x00C020;

    OptHolidaysWeekendPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;
    bool listsOnEditColour() const override { return true; }

private:
    void onRegionChosen();
    void onBoxClicked(std::size_t i_box);

    std::array<int, 5> copies{};
};
