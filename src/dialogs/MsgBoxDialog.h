#pragma once

#include "dialogs/QorDialogBase.h"

#include <cstdint>
#include <string>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QScrollArea;

// The program's message box: a text on a panel beside the program's icon, up to three buttons
// and (in the Yes/No form) a check box. It sizes itself to the screen and the text and returns
// the code of the button that ended it: 6 first, 7 second, 1336 third, 2 cancel.
//
// Templates: 240 (up to three buttons), 1411 (the same, above every window, without the third
// button) and 183 (Yes/No with a check box).
class MsgBoxDialog : public QorDialogBase {
public:
    explicit MsgBoxDialog(int i_templateId = 240);

    // The reminder dialog's template and the lines it shows beside its text, which the box gives
    // fonts of their own.
    static constexpr int REMINDER_TEMPLATE_ID = 241;
    static constexpr int QUESTION_CTRLID = 33197;
    static constexpr int LEAD_TIME_CTRLID = 33251;
    static constexpr int HIDDEN_NOTICE_CTRLID = 33256;

    int getResult() const { return result; }
    bool isYes() const { return result == 6; }
    bool isNo() const { return result == 7; }
    bool isCancel() const { return result == 2; }
    bool isButton3() const { return result == 1336; }

    void setTitle(std::string i_text) { titleStr = std::move(i_text); }
    void setText(std::string i_text) { textStr = std::move(i_text); }
    // Empty texts keep the template's; given texts get room on a high-resolution screen.
    void setButton1Text(std::string_view i_text) { assignButtonText(button1Text, i_text); }
    void setButton2Text(std::string_view i_text) { assignButtonText(button2Text, i_text); }
    void setButton3Text(std::string_view i_text) { assignButtonText(button3Text, i_text); }
    // The wanted window size, cut to the work area; the box scales it to its text when it starts.
    void setSize(int i_width, int i_height);
    void setKeepButton3Height(bool i_keep) { keepButton3Height = i_keep; }
    void setAllowCancel(bool i_allow) { allowCancel = i_allow; }
    void setShowButton2(bool i_show) { showButton2 = i_show; }
    // Enter answers with the second button instead of the first.
    void setButton2Default(bool i_isDefault) { button2IsDefault = i_isDefault; }

    int lineCount = 0;
    int textLength = 0;
    int result = 0;
    int button1Id = 0;
    int button2Id = 0;
    std::string titleStr;
    std::string textStr;
    std::string button1Text;
    std::string button2Text;
    std::string button3Text;
    bool allowCancel = true;
    bool okAllowed = true;
    bool closeAllowed = true;
    bool showButton2 = true;
    bool button2IsDefault = false;
    std::uint32_t msgTextColour;
    int wantedWidth = 0;
    int wantedHeight = 0;
    bool fitToText = true;
    int margin = 0;
    bool keepButton3Height = false;
    // A template that places its controls itself (the alarm dialog): the box neither sizes itself
    // to its text nor lays its buttons out, and its answer buttons keep the ids button1Id and
    // button2Id that the template gives them.
    bool keepTemplateLayout = false;
    // The point size of the controls' font.
    int ctrlFontPoints = 13;

protected:
    void onInitDialog() override;
    void exchangeData(bool i_save) override;
    void onOk() override;
    void onCancel() override;
    ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind) override;
    void showEvent(QShowEvent* i_event) override;
    // Bild auf and Bild ab scroll a long message from wherever the focus stands.
    void keyPressEvent(QKeyEvent* i_event) override;

    void onButton1();
    void onButton2();
    void onButton3();

    // The message text (control 1148) on a page that scrolls when the text is longer than the
    // panel i_panel it stands on.
    QScrollArea* makeMessageScroller(QWidget* i_panel);

private:
    static void assignButtonText(std::string& o_target, std::string_view i_text);
    void buildTemplate();
    void layOut();
    void applyMsgCheckBoxFont();
    bool isButton2Default() const;
    // A focused button takes the default from the others, so the second one gets it first.
    void applyDefaultButton();
    // The focus starts on the default button.
    void focusDefaultButton();
    void applyMessageFonts();
    // Scales the wanted size by the message font and caps it at a share of the screen.
    void fitWindowToText();

    QGridLayout* grid = nullptr;
    QHBoxLayout* bottomRow = nullptr;
    QFrame* frame = nullptr;
    QScrollArea* messageScroller = nullptr;
};
