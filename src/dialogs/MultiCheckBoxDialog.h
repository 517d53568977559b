#pragma once

#include "dialogs/QorDialogBase.h"

#include <array>
#include <string>

// Control numbers of MultiCheckBoxDialog.
enum MultiCheckBoxCtrlId {
    MCB_SELECT_ALL_CTRLID = 101,
    MCB_REMOVE_ALL_CTRLID = 102,
    MCB_BOTTOM_CHECK_CTRLID = 1138,
    MCB_PANEL_CTRLID = 33139,
};

// Up to twelve check boxes whose texts the owner sets, with "Alle auswählen" and "Alle entfernen",
// and below them an optional box that stops the dialog from being shown again
// (CfgVars::doShowMultipleCopyDlg, changed at its click, also when the dialog is then cancelled).
// Items are numbered from 1; index 0 of the arrays is not used. The owner sets the caption
// (setTitleStr), the text above the items (setLabel1Text), the items and their states, shows the
// dialog and, when okPressed, reads checked.
class MultiCheckBoxDialog : public QorDialogBase {
public:
    static constexpr int maxItems = 12;
    // The item check boxes, item 1 first: six in the left column, six in the right one.
    static constexpr std::array<int, maxItems + 1> itemIds{0,    1135, 1131, 1132, 1133, 1134, 1157,
                                                           1136, 1137, 1155, 1156, 1211, 1212};

    MultiCheckBoxDialog();

    std::array<std::string, maxItems + 1> itemTexts;
    std::string bottomCheckText;
    std::array<bool, maxItems + 1> checked{};
    // Item k is enabled only while item k-1 is checked.
    std::array<bool, maxItems + 1> dependsOnPrev{};
    int numItems = maxItems;
    bool showBottomCheck = false;

protected:
    void onInitDialog() override;
    void exchangeData(bool i_save) override;
    ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind) override;

private:
    void buildTemplate();
    void onItemClicked(int i_item);
    void setAllItems(bool i_checked);
    void onBottomCheckClicked();
    // Enables item i_item + 1 when it depends on item i_item, as item i_item's state says.
    void followPrevItem(int i_item);
};
