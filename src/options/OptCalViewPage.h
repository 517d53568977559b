#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

class QGridLayout;

// The page " Nur Kalenderansicht ": the gap between neighbouring events, saving room when space
// is short, the order of events within a day, 29 February and the place of the sunrise and sunset
// times. The gap, the boxes and a chosen city apply at once; typed coordinates and the way of
// choosing the place are checked and taken on OK.
class OptCalViewPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 7;
    static constexpr int templateNumber = 227;

    static constexpr int titleId = 33172;
    static constexpr int gapId = 1026;
    static constexpr int gapSpinId = 1027;
    static constexpr int gapLabelId = 1364;
    static constexpr int reduceGapId = 1498;
    static constexpr int limitTextId = 1171;
    static constexpr int sortByTimeId = 33180;
    static constexpr int spanLeftMostId = 1433;
    static constexpr int feb29Id = 1452;
    static constexpr int feb29InfoId = 1402;
    static constexpr int reducePrintGapId = 1499;
    static constexpr int note1Id = 1434;
    static constexpr int note2Id = 1435;
    static constexpr int placeLabelId = 1358;
    static constexpr int cityModeId = 1427;
    static constexpr int directModeId = 1428;
    static constexpr int cityId = 1094;
    static constexpr int latitudeId = 1019;
    static constexpr int latitudeLabelId = 1359;
    static constexpr int longitudeId = 1099;
    static constexpr int longitudeLabelId = 1360;
    static constexpr int coordInfoId = 1206;
    static constexpr int rangesNoteId = 1399;
    static constexpr int timeZoneNoteId = 1400;

    static constexpr int minGap = 1;
    static constexpr int maxGap = 32;
    static constexpr std::uint32_t noteColour = 0x686868;

    OptCalViewPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool checkBeforeApplying() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    void buildGapRow(QGridLayout& io_grid, int& io_row);
    void buildPlaceRows(QGridLayout& io_grid, int& io_row);
    void onGapTyped();
    void applyGap(int i_gap);
    bool onGapLeft();
    void onGapStep(int i_step);
    void onBoxClicked(std::size_t i_box);
    void onPrintGapClicked();
    void onCityChosen();
    void onPlaceModeClicked(int i_mode);
    void enablePlaceCtrls();
    void showCoordinates(bool i_keepInput);
    bool checkPlace();
    void storePlace();

    int placeInputMode = 0;
    bool cityListFilled = false;
    bool coordinatesShown = false;
    // OK's check passed; its save pass stores without asking again.
    bool placeChecked = false;
    // The gap in effect before the user began typing in its field.
    std::optional<int> gapBeforeTyping;
};
