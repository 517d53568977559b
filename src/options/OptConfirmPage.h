#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

// The page " Bestätigungen": which bulk operations on selected events ask first, the number of
// selected events from which a switched-off confirmation asks anyway, and the hints shown again.
// Everything is written on OK, after the thresholds' range check.
class OptConfirmPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 12;
    static constexpr int templateNumber = 238;

    static constexpr int titleId = 1294;
    static constexpr int deleteId = 1102;
    static constexpr int cutId = 1103;
    static constexpr int copyId = 1104;
    static constexpr int pasteId = 1105;
    static constexpr int moveId = 1106;
    static constexpr int unselectId = 1308;
    static constexpr int entryButtonsId = 33282;
    static constexpr int deleteLimitId = 1295;
    static constexpr int cutLimitId = 1297;
    static constexpr int pasteLimitId = 1299;
    static constexpr int copyLimitId = 1301;
    static constexpr int moveLimitId = 1303;
    static constexpr int unselectLimitId = 1306;
    static constexpr int hintsLabelId = 1425;
    static constexpr int reshowHintsId = 1402;
    static constexpr int infoId = 33266;

    static constexpr int minLimit = 2;
    static constexpr int maxLimit = 99;

    // The confirmations in the order of their working copies.
    enum Confirmation { deleting, cutting, copying, pasting, moving, unselecting, entryButtons };

    OptConfirmPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    void onConfirmationClicked(Confirmation i_which);
    // Unticking a recommended confirmation: true when the user insists.
    static bool askSwitchOff(Confirmation i_which);
    void onLimitStep(std::size_t i_row, int i_step);
    void enableLimitField(Confirmation i_which);
    // The six fields read as whole numbers; false (with a message) when one holds none.
    bool readLimits(std::array<int, 6>& o_limits);

    std::array<int, 7> confirmCopies{};
    std::array<int, 6> limitCopies{};
    // Where each field's next up-down step starts.
    std::array<int, 6> stepValues{};
};
