#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

// The page " Sonstige Optionen": quick entry, single-letter shortcuts, the copy-options dialog and
// the count of selected events from which it is shown, saving the search options, the status
// line's clock and part-event number, the colour of the distance to today in the entry dialog,
// and putting menu bar and toolbar back at start. Everything is written on OK, and only when the
// count is a whole number within its range.
class OptOtherSettingsPage1 final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 14;
    static constexpr int templateNumber = 1410;

    static constexpr int titleId = 1411;
    static constexpr int fastInputId = 33259;
    static constexpr int quickEntryInfoId = 1402;
    static constexpr int letterShortcutsId = 1507;
    static constexpr int letterShortcutsInfoId = 33283;
    static constexpr int copyDialogId = 1017;
    static constexpr int countFromLabelId = 1351;
    static constexpr int countId = 1030;
    static constexpr int countSpinId = 1139;
    static constexpr int countEventsLabelId = 1352;
    static constexpr int copyDialogButtonId = 1116;
    static constexpr int saveFindSettingsId = 1407;
    static constexpr int summerWinterClockId = 1416;
    static constexpr int clockSecondsId = 1417;
    static constexpr int partEventNumberId = 1482;
    static constexpr int distanceInRedId = 45;
    static constexpr int distanceNoteId = 46;
    static constexpr int resetMenuBarId = 33273;
    static constexpr int resetToolBarId = 33274;

    static constexpr int minCount = 1;
    static constexpr int maxCount = 16;

    OptOtherSettingsPage1();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;
    bool listsOnEditColour() const override { return true; }

private:
    void onCopyDialogClicked();
    void onSummerWinterClockClicked();
    void enableCountField();
    // The typed count into countCopy; false (with a message, the page invalid) when it is no
    // whole number or lies outside the range.
    bool readCount();

    std::array<int, 10> boxCopies{};
    int countCopy;
    // The count as last stepped by the up-down buttons.
    int countShadow;
};
