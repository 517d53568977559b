#pragma once

#include "options/OptionsPagesBase.h"

// The page " Erinnerungen": the short sound, reminders of past part-events of a series, the
// default answer of the alarm dialog's remind-again question, and a fixed font size and weight
// for that dialog's texts.
class OptReminderPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 3;
    static constexpr int templateNumber = 247;

    static constexpr int titleId = 33257;
    static constexpr int remindersHeadingId = 1472;
    static constexpr int beepId = 1313;
    static constexpr int beepNoteId = 1392;
    static constexpr int lastPastOccurrenceId = 1442;
    static constexpr int note1Id = 1482;
    static constexpr int note2Id = 1474;
    static constexpr int dialogHeadingId = 1473;
    static constexpr int defaultButtonId = 1094;
    static constexpr int defaultButtonLabelId = 1443;
    static constexpr int directFontId = 1502;
    static constexpr int fontSizeId = 1471;
    static constexpr int fontSizeSpinId = 1136;
    static constexpr int fontSizeLabelId = 1470;
    static constexpr int fontWeightId = 1475;
    static constexpr int fontWeightLabelId = 1476;

    static constexpr int minFontSize = 10;
    static constexpr int maxFontSize = 15;

    OptReminderPage();

    // The size typed into 1471: taken when it lies in 10 to 15, else named in a message (the text
    // stays for correcting) and the page is invalid until a size is taken.
    bool checkFontSize();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool checkBeforeApplying() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;
    bool listsOnEditColour() const override { return true; }

private:
    void onFontSizeStep(int i_step);
    void onDirectFontClicked();

    int lastPastOccurrenceCopy;
    int beepCopy;
    // 0 " NEIN, nicht mehr ", 1 "  JA, nochmal  ".
    int defaultButtonCopy;
    // The size as last stepped by the up-down buttons.
    int fontSizeShadow;
};
