#pragma once

#include "datetime/CDate.h"
#include "dialogs/DialogColours.h"
#include "dialogs/DialogCtrlIds.h"
#include "dialogs/DlgFontState.h"
#include "dialogs/InputValidation.h"
#include "qtplatform/IdDialog.h"

#include <QFont>

class QLabel;

#include <array>
#include <cstdint>
#include <string>

// The base of the program's dialogs: one look (the scheme colours of the current look or a fixed
// grey and white), dialog fonts that follow the screen and the font settings, and the standard
// controls: caption, three labels, one input field checked by its input kind, a second date
// field, month calendars with the switch between typing and picking dates, and six check boxes.
// Owners set texts and states before doModal and read the results after it. Every dialog counts
// in openDialogCount while it exists.
class QorDialogBase : public ui::IdDialog {
public:
    explicit QorDialogBase(int i_templateId, int i_highlightId1 = NO_CTRLID, int i_highlightId2 = NO_CTRLID,
                           int i_highlightId3 = NO_CTRLID, int i_highlightId4 = NO_CTRLID);
    ~QorDialogBase() override;

    void setTitleStr(std::string i_text) { titleText = std::move(i_text); }
    void setLabel1Text(std::string i_text);
    void setLabel2Text(std::string i_text);
    void setCheckBox1Text(std::string i_text) { setCheckBoxText(0, std::move(i_text)); }
    void setCheckBox2Text(std::string i_text) { setCheckBoxText(1, std::move(i_text)); }
    void setCheckBox3Text(std::string i_text) { setCheckBoxText(2, std::move(i_text)); }
    void setCheckBox4Text(std::string i_text) { setCheckBoxText(3, std::move(i_text)); }
    void setCheckBox5Text(std::string i_text) { setCheckBoxText(4, std::move(i_text)); }
    void setCheckBox6Text(std::string i_text) { setCheckBoxText(5, std::move(i_text)); }

    // Fonts and standard controls; called first when a dialog starts (see DlgFontState for the
    // mode, points and shrink).
    bool setupFontsAndStdCtrls(int i_mode, int i_points, int i_shrink);
    // Shows the date entry the dialog wants: the fields or the month calendars.
    void applyDateEntryMode();
    // Gives the dialog the size of its template (in dialog units), or more where its controls need
    // it once their fonts are set: wrapped texts make it taller.
    void sizeToTemplate(int i_dluWidth, int i_dluHeight);
    // Caption, labels, check boxes and input text into the controls, or (i_save) the check boxes
    // and the input text back.
    void exchangeStdCtrls(bool i_save);

    // The date of the input field, or the first calendar's when dates are picked.
    CDate getInputDate() const;
    // Checks the input field by inputKind and keeps the accepted value.
    bool validateInputField();

    int calcFontHeight(int i_mode, int i_points, int i_shrink, std::string& o_face) const;
    using IdDialog::setCtrlFont;
    int computeMsgFontHeight(int i_max) const { return fonts.computeMsgFontHeight(i_max); }
    // Gives control i_id the message font (i_kind 0) or the second one (1), made once at the message
    // height with i_max as the upper bound.
    void setCtrlFont(int i_id, int i_kind, int i_max);
    void applyGlobalDlgFont() { fonts.applyGlobalDlgFont(); }
    void applyEditFont(int i_id) { IdDialog::setCtrlFont(i_id, editFont); }
    void applyCtrlFont(int i_id) { IdDialog::setCtrlFont(i_id, ctrlFont); }

    DlgInputKind inputKind = NO_INKIND;
    const int templateId;
    bool hasInputField = false;
    bool inputDisabled = false;
    bool label1Shown = false;
    bool label2Shown = false;
    bool label3Shown = false;
    QFont editFont;
    QFont ctrlFont;
    QFont msgFont;
    QFont msgFont2;
    bool msgFontMade = false;
    bool msgFont2Made = false;
    DialogSchemeColours scheme;
    std::array<int, 4> highlightCtrlIds;
    int ctlColorMode = 1;
    std::uint32_t titleColour = 0xC80000;
    bool okPressed = false;
    bool cancelPressed = false;
    std::string titleText;
    std::string inputText;
    std::string label1Text;
    std::string label2Text;
    std::string label3Text;
    std::array<std::string, 6> checkBoxText;
    CDate date1{0, 0, 0};
    CDate date2{0, 0, 0};
    CDate inputDate{0, 0, 0};
    unsigned uint32Value = 0;
    std::array<bool, 6> checkBoxPresent{};
    std::array<bool, 6> checkBoxEnabled{true, true, true, true, true, true};
    std::array<bool, 6> checkBoxChecked{};
    std::array<bool, 6> checkBoxClicked{};
    bool anyCheckBoxClicked = false;
    bool allowEmptyText = false;
    DlgFontState fonts;
    bool calendarShown = false;
    int dateEntryMode = 0;

protected:
    // The controls of the six check boxes; the first is 1103, or 1149 in the message boxes.
    static constexpr std::array<int, 6> checkBoxIds{CHECKBOX1_CTRLID, CHECKBOX2_CTRLID, CHECKBOX3_CTRLID,
                                                    CHECKBOX4_CTRLID, CHECKBOX5_CTRLID, CHECKBOX6_CTRLID};
    int firstCheckBoxId() const;
    // The program's icon beside a dialog's text.
    QLabel* makeIconLabel();

    void onOk() override;
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) final { return handleCtlColor(i_id, i_kind); }
    virtual ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind);

    bool onCheckBox1Clicked();
    bool onCheckBox2Clicked();
    void onDateInputModeToggle();

private:
    void setCheckBoxText(int i_index, std::string i_text);
    bool onCheckBoxClicked(int i_index);
    CDate getCalendarDate(int i_id) const;
    void setCalendarDate(int i_id, const CDate& i_date);
    void showDateFields(bool i_calendars);
};

// The date typed into control i_id of i_dialog; the empty date for an empty field.
CDate getDateFromEdit(const ui::IdDialog& i_dialog, int i_id);
