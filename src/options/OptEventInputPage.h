#pragma once

#include "options/OptionsPagesBase.h"

#include <string>

// The page " Termin-Eingabe": the defaults with which the entry dialog opens a new event. The
// boxes, the duration and the birthday label apply at once; the start time and the lead time are
// taken by every exchange (leaving the page included).
class OptEventInputPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 2;
    static constexpr int templateNumber = 246;
    // This page's template is set in a smaller font than the other pages'.
    static constexpr int templatePoints = 8;

    static constexpr int titleId = 33252;
    static constexpr int hasTimeId = 1460;
    static constexpr int startTimeLabelId = 1465;
    static constexpr int startTimeId = 33254;
    static constexpr int durationId = 1483;
    static constexpr int durationSpinId = 1136;
    static constexpr int durationUnitId = 1094;
    static constexpr int durationLabelId = 1484;
    static constexpr int coupleEndId = 1416;
    static constexpr int coupleDateId = 1482;
    static constexpr int coupleHourId = 1486;
    static constexpr int leadTimeId = 1494;
    static constexpr int leadTimeSpinId = 1495;
    static constexpr int leadTimeUnitId = 1415;
    static constexpr int leadTimeLabelId = 1414;
    static constexpr int allDayId = 1493;
    static constexpr int allDayNoteId = 33261;
    static constexpr int birthdayLabelId = 65533;
    static constexpr int birthdayLabelCaptionId = 33263;
    static constexpr int birthdayLabelNoteId = 33264;
    static constexpr int endFollowsStartId = 33277;

    OptEventInputPage();

    // The longest default duration in a unit of the list 1094 (0 minutes, 1 hours, 2 days).
    static int durationLimit(int i_unit);

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    void onDurationTyped();
    bool onDurationLeft();
    void onDurationStep(int i_step);
    void onDurationUnitChosen();
    void onLeadTimeTyped();
    bool onLeadTimeLeft();
    void onLeadTimeStep(int i_step);
    void onLeadTimeUnitChosen();
    int shownLeadTimeUnit() const;
    std::optional<int> typedLeadTime() const;
    void takeLeadTime();
    void fillFields();

    int durationValue;
    int leadTimeValue;
    std::string leadTimeUnitText;
};
