/*
 * Builds and runs the reminder message box: a coloured panel with the reminder text, lead time,
 * notices and edit and info buttons, above a check box and two answer buttons. The constructor
 * creates the controls with placeholder texts, fillAlarmDialogTexts then stores the texts, fonts
 * and flags of one event in the dialog's members, and onInitDialog copies those members into the
 * controls when the dialog starts. So the filling has to come before the dialog is run. Which
 * answer sits on which button depends on a setting that is read both when the texts are filled and
 * when an edit in the dialog rules an answer out.
 */
#include "app/AlarmDialog.h"

#include "app/ReminderKey.h"
#include "datetime/QorDateTime.h"
#include "dialogs/CColorButton.h"
#include "messages/DialogFontSizes.h"
#include "messages/ReminderDialogInfo.h"
#include "entry/EntryGlobals.h"
#include "event/AlarmTexts.h"
#include "event/Event.h"
#include "foundation/ScreenMetrics.h"
#include "render/ColourArithmetic.h"
#include "settings/CfgVars.h"
#include "settings/DefaultFontFace.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int templateWidthDlu = 382;
constexpr int templateHeightDlu = 217;
constexpr int highDpiLimit = 108;
constexpr int pictureSizePx = 64;

// Colours hold red in the lowest byte, the order in which isLightBackground takes them apart:
// 0x1800B4 is red 180, green 0, blue 24.
constexpr std::uint32_t messageTextColour = 0x1800B4;
constexpr std::uint32_t typeTextShade = 0x383838;
constexpr std::uint32_t leadTimeTextShade = 0x404040;
constexpr std::uint32_t hiddenNoticeTextColour = 0x808080;
constexpr std::uint32_t lightCheckBoxText = 0xF0F0F0;
constexpr std::uint32_t colourButtonText = 0x00FFFF;
constexpr std::uint32_t colourButtonFace = 0x909090;
constexpr std::uint32_t colourButtonHoverFace = 0x303030;

QLabel* makeWrappedLabel(const char* i_text, QWidget* i_parent)
{
    auto* label = new QLabel(QString::fromLatin1(i_text), i_parent);
    label->setWordWrap(true);
    // Plain text keeps Qt from interpreting characters such as < in an event's text as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* makeAnswerButton(const char* i_text, bool i_default, QWidget* i_parent)
{
    auto* button = new QPushButton(QString::fromLatin1(i_text), i_parent);
    button->setDefault(i_default);
    return button;
}

CColorButton* makeColourButton(const char* i_text, QWidget* i_parent)
{
    auto* button = new CColorButton(i_parent);
    button->setText(QString::fromLatin1(i_text));
    // A click on it must not make it the button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

// The dialog's background counts as light by its channel sum, or a lower sum without much green
// and blue.
bool isLightBackground(std::uint32_t i_colour)
{
    const unsigned red = i_colour & 0xFFu;
    const unsigned green = (i_colour >> 8) & 0xFFu;
    const unsigned blue = (i_colour >> 16) & 0xFFu;
    const unsigned sum = red + green + blue;
    // Examples: 192/192/192 sums to 576 and is light; 255/150/0 sums to only 405 but passes the
    // second test; 128/128/128 gives exactly 384 and counts as dark.
    return sum > 512 || (sum > 384 && green < 200 && blue < 128);
}

// The one place that decides the button order. Button texts and the disabling of answers both ask
// here, so they agree as long as the setting does not change while the dialog is open.
bool isAgainFirst()
{
    return CfgVars::defaultRemindButtonIdx != 0;
}

}  // namespace

AlarmDialog::AlarmDialog() : MsgBoxDialog(REMINDER_TEMPLATE_ID)
{
    keepTemplateLayout = true;
    fitToText = false;
    // Tells the base class which controls are its two buttons; the same ids are given to the
    // answer buttons in buildTemplate.
    button1Id = FIRST_BUTTON_CTRLID;
    button2Id = SECOND_BUTTON_CTRLID;
    onCommand(FIRST_BUTTON_CTRLID, [this] { onButton1(); });
    onCommand(SECOND_BUTTON_CTRLID, [this] { onButton2(); });
    // The check box works as a button: ticking it asks at once to close the dialog, without a
    // further answer.
    onCommand(MSG_CHECKBOX_CTRLID, [this] { onCloseRequest(); });
    onCommand(INFO_BUTTON_CTRLID, [this] { onInfoButton(); });
    onCommand(EDIT_BUTTON_CTRLID, [this] { onEditButton(); });
    buildTemplate();
}

// Creates each control and registers it under its id with addCtrl, which is how the later code
// reaches it. Only the edit and info buttons are also kept as members, because their colours are
// set directly.
void AlarmDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* grid = new QGridLayout(this);

    // The panel behind the texts, with the symbol, the reminder text and the column at the right.
    auto* panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    addCtrl(FRAME_CTRLID, panel);
    auto* panelGrid = new QGridLayout(panel);
    auto* symbol = makeIconLabel();
    symbol->setParent(panel);
    addCtrl(SYMBOL_CTRLID, symbol);
    panelGrid->addWidget(symbol, 0, 0, Qt::AlignTop | Qt::AlignLeft);

    panelGrid->addWidget(makeMessageScroller(panel), 0, 1);

    auto* column = new QVBoxLayout;
    auto* picture = new QLabel(panel);
    QIcon pictureIcon = QIcon::fromTheme(QStringLiteral("x-office-calendar"));
    // A desktop theme without this icon yields a null icon, so the style's information symbol
    // takes its place.
    if (pictureIcon.isNull())
        pictureIcon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    picture->setPixmap(pictureIcon.pixmap(pictureSizePx, pictureSizePx));
    addCtrl(PICTURE_CTRLID, picture);
    // The picture's right edge lines up with the panel's.
    column->addWidget(picture, 0, Qt::AlignRight);
    auto* leadTime = makeWrappedLabel("", panel);
    addCtrl(LEAD_TIME_CTRLID, leadTime);
    column->addWidget(leadTime);
    auto* editRow = new QHBoxLayout;
    editRow->addStretch(1);
    editButton = makeColourButton("Bearbeiten", panel);
    infoButton = makeColourButton("Info", panel);
    addCtrl(EDIT_BUTTON_CTRLID, editButton);
    addCtrl(INFO_BUTTON_CTRLID, infoButton);
    editRow->addWidget(editButton);
    editRow->addWidget(infoButton);
    column->addLayout(editRow);
    auto* hidden = makeWrappedLabel("", panel);
    addCtrl(HIDDEN_NOTICE_CTRLID, hidden);
    column->addWidget(hidden);
    column->addStretch(1);
    auto* questionLabel = makeWrappedLabel("ButtonHint", panel);
    addCtrl(QUESTION_CTRLID, questionLabel);
    column->addWidget(questionLabel);
    panelGrid->addLayout(column, 0, 2);
    panelGrid->setColumnStretch(1, 3);
    panelGrid->setColumnStretch(2, 2);

    auto* typeText = makeWrappedLabel("Wird dynamisch gesetzt", panel);
    addCtrl(TYPE_TEXT_CTRLID, typeText);
    panelGrid->addWidget(typeText, 1, 0, 1, 3);
    // The panel spans both columns and its row takes the spare height; check box and answers stay
    // at their natural height below.
    grid->addWidget(panel, 0, 0, 1, 2);
    grid->setRowStretch(0, 1);

    auto* checkBox = new QCheckBox(this);
    addCtrl(MSG_CHECKBOX_CTRLID, checkBox);
    grid->addWidget(checkBox, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    auto* answers = new QHBoxLayout;
    answers->addStretch(1);
    auto* first = makeAnswerButton("OK", true, this);
    auto* second = makeAnswerButton("Abbrechen", false, this);
    addCtrl(FIRST_BUTTON_CTRLID, first);
    addCtrl(SECOND_BUTTON_CTRLID, second);
    answers->addWidget(first);
    answers->addWidget(second);
    grid->addLayout(answers, 1, 1);
}

void AlarmDialog::onInitDialog()
{
    ctrlFontPoints = screenDpiX >= highDpiLimit ? 13 : 12;
    // Mode 0 takes the general font weight, every other mode the dialog's own: 700 for setting 1,
    // else 400. This replaces the weight of 400 that fillAlarmDialogTexts enters in mode 1.
    if (CfgVars::alarmDlgFontMode == 0)
        fonts.fontDesc.weight = CfgVars::fontWeight;
    else
        fonts.fontDesc.weight = CfgVars::alarmDlgFontWeight == 1 ? 700 : 400;

    if (!question.empty())
        setCtrlText(QUESTION_CTRLID, question);
    if (!leadTimeInfo.empty())
        setCtrlText(LEAD_TIME_CTRLID, leadTimeInfo);
    if (!hiddenNotice.empty())
        setCtrlText(HIDDEN_NOTICE_CTRLID, hiddenNotice);
    // Labels without text are hidden, so they take no room in the right column.
    showCtrl(LEAD_TIME_CTRLID, !leadTimeInfo.empty());
    showCtrl(HIDDEN_NOTICE_CTRLID, !hiddenNotice.empty());
    showCtrl(QUESTION_CTRLID, showQuestion);
    for (CColorButton* button : {infoButton, editButton})
        button->setColors(colourButtonText, colourButtonFace, colourButtonText, colourButtonHoverFace);
    setCtrlText(TYPE_TEXT_CTRLID, reminderTypeText);
    setCtrlText(MSG_CHECKBOX_CTRLID, checkBoxText[0]);
    setCtrlChecked(MSG_CHECKBOX_CTRLID, checkBoxChecked[0]);

    MsgBoxDialog::onInitDialog();
    for (const int id : {INFO_BUTTON_CTRLID, EDIT_BUTTON_CTRLID, TYPE_TEXT_CTRLID})
        applyCtrlFont(id);
    sizeToTemplate(templateWidthDlu, templateHeightDlu);
    focusCtrl(FIRST_BUTTON_CTRLID);
}

// Texts inside the panel get the panel's colour as background, not the dialog's. On a light dialog
// background the frame and the check box name no text colour of their own; on a dark one they get
// an explicit one.
ui::CtlColours AlarmDialog::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    const std::uint32_t panelColour = scheme.highlightColour;
    const bool isLight = isLightBackground(scheme.dlgBgColour);
    switch (i_id) {
    case MESSAGE_CTRLID:
        return {messageTextColour, panelColour};
    case TYPE_TEXT_CTRLID:
        // The text is a darker shade of the dialog background: 0xF0F0F0 less 0x383838 gives
        // 0xB8B8B8.
        return {subtractColourSaturated(scheme.dlgBgColour, typeTextShade), panelColour};
    case LEAD_TIME_CTRLID:
        return {subtractColourSaturated(scheme.dlgBgColour, leadTimeTextShade), panelColour};
    case HIDDEN_NOTICE_CTRLID:
        return {hiddenNoticeTextColour, panelColour};
    case FRAME_CTRLID:
        return {isLight ? std::nullopt : std::optional<std::uint32_t>(msgTextColour), panelColour};
    case MSG_CHECKBOX_CTRLID:
        return {isLight ? std::nullopt : std::optional<std::uint32_t>(lightCheckBoxText),
                chooseDlgBgCheckBoxColours(scheme).background};
    default:
        return QorDialogBase::handleCtlColor(i_id, i_kind);
    }
}

// Without permission to cancel, the dialog stays open and the tick that the click has just set is
// taken back. Otherwise result 2 is stored before the dialog ends.
void AlarmDialog::onCloseRequest()
{
    if (!allowCancel) {
        setCtrlChecked(MSG_CHECKBOX_CTRLID, false);
        return;
    }
    result = 2;
    endDialog(ui::IDCANCEL_DLGRESULT);
}

void AlarmDialog::onInfoButton()
{
    showAlarmDialogInfo();
}

// Lets the user edit the event while the reminder stays open. Once the event has been deleted this
// way, the flag blocks further edits, since there is no record left to open.
void AlarmDialog::onEditButton()
{
    if (event == nullptr || activeViewController == nullptr || deletedByEdit)
        return;
    // An earlier edit from this dialog rebuilt the stored arrays.
    rebindStoredRecord(*event);
    // The date picks the occurrence to edit; fillAlarmDialogTexts has set it to the day of the
    // reminded event.
    if (activeViewController->runEventInputDialog(event, true, event->selSubEventDate)) {
        edited = true;
        if (getEntryChangeKind() == ENTRY_DELETED_FROM_REMINDER) {
            deletedByEdit = true;
            enableCtrl(EDIT_BUTTON_CTRLID, false);
        }
    }
    // Runs after a cancelled edit too, so the buttons always follow the controller's latest
    // outcome.
    enableAnswersByOutcome(activeViewController->getEntryReminderOutcome());
}

// Outcome 1 disables "again", outcome 2 disables "no", any other value leaves both enabled. With
// "again" first, outcome 1 therefore greys the first button. Both states are set on each call, so
// a later edit can enable an answer again.
void AlarmDialog::enableAnswersByOutcome(int i_reminderOutcome)
{
    const int againId = isAgainFirst() ? FIRST_BUTTON_CTRLID : SECOND_BUTTON_CTRLID;
    const int noId = isAgainFirst() ? SECOND_BUTTON_CTRLID : FIRST_BUTTON_CTRLID;
    enableCtrl(againId, i_reminderOutcome != 1);
    enableCtrl(noId, i_reminderOutcome != 2);
}

// Prepares the dialog for one due event and must run before it is shown. The dialog keeps a
// pointer to io_event, which therefore has to outlive it, and the event's selected date is changed
// here.
void fillAlarmDialogTexts(AlarmDialog& io_dialog, const QorDateTime& i_eventStart, const QorDateTime& i_now,
                          Event& io_event, int i_numFurther, int i_dueKind, bool i_closingAllowed)
{
    // Built while selSubEventDate still holds the caller's value; the lines below overwrite it.
    const std::string reminderText = buildReminderText(&io_event, i_now);
    io_event.selSubEventDate = i_eventStart.getDate();
    // A series definition gets the same date, so that event and definition name the same
    // occurrence.
    if (io_event.serDef != nullptr)
        io_event.serDef->selSubEventDate = i_eventStart.getDate();
    io_dialog.hiddenNotice = buildHiddenEventNotice(io_event);
    io_dialog.setTitle(buildAlarmTitle(i_numFurther));
    io_dialog.reminderTypeText = buildReminderTypeText(i_dueKind);
    io_dialog.setText(reminderText);
    io_dialog.showQuestion = true;
    io_dialog.question = std::string(alarmQuestionText);

    const AlarmAnswerTexts answers = getAlarmAnswerTexts(screenDpiX);
    const bool againFirst = isAgainFirst();
    io_dialog.button1Text = againFirst ? answers.again : answers.no;
    io_dialog.button2Text = againFirst ? answers.no : answers.again;

    io_dialog.setAllowCancel(i_closingAllowed);
    io_dialog.setShowButton2(true);
    io_dialog.setCheckBox1Text(std::string(alarmStopCheckBoxText));
    // Starts unticked, because a tick means a request to close. The box is present and enabled
    // only where closing is allowed.
    io_dialog.checkBoxChecked[0] = false;
    io_dialog.checkBoxPresent[0] = i_closingAllowed;
    io_dialog.checkBoxEnabled[0] = i_closingAllowed;

    if (CfgVars::alarmDlgFontMode == 1)
        io_dialog.fonts.fontDesc = DlgFontDesc{-pointSizeToPixelHeight(CfgVars::alarmDlgFontPointSizeUserSpec), 400,
                                               defaultFontFace};
    io_dialog.fonts.setMaxFontPx(getStdFontHeightByScreen());
    // The larger minimum needs both measures: a screen of 2560 by 1080 still gets 12.
    io_dialog.fonts.setMinFontPx(screenWidthPx >= 2560 && screenHeightPx >= 1440 ? 16 : 12);

    io_dialog.leadTimeInfo = buildLeadTimeInfo(io_event, i_eventStart, i_now);
    io_dialog.event = &io_event;
}
