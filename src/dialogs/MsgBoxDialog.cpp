/*
 * Builds the widgets of the message templates, fits them to text, font and screen, and records
 * which button ended the box. The texts, wanted size and flags must be set before the dialog
 * starts, because onInitDialog turns them into fonts, control texts, a layout and a default
 * button. A button handler stores its code in result and then closes through onOk; the caller
 * reads result afterwards. Other templates bring their own controls and reuse the steps from
 * onInitDialog on, which therefore look controls up by id and check whether they exist.
 */
#include "dialogs/MsgBoxDialog.h"

#include "dialogs/MsgBoxSizing.h"
#include "foundation/ScreenMetrics.h"
#include "messages/DialogFontSizes.h"
#include "qtplatform/UiFont.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The templates whose widgets buildTemplate creates. Their buttons have the fixed MSG_BUTTON ids,
// which onInitDialog relies on.
bool isMsgTemplate(int i_templateId)
{
    return i_templateId == 240 || i_templateId == 1411 || i_templateId == 183;
}

// The templates' own sizes, for a box that is given none.
WindowSize templateSize(int i_templateId)
{
    if (i_templateId == 183)
        return {524 * screenDpiX / 96, 304 * screenDpiY / 96};
    return {478 * screenDpiX / 96, 327 * screenDpiY / 96};
}

// 17 pixels at 120 DPI, for the check box and the reminder's lines beside its text.
int smallTextFontPx()
{
    // Adding 0.5 before floor rounds to the nearest pixel: at 96 DPI 13.6 becomes 14.
    return static_cast<int>(std::floor(screenDpiX / 120.0 * 17 + 0.5));
}

QPushButton* makeButton(QWidget* i_parent, const char* i_text, bool i_default)
{
    auto* button = new QPushButton(QString::fromLatin1(i_text), i_parent);
    button->setDefault(i_default);
    return button;
}

}  // namespace

// The commands are bound by id, so they also serve templates that bring their own buttons. The OK
// id does the same as the first button. For a template not built here grid, bottomRow and frame
// stay null, which layOut checks through grid.
MsgBoxDialog::MsgBoxDialog(int i_templateId)
    : QorDialogBase(i_templateId, FRAME_CTRLID),
      msgTextColour(getMsgTextColour(CfgVars::appLook, scheme))
{
    onCommand(ui::IDOK_DLGRESULT, [this] { onButton1(); });
    onCommand(MSG_BUTTON1_CTRLID, [this] { onButton1(); });
    onCommand(MSG_BUTTON2_CTRLID, [this] { onButton2(); });
    onCommand(MSG_BUTTON3_CTRLID, [this] { onButton3(); });
    if (isMsgTemplate(i_templateId))
        buildTemplate();
}

void MsgBoxDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Dialog"));
    grid = new QGridLayout(this);

    // The grid has the icon at the top left, the message panel beside it taking the spare room,
    // and the buttons below the panel.
    grid->addWidget(makeIconLabel(), 0, 0, Qt::AlignTop | Qt::AlignLeft);

    frame = new QFrame(this);
    addCtrl(FRAME_CTRLID, frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(makeMessageScroller(frame));
    grid->addWidget(frame, 0, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    bottomRow = new QHBoxLayout;
    if (templateId == 183) {
        auto* checkBox = new QCheckBox(this);
        addCtrl(MSG_CHECKBOX_CTRLID, checkBox);
        bottomRow->addWidget(checkBox, 1, Qt::AlignBottom);
        // Keeps the buttons at the right when the check box is hidden.
        bottomRow->addStretch(0);
        addCtrl(MSG_BUTTON1_CTRLID, makeButton(this, "     JA     ", true));
        addCtrl(MSG_BUTTON2_CTRLID, makeButton(this, "    NEIN    ", false));
    } else {
        bottomRow->addStretch(1);
        addCtrl(MSG_BUTTON1_CTRLID, makeButton(this, "OK", true));
        addCtrl(MSG_BUTTON2_CTRLID, makeButton(this, "Abbrechen", false));
        addCtrl(MSG_BUTTON3_CTRLID, makeButton(this, "ThirdButton", false));
    }
    for (int id : {MSG_BUTTON1_CTRLID, MSG_BUTTON2_CTRLID, MSG_BUTTON3_CTRLID}) {
        // Template 183 creates no third button, so the lookup gives null for its id.
        if (QWidget* button = ctrl(id))
            bottomRow->addWidget(button, 0, Qt::AlignBottom);
    }
    grid->addLayout(bottomRow, 1, 1);
}

// Also registers the label as MESSAGE_CTRLID, through which exchangeData sets the text and
// applyMessageFonts the font. The scroller is remembered for keyPressEvent.
QScrollArea* MsgBoxDialog::makeMessageScroller(QWidget* i_panel)
{
    auto* scroller = new QScrollArea(i_panel);
    // Tab walks the buttons only: a focused text page would show no mark of its focus. Its keys
    // reach it from the buttons (keyPressEvent).
    scroller->setFocusPolicy(Qt::NoFocus);
    messageScroller = scroller;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text stands on the panel's colour.
    scroller->setAutoFillBackground(false);
    scroller->viewport()->setAutoFillBackground(false);
    // A text longer than the box scrolls; the layout lets the scroller see the wrapped height.
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* message = new QLabel(QStringLiteral("Message"), page);
    message->setWordWrap(true);
    // Plain text keeps Qt from reading markup into a message that contains "<" or "&".
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pageLayout->addWidget(message);
    // Takes the spare height, so that a short text stays at the top of the page.
    pageLayout->addStretch(1);
    scroller->setWidget(page);
    addCtrl(MESSAGE_CTRLID, message);
    return scroller;
}

void MsgBoxDialog::assignButtonText(std::string& o_target, std::string_view i_text)
{
    o_target = padButtonText(i_text);
}

void MsgBoxDialog::setSize(int i_width, int i_height)
{
    const WindowSize size = capToWorkArea(i_width, i_height);
    wantedWidth = size.width;
    wantedHeight = size.height;
    fitToText = true;
}

void MsgBoxDialog::fitWindowToText()
{
    // The button texts are counted with the blanks padButtonText put around them, as these need
    // room too.
    MsgBoxTextFacts facts;
    facts.textLength = textLength;
    facts.lineCount = lineCount;
    facts.buttonAndCheckBoxChars = static_cast<int>(button1Text.size() + button2Text.size() + button3Text.size() +
                                                    checkBoxText[0].size());
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no arguments. The call may also change fonts, which the later font steps read.
    const WindowSize size = ::fitWindowToText(templateId, {wantedWidth, wantedHeight}, fonts, facts);
    wantedWidth = size.width;
    wantedHeight = size.height;
}

void MsgBoxDialog::onInitDialog()
{
    // Both limits set to the same height pin the font to one size, which is mode 1.
    // prepareMsgBoxDialog passes equal limits when the message boxes do not use the standard
    // sizes.
    const int mode = fonts.maxFontPxSet && fonts.minFontPxSet && fonts.minFontPx == fonts.maxFontPx ? 1 : 0;
    const int shrink = !isHighResScreen && screenDpiX > 156 ? 4 : 0;
    setupFontsAndStdCtrls(mode, ctrlFontPoints, shrink);

    // The ids must be settled before the texts, the layout and the default button, which all go
    // through button1Id and button2Id. A template with keepTemplateLayout has set them itself.
    if (isMsgTemplate(templateId)) {
        button1Id = MSG_BUTTON1_CTRLID;
        button2Id = MSG_BUTTON2_CTRLID;
    } else if (!keepTemplateLayout) {
        button1Id = ui::IDOK_DLGRESULT;
        button2Id = ui::IDCANCEL_DLGRESULT;
        checkBoxPresent[1] = false;
    }
    if (!button1Text.empty())
        setCtrlText(button1Id, button1Text);
    if (!button2Text.empty())
        setCtrlText(button2Id, button2Text);
    if (!button3Text.empty())
        setCtrlText(MSG_BUTTON3_CTRLID, button3Text);

    layOut();
    applyDefaultButton();

    applyMessageFonts();
    // The reminder's box keeps its small font on every screen.
    if (isHighResScreen && templateId != REMINDER_TEMPLATE_ID && hasCtrl(MSG_CHECKBOX_CTRLID))
        applyCtrlFont(MSG_CHECKBOX_CTRLID);

    QorDialogBase::onInitDialog();
    focusDefaultButton();
}

// The reminder dialog sizes its own texts whatever the message boxes' font mode says.
void MsgBoxDialog::applyMessageFonts()
{
    if (templateId == REMINDER_TEMPLATE_ID) {
        for (const int id : {HIDDEN_NOTICE_CTRLID, QUESTION_CTRLID, LEAD_TIME_CTRLID}) {
            if (hasCtrl(id))
                setCtrlFont(id, 1, smallTextFontPx());
        }
        setCtrlFont(MESSAGE_CTRLID, 0, CfgVars::alarmDlgFontMode != 0 ? 0 : getStdFontHeightByScreen());
    } else if (CfgVars::msgDlgsFontSizeMode == 1) {
        applyGlobalDlgFont();
        // Made from the font description as applyGlobalDlgFont leaves it, so this line has to
        // follow that call. The font goes straight to IdDialog::setCtrlFont instead of the variant
        // that takes a mode and a height.
        msgFont = ui::makeFont(fonts.fontDesc.height, fonts.fontDesc.weight, fonts.fontDesc.face);
        msgFontMade = true;
        IdDialog::setCtrlFont(MESSAGE_CTRLID, msgFont);
    } else {
        setCtrlFont(MESSAGE_CTRLID, 0, 0);
    }
}

void MsgBoxDialog::layOut()
{
    // Such a template gets fonts only; window size, button sizes and margins stay as it made them.
    if (keepTemplateLayout) {
        for (int id : {button1Id, button2Id})
            applyCtrlFont(id);
        applyMsgCheckBoxFont();
        return;
    }
    // Both sizes must be positive to count. Otherwise the template's size is used and the wanted
    // size stays unchanged: with 0 by 0 the button plan below falls back to its smallest margin
    // and additions.
    if (wantedWidth > 0 && wantedHeight > 0) {
        if (fitToText)
            fitWindowToText();
        resize(wantedWidth, wantedHeight);
    } else {
        const WindowSize size = templateSize(templateId);
        resize(size.width, size.height);
    }
    for (int id : {button1Id, button2Id, static_cast<int>(MSG_BUTTON3_CTRLID)})
        applyCtrlFont(id);

    // For templates other than 240 the third text is passed as empty, which makes the plan hide
    // that button.
    const bool thirdButtonOffered = templateId == 240;
    const MsgBoxButtonPlan plan = planMsgBoxButtons(
        {wantedWidth, wantedHeight}, {button1Text, button2Text, thirdButtonOffered ? button3Text : std::string()},
        showButton2, keepButton3Height);
    margin = plan.margin;

    const MsgBoxButtonSize* sizes[] = {&plan.button1, &plan.button2, &plan.button3};
    const int ids[] = {button1Id, button2Id, MSG_BUTTON3_CTRLID};
    for (int i = 0; i < 3; ++i) {
        QWidget* button = ctrl(ids[i]);
        if (button == nullptr)
            continue;
        // Hiding has to happen here, before focusDefaultButton, which skips a hidden button.
        button->setVisible(sizes[i]->shown);
        if (sizes[i]->shown)
            button->setFixedSize(sizes[i]->width, sizes[i]->height);
    }

    if (grid != nullptr) {
        grid->setContentsMargins(margin, margin, margin, margin);
        grid->setSpacing(margin);
        bottomRow->setSpacing(margin);
        // The text keeps a margin from the panel's sides.
        frame->layout()->setContentsMargins(margin, 0, margin, 0);
    }
    applyMsgCheckBoxFont();
}

// Unless the boxes follow the dialog font, their check box speaks in the small font of the lines
// beside a message.
void MsgBoxDialog::applyMsgCheckBoxFont()
{
    if ((templateId == 183 || templateId == REMINDER_TEMPLATE_ID) && CfgVars::msgDlgsFontSizeMode == 0 &&
        hasCtrl(MSG_CHECKBOX_CTRLID))
        setCtrlFont(MSG_CHECKBOX_CTRLID, 1, smallTextFontPx());
}

bool MsgBoxDialog::isButton2Default() const
{
    // Asks for both buttons to exist because applyDefaultButton uses the two pointers without a
    // check of its own. Its casts also require that the controls under these ids are QPushButtons.
    return button2IsDefault && showButton2 && hasCtrl(button1Id) && hasCtrl(button2Id);
}

void MsgBoxDialog::applyDefaultButton()
{
    if (!isButton2Default())
        return;
    static_cast<QPushButton*>(ctrl(button1Id))->setDefault(false);
    static_cast<QPushButton*>(ctrl(button2Id))->setDefault(true);
}

void MsgBoxDialog::focusDefaultButton()
{
    QWidget* button = ctrl(isButton2Default() ? button2Id : button1Id);
    // isHidden tells whether the button itself was hidden. isVisible would be false for every
    // button here, since the dialog is not on the screen yet during onInitDialog.
    if (button != nullptr && !button->isHidden())
        button->setFocus();
}

// The focus is marked from the start, as after a Tab, so that the keyboard user sees what Space
// presses (showing a window clears the mark).
void MsgBoxDialog::showEvent(QShowEvent* i_event)
{
    QorDialogBase::showEvent(i_event);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void MsgBoxDialog::keyPressEvent(QKeyEvent* i_event)
{
    const bool pageUp = i_event->key() == Qt::Key_PageUp;
    if (messageScroller != nullptr && (pageUp || i_event->key() == Qt::Key_PageDown)) {
        // Scrolls by one page and ends the handling of the key; other keys go on to the base
        // class.
        messageScroller->verticalScrollBar()->triggerAction(pageUp ? QAbstractSlider::SliderPageStepSub
                                                                   : QAbstractSlider::SliderPageStepAdd);
        return;
    }
    QorDialogBase::keyPressEvent(i_event);
}

void MsgBoxDialog::exchangeData(bool i_save)
{
    // Nothing is read back from the controls here: the outcome of the box is in result.
    if (i_save)
        return;
    // Texts are shown as they are: an "&" needs no doubling here.
    if (!titleStr.empty())
        setCaption(titleStr);
    if (!textStr.empty())
        setCtrlText(MESSAGE_CTRLID, textStr);
}

void MsgBoxDialog::onOk()
{
    // Calls IdDialog directly, so a version of onOk in QorDialogBase would not run.
    IdDialog::onOk();
}

void MsgBoxDialog::onCancel()
{
    // Without allowCancel the request is dropped and the box stays open until a button answers it.
    if (!allowCancel)
        return;
    result = 2;
    endDialog(ui::IDCANCEL_DLGRESULT);
}

void MsgBoxDialog::onButton1()
{
    // Set before onOk, which closes the box, so that the code is in place for an override of onOk
    // and for the caller.
    result = 6;
    onOk();
}

void MsgBoxDialog::onButton2()
{
    // Stays 7 even where the button reads "Abbrechen"; 2 comes from onCancel alone. This button
    // also works when allowCancel is false.
    result = 7;
    onOk();
}

void MsgBoxDialog::onButton3()
{
    result = 1336;
    onOk();
}

ui::CtlColours MsgBoxDialog::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    // msgTextColour is worked out in the constructor, from the look and scheme in force at that
    // time.
    return chooseMsgBoxCtlColours(i_id, i_kind, highlightCtrlIds, ctlColorMode, scheme, msgTextColour);
}
