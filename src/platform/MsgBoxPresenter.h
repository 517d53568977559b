#pragma once

#include <string>
#include <vector>

namespace platform {

// Button codes as the message boxes report them.
enum MsgBoxButtonCode {
    MSGBOX_OK = 1,
    MSGBOX_CANCEL = 2,
    MSGBOX_YES = 6,
    MSGBOX_NO = 7,
};

// The third button of a message box answers with this code.
inline constexpr int MSGBOX_BUTTON3 = 1336;

enum class MsgBoxModality { Normal, SystemModal };

// Which box shows the description.
enum class MsgBoxForm {
    Message,        // the program's message box: up to three buttons, no check box
    YesNoCheckBox,  // the program's Yes/No question with a check box
    Plain,          // the system's plain box with one OK button
};

struct MsgBoxButton {
    std::string text;  // Windows-1252; empty: the box's own text for that button
    int code = MSGBOX_OK;
};

// Everything a message box shows. Texts are Windows-1252, sizes are pixels.
struct MsgBoxDesc {
    MsgBoxForm form = MsgBoxForm::Message;
    MsgBoxModality modality = MsgBoxModality::Normal;
    std::string title;
    std::string text;
    int width = 0;
    int height = 0;
    // Line feeds and characters of the text, which let a long text widen the box; 0 when the
    // box keeps its wanted size.
    int lineCount = 0;
    int textLength = 0;
    // The buttons from left to right with the code each answers (the program's own boxes:
    // MSGBOX_YES, MSGBOX_NO and MSGBOX_BUTTON3).
    std::vector<MsgBoxButton> buttons;
    int defaultButtonCode = MSGBOX_OK;
    // The third button keeps the standard height instead of the second button's.
    bool keepButton3Height = false;
    // Closing the box without an answer (Escape, the window's close button) is allowed.
    bool canClose = true;
    // Empty: the box has no check box.
    std::string checkBoxText;
    bool checkBoxTicked = false;
    // A check-box text for a box that has no room to show one: it only widens the box.
    std::string unshownCheckBoxText;
    // The plain box shows the information symbol.
    bool hasInfoIcon = false;
};

struct MsgBoxAnswer {
    // The code of the pressed button, or MSGBOX_CANCEL when the box was closed without an answer.
    int buttonCode = MSGBOX_CANCEL;
    bool checkBoxTicked = false;
    bool closedWithoutAnswer = false;
};

// Shows message boxes to the user. The program installs one that opens real dialogs;
// tests install one that records each box and answers from a script.
class MsgBoxPresenter {
public:
    virtual ~MsgBoxPresenter() = default;
    virtual MsgBoxAnswer present(const MsgBoxDesc& i_desc) = 0;
};

// The presenter in use. Without one installed, every box counts as closed without an answer.
MsgBoxPresenter& msgBoxPresenter();

// Installs i_presenter for the lifetime of this object and restores the previous one after it.
class ScopedMsgBoxPresenter {
public:
    explicit ScopedMsgBoxPresenter(MsgBoxPresenter& i_presenter);
    ~ScopedMsgBoxPresenter();
    ScopedMsgBoxPresenter(const ScopedMsgBoxPresenter&) = delete;
    ScopedMsgBoxPresenter& operator=(const ScopedMsgBoxPresenter&) = delete;

private:
    MsgBoxPresenter* previous;
};

}  // namespace platform
