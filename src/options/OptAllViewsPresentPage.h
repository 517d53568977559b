#pragma once

#include "options/OptionsPagesBase.h"

class QGridLayout;

// The page " Alle Ansichten - Darstellung": how the main view draws events in both views (line
// spacing, bars, appended end texts, the note marker), the colour-theme coupling and the label of
// birthdays. Everything applies at once; OK takes the birthday label style once more.
class OptAllViewsPresentPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 6;
    static constexpr int templateNumber = 236;

    static constexpr int titleId = 1293;
    static constexpr int spacingId = 1028;
    static constexpr int spacingSpinId = 1029;
    static constexpr int spacingLabelId = 1354;
    static constexpr int moveToTodayId = 1016;
    static constexpr int moveToTodayNoteId = 1479;
    static constexpr int markedId = 1264;
    static constexpr int adaptLookId = 1405;
    static constexpr int manualLookId = 1406;
    static constexpr int barsId = 1313;
    static constexpr int endDateId = 33207;
    static constexpr int allDayBarsId = 1315;
    static constexpr int midnightId = 1319;
    static constexpr int monthlyLastId = 1482;
    static constexpr int noteLabelId = 1357;
    static constexpr int notePrintId = 1504;
    static constexpr int noteScreenId = 1492;
    static constexpr int endTimeId = 1416;
    static constexpr int fontId = 1115;
    static constexpr int infoId = 1402;
    static constexpr int birthdayTitleId = 3;
    static constexpr int birthdayStyleId = 2;
    static constexpr int colonId = 4;
    static constexpr int ageNoteId = 6;

    static constexpr int minSpacing = 1;
    static constexpr int maxSpacing = 16;

    OptAllViewsPresentPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;
    bool listsOnEditColour() const override { return true; }

private:
    void buildSpacingRow(QGridLayout& io_grid, int& io_row);
    void buildBirthdayRows(QGridLayout& io_grid, int& io_row);
    void onSpacingChanged();
    bool onSpacingLeft();
    void onSpacingStep(int i_step);
    void onBoxClicked(std::size_t i_box);
    void onAdaptLookClicked();
    void onBirthdayStyleChosen();
    void onColonClicked();
    void fillBirthdayStyles();
    void enableDependentBoxes();
};
