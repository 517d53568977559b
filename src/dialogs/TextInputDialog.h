#pragma once

#include "dialogs/QorDialogBase.h"

#include <string>

class QHBoxLayout;

// A prompt for one line of text or a date (typed, or picked from a month calendar), with two
// labels and up to six check boxes. Owners read okPressed, inputText or inputDate and the check
// boxes' states after it.
class TextInputDialog : public QorDialogBase {
public:
    TextInputDialog();

    void setInputText(std::string i_text) { inputText = std::move(i_text); }

    // A check box was clicked while the dialog was open.
    bool anyBoxChanged = false;
    // Above 0: the input field takes this share in percent of its row's width, from the left.
    int inputWidthPercent = 0;

protected:
    void onInitDialog() override;
    void exchangeData(bool i_save) override;
    void onCancel() override;

private:
    void buildTemplate();
    void applyInputWidth();

    QHBoxLayout* inputRow = nullptr;
};
