#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

class QGridLayout;

// The page " Schnelle Navigation": what Bild auf/ab do with and without Umschalt, the date the
// next or previous start of a month is reckoned from, and the least delays of scrolling by
// keyboard. The reference date and the three boxes apply at once; the Bild auf/ab choice and the
// five delays are checked and taken on OK, all of them or none.
class OptFastNavigPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 10;
    static constexpr int templateNumber = 239;

    static constexpr int titleId = 1468;
    static constexpr int pageKeyLabelId = 1496;
    static constexpr int pageKeyId = 1094;
    static constexpr int calendarOnlyNoteId = 1;
    static constexpr int refDateLabelId = 1497;
    static constexpr int refDateId = 1095;
    static constexpr int infoId = 1402;
    static constexpr int delaysTitleId = 33262;
    static constexpr int dayDelayLabelId = 1418;
    static constexpr int dayDelayId = 1159;
    static constexpr int dayDelayUnitId = 1361;
    static constexpr int monthDelayLabelId = 1419;
    static constexpr int monthDelayId = 1020;
    static constexpr int monthDelayUnitId = 1362;
    static constexpr int yearDelayLabelId = 1420;
    static constexpr int yearDelayId = 1140;
    static constexpr int yearDelayUnitId = 1363;
    static constexpr int paneDelayLabelId = 1421;
    static constexpr int paneDelayId = 1252;
    static constexpr int paneDelayUnitId = 1407;
    static constexpr int stopDayWeekId = 1313;
    static constexpr int stopMonthId = 1416;
    static constexpr int yearChangeDelayId = 1422;
    static constexpr int yearChangeDelayUnitId = 1423;
    static constexpr int listViewNoteId = 1414;
    static constexpr int partEventWarningId = 33272;

    static constexpr int maxScrollDelay = 500;
    static constexpr int minPaneDelay = 100;
    static constexpr int maxPaneDelay = 1000;
    static constexpr int maxYearChangeDelay = 3000;
    static constexpr std::uint32_t noteColour = 0x686868;

    OptFastNavigPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool checkBeforeApplying() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    // The five delay fields in the order of NavDelays.
    static constexpr std::size_t numDelays = 5;
    using NavDelays = std::array<int, numDelays>;

    void buildDelayRows(QWidget* i_parent, QGridLayout& io_grid, int& io_row);
    void onBorderBoxClicked();
    void enableYearChangeDelay();
    void showDelays();
    void selectRefDate();
    void storeDelays(NavDelays i_delays);

    // 0: the next start of a month, 1: the next screen (monthScrollNeedsShiftKey).
    int monthScrollChoice;
    bool delaysShown = false;
};
