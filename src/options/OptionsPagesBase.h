#pragma once

#include "qtplatform/CtrlRegistry.h"
#include "qtplatform/PageFonts.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class OptionsDialog;
class QHBoxLayout;
class QLineEdit;
class ViewBase;

// Some option control was operated while the sheet is open.
extern bool optionsTouched;

// The common base of the options sheet's pages: their colours and fonts, the flags the sheet's
// OK reads, and the handlers the pages bind to their controls (number fields checked on leaving
// them, up-down buttons, drop-down lists, check boxes that apply at once).
//
// A page copies the settings it edits into working copies when it is made; its controls are made
// when it is first shown. Its exchange fills the controls from the copies, or reads them back;
// only while isApplyingOk (set by the sheet's OK and kept) does it write the settings.
class OptionsPagesBase : public QWidget, public ui::CtrlRegistry {
public:
    static constexpr std::uint32_t plainPageColour = 0xF0F0F0;
    static constexpr std::uint32_t plainEditColour = 0xFFFFFF;
    static constexpr std::uint32_t titleColour = 0xC80000;

    // The point size of the pages' template font.
    static constexpr int templateFontPoints = 10;

    // i_templatePoints: the point size of the page's template font, shown where the font settings
    // set no other.
    OptionsPagesBase(int i_templateId, int i_startIndex, int i_templatePoints = templateFontPoints);

    // Makes the fonts and the controls and fills them; the sheet calls it when it first shows the
    // page.
    void onInitDialog();
    // The page is shown (again): it becomes the page to open next time and fills its controls.
    void onSetActive();
    // The page is left: its controls go into the working copies; false keeps it shown.
    bool onKillActive();
    // The sheet's OK: the page checks its fields and writes its settings.
    void onOk();
    // Runs the leave rule of the page's focused field, as leaving it would: a refused field is
    // reported and gets its value back.
    void runFocusedLeaveRule();
    // Leave rules stop once the sheet is ending: its fields then lose the focus without the user
    // leaving them.
    void stopLeaveRules() { leaveRulesStopped = true; }

    bool wasInitialised() const { return initialised; }
    bool getIsInputValid() const { return isInputValid; }
    void setParentSheet(OptionsDialog* i_sheet) { parentSheet = i_sheet; }
    void applyCtlColours();

    const int templateId;
    const int startIndex;
    const std::uint32_t pageBgColour;
    const std::uint32_t editBgColour;

    // The field and check-box handlers the pages bind to their controls. Ranges include both ends.

    // A number field's leave rule: a whole number within the range is taken into io_value;
    // anything else is named in a message (the number, or the text as typed when it is none) and
    // the field gets io_value back.
    bool checkEditRangeOnKillFocus(int i_id, int& io_value, int i_min, int i_max, std::string_view i_unit,
                                   std::string_view i_description);
    // An up-down click (i_delta -1 up, +1 down) on the field i_id: the field's number, or io_value
    // when the field holds none, moves by one within the range.
    bool onSpinDeltaPos(int i_id, int& io_value, int i_min, int i_max, int i_delta);
    // A drop-down list whose index is io_value: a new choice is stored and marks the settings.
    void onComboSelEndOk(int i_id, int& io_value);
    // A check box whose setting applies at once: the view is repainted with it; the view's other
    // refreshes wait for the sheet's close.
    void applyCheckBoxAtOnce(bool& io_setting, int& io_copy, int i_id);
    void markOptionsTouched() { optionsTouched = true; }
    void setCheckBox(bool i_value, int i_id) { setCtrlChecked(i_id, i_value); }
    void setCheckBoxInverted(bool i_value, int i_id) { setCtrlChecked(i_id, !i_value); }
    void applyCheckBoxIf(bool& io_setting, int i_id, int i_mode);
    // With a calendar open: the document's arrays rebuilt (i_rebuild), then the view repainted.
    static void refreshDocumentAndView(bool i_erase, bool i_rebuild);
    void enableByDirectFontCheck(int i_id);
    int getTimeFromPicker() const;

    // Sets io_setting to i_value along the refresh road of the view menu's toggle i_toggle, without
    // repainting.
    static void applySettingByToggle(bool& io_setting, bool i_value, void (ViewBase::*i_toggle)());
    // A calendar document is open in a view that can be repainted.
    static bool isCalendarShown();

protected:
    // Makes the page's controls (with Qt layouts) and registers them.
    virtual void buildControls() = 0;
    // Sets the page fonts where the font settings ask for them.
    virtual void setPageFonts() {}
    // i_save false fills the controls from the working copies; true reads them back and, while
    // isApplyingOk, checks them and writes the settings. False: a check refused the input.
    virtual bool doDataExchange(bool i_save) = 0;
    // The checks a page runs on OK before isApplyingOk is set; false refuses the OK.
    virtual bool checkBeforeApplying() { return true; }
    // A text colour of the page's own (its heading, grey hints).
    virtual std::optional<std::uint32_t> textColourOf(int i_id) const
    {
        (void)i_id;
        return std::nullopt;
    }
    // Whether the page's lists are drawn in the edit colours like its fields; else in the page colours.
    virtual bool listsOnEditColour() const { return false; }

    // Controls the pages share, registered under their numbers. A digits field takes at most
    // i_maxDigits digits, any number with anyNumberOfDigits: a typed value out of range is then
    // told by its range message rather than cut.
    static constexpr int anyNumberOfDigits = 0;
    // A text pasted into a digits field that holds other characters is refused with the field's
    // text kept, or passed to the page's own rule on the field, which puts its value back.
    enum class PastedText { refused, passedToPage };
    QLineEdit* makeDigitsField(QWidget* i_parent, int i_id, int i_maxDigits = 9,
                               PastedText i_pasted = PastedText::refused);
    // A centred number field of i_maxDigits digits and its up-down buttons (i_onStep gets each
    // click's step, +1 up), both registered, for the caller to place. The buttons keep their own
    // enabled state: enabling or disabling the field leaves them as they are.
    struct SpinField {
        QLineEdit* field;
        QWidget* spin;
    };
    SpinField makeSpinField(int i_fieldId, int i_maxDigits, int i_spinId, std::function<void(int)> i_onStep,
                            PastedText i_pasted = PastedText::refused);
    // A row of a number field of i_maxDigits digits, its up-down buttons (i_onStep gets each click's
    // step, +1 up) and the label of its unit.
    QHBoxLayout* makeSpinFieldRow(int i_fieldId, int i_maxDigits, int i_spinId, std::function<void(int)> i_onStep,
                                  int i_unitId, std::string_view i_unit);
    // A field with its leave rule: i_rule runs when the user leaves the field and before OK.
    void addLeaveRule(int i_id, std::function<bool()> i_rule);
    // The fields i_ids as whole numbers into o_values (as many); false, with a message and the field
    // focused, at the first field that holds none.
    bool readWholeNumberFields(std::span<const int> i_ids, std::span<int> o_values);
    // Check boxes and radio groups with their working copies.
    void exchangeCheckBox(int i_id, int& io_copy, bool i_save);
    void exchangeRadioGroup(int i_firstId, int i_count, int& io_choice, bool i_save);
    // Radio buttons that exclude only one another, not the page's other radio buttons.
    void groupRadios(std::initializer_list<int> i_ids);
    // The page font on the controls, when the font settings ask for it (mainDlgsFontSizeMode not 0).
    void setDlgItemPageFont(std::initializer_list<int> i_ids);
    // The heading fonts when the page's points are above 11 (18) or 12 (20), else the page font.
    void setDlgItemHeadingFont18(int i_id);
    void setDlgItemHeadingFont20(int i_id);

    OptionsDialog* parentSheet = nullptr;
    bool isApplyingOk = false;
    bool isInputValid = true;
    bool hasExchanged = false;
    ui::PageFonts fonts;

private:
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) const;
    bool runLeaveRule(int i_id);

    std::map<int, std::function<bool()>> leaveRules;
    bool initialised = false;
    bool leaveRuleRunning = false;
    bool leaveRulesStopped = false;
};
