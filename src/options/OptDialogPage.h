#pragma once

#include "options/OptionsPagesBase.h"

#include <array>
#include <string>
#include <vector>

class QGridLayout;

// The run's answer to the warning on overriding the high-resolution detection: false once the
// user ticked "Hinweis nicht mehr anzeigen". Not a setting: the next start asks again.
extern bool showHighResoWarning;

// The page " Dialog-Darstellung": coloured dialogs and fields, the font of the entry and options
// dialogs, the treatment of the monitor as high resolution and the font size of hint dialogs,
// with buttons that show the effects. The radio buttons, the hint size list, the monitor list,
// the up-down buttons and the reset apply at once; the two boxes, the algorithm and a typed point
// size on OK.
class OptDialogPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 1;
    static constexpr int templateNumber = 232;

    static constexpr int titleId = 33170;
    static constexpr int colouredId = 1262;
    static constexpr int osEditColourId = 1275;
    static constexpr int mainFontTitleId = 1347;
    static constexpr int firstFontModeId = 1326;  // 1326..1329: mainDlgsFontSizeMode 0..3
    static constexpr int pointSizeId = 1346;
    static constexpr int pointSizeLabelId = 1345;
    static constexpr int algorithmId = 1094;
    static constexpr int algorithmLabelId = 1348;
    static constexpr int pointSizeSpinId = 1136;
    static constexpr int fontResetId = 1387;
    static constexpr int computedSizeId = 1451;
    static constexpr int computedSizeLabelId = 1453;
    static constexpr int seeAboveLabelId = 1458;
    static constexpr int monitorId = 31;
    static constexpr int monitorLabelId = 32;
    static constexpr int monitorInfoId = 1402;
    static constexpr int hintFontTitleId = 1349;
    static constexpr int hintFollowsViewId = 33;
    static constexpr int hintFixedId = 34;
    static constexpr int hintSizeId = 37;
    static constexpr int testHintId = 36;
    static constexpr int testOptionsId = 38;
    static constexpr int testEntryId = 39;
    static constexpr int largerId = 41;
    static constexpr int smallerId = 40;
    static constexpr int monitorNoteId = 42;
    static constexpr int normalSizeId = 43;
    static constexpr int buttonsNoteId = 44;

    static constexpr int numFontModes = 4;
    static constexpr int minPointSize = 10;
    static constexpr int maxPointSize = 13;
    static constexpr std::uint32_t noteColour = 0x686868;

    OptDialogPage();

    // The names of the hint font sizes this screen offers, from getMsgDlgFontSizeIdxMin on.
    static std::vector<std::string> buildMsgDlgFontSizeChoices();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    void buildMainFontRows(QGridLayout& io_grid, int& io_row);
    void buildMonitorRows(QGridLayout& io_grid, int& io_row);
    void buildHintFontRows(QGridLayout& io_grid, int& io_row);
    void onFontModeClicked(int i_mode);
    void showFontMode(int i_mode);
    void onPointSizeStep(int i_step);
    void takeTypedPointSize();
    void onHintModeClicked(int i_mode);
    void onHintSizeChosen();
    void onMonitorChosen();
    void onMonitorInfo();
    void onFontReset();
    void onTestEntryDialog();
    void onTestOptionsDialog();
    void loadLists();

    int coloredDialogs;
    int osEditFieldColour;
    int userPointSize;
    std::vector<std::string> offeredMsgFontNames;
    bool msgFontListFilled = false;
};
