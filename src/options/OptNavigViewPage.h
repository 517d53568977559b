#pragma once

#include "options/OptionsPagesBase.h"

#include <string>

class QGridLayout;

// The page " Navigationsbereich": the colour variant, vertical alignment, font size and margin of
// the month calendars on the left of the main window, and whether its width follows them. Every
// control applies at once and the pane is laid out again while the sheet is open.
class OptNavigViewPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 9;
    static constexpr int templateNumber = 248;

    static constexpr int titleId = 33170;
    static constexpr int colourVariantId = 1094;
    static constexpr int colourVariantLabelId = 1459;
    static constexpr int colourVariantNoteId = 1463;
    static constexpr int alignLabelId = 33205;
    static constexpr int alignTopId = 33202;
    static constexpr int alignQuarterId = 33203;
    static constexpr int alignCentreId = 33204;
    static constexpr int fontSizeLabelId = 33198;
    static constexpr int fontByScreenId = 33207;
    static constexpr int fontByViewId = 33208;
    static constexpr int fontByUserId = 33206;
    static constexpr int fontSizeId = 33201;
    static constexpr int fontSizeSpinId = 33200;
    static constexpr int fontSizeUnitId = 33199;
    static constexpr int infoId = 1402;
    static constexpr int autoWidthId = 1313;
    static constexpr int marginId = 33209;
    static constexpr int marginSpinId = 33212;
    static constexpr int marginUnitId = 33210;

    static constexpr int minFontSize = 11;
    static constexpr int maxMargin = 50;
    static constexpr int userFontSizeMode = 2;
    static constexpr std::uint32_t noteColour = 0x404040;

    OptNavigViewPage();

    // The info text on the hotkeys of the pane's font size, with the number of steps this screen
    // offers.
    static std::string makeFontSizeInfoText();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    void buildFontSizeRows(QGridLayout& io_grid, int& io_row);
    void buildWidthRows(QGridLayout& io_grid, int& io_row);
    void onAlignClicked(int i_mode);
    void onFontSizeModeClicked(int i_mode);
    void onFontSizeStep(int i_step);
    void onMarginStep(int i_step);
    // A step the up-down took: the pane is laid out anew and the sheet noted as operated.
    void relayoutAfterStep();
    bool onMarginLeft();
    void onAutoWidthClicked();
    void onColourVariantChosen();
    void enableFontSize();

    int vAlignCopy;
    int fontSizeModeCopy;
};
