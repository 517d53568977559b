#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

// The page " QuickInfos ": whether and for what the views show quick infos when the mouse rests
// on an event, a day or a holiday, what they hold and how long the mouse must rest. Everything is
// written on OK, after the delay's range check.
class OptQuickInfoPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 11;
    static constexpr int templateNumber = 1282;

    static constexpr int titleId = 1278;
    static constexpr int enableId = 1285;
    static constexpr int infoId = 1402;
    static constexpr int eventsId = 1279;
    static constexpr int unmarkedOnlyId = 1282;
    static constexpr int seriesDataId = 1276;
    static constexpr int daysId = 1280;
    static constexpr int coordinatesId = 1287;
    static constexpr int holidaysId = 1281;
    static constexpr int delayId = 1284;
    static constexpr int delaySpinId = 1136;
    static constexpr int delayLabelId = 1286;
    static constexpr int ctrlKeyOnlyId = 1288;
    static constexpr int colouredId = 1290;
    static constexpr int distanceId = 1277;
    static constexpr int noteId = 1450;

    static constexpr int minDelay = 100;
    static constexpr int maxDelay = 3000;
    static constexpr int delayStep = 10;

    // The check boxes in the order of their working copies.
    enum Box { enabling, events, days, holidays, coloured, distance, seriesData, coordinates, ctrlKeyOnly, unmarkedOnly };

    OptQuickInfoPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    void onEnableClicked();
    void onEventsClicked();
    void onDaysClicked();
    void onDelayTyped();
    void onDelayStep(int i_step);
    void applyEnableRules(bool i_enabled);
    // The delay in 1284 taken into its copy; anything but a whole number within the range is
    // named in the page's message.
    bool checkDelay();

    std::array<int, 10> boxCopies{};
    int delayCopy;
    // The delay as last stepped or typed: where the next up-down step starts.
    int delayShadow;
};
