#pragma once

#include "dialogs/QorDialogBase.h"

#include <array>
#include <string>

class QComboBox;

// Control numbers of GoToRelDialog besides the date entry of the base.
enum GoToRelCtrlId {
    GRD_UNIT_CTRLID = 1094,
    GRD_DIRECTION_CTRLID = 1141,
    GRD_LABEL2_CTRLID = 1142,
    GRD_COUNT_CTRLID = 1143,
    GRD_LABEL1_CTRLID = 1147,
};

// Asks for a start date (picked or typed), a count, a unit and a direction; the owner then goes
// to the date that far from the start. OK refuses a start that is no date and a distance that
// leaves the years 1601..9999.
class GoToRelDialog : public QorDialogBase {
public:
    GoToRelDialog();

    std::string label1Str;
    std::string label2Str;
    // An empty start date opens on today.
    CDate startDate{0, 0, 0};
    int numUnits = 0;
    DATE_UNIT dateUnit = DATE_UNIT_DAY;
    // 0 forwards, 1 backwards.
    int dirIdx = 0;

protected:
    void onInitDialog() override;
    void exchangeData(bool i_save) override;
    void onOk() override;

private:
    void buildTemplate();
    bool takeStartDate();

    QComboBox* directionCombo = nullptr;
};
