/*
 * Turns a button click into a pair of choice number and end code for the owner. The constructor
 * settles the look's colours and the user's rights, ties the handlers to control numbers and then
 * builds the widgets, which carry the same numbers. Handlers that end the dialog go through
 * choose(); the portable one first settles portableFolder, while the all-users one leaves its
 * folder test for later.
 */
#include "dialogs/SingleMultiUserChoiceDialog.h"

#include "dialogs/WritableFolder.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/DataLocationChoiceTexts.h"
#include "dialogs/DialogColours.h"
#include "dialogs/MsgBoxSizing.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "platform/UserRights.h"
#include "render/ColourArithmetic.h"
#include "render/ColourThemes.h"
#include "settings/CfgVars.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;
// Yellow only when read as 0xBBGGRR: red 255, green 255, blue 128. Read as 0xRRGGBB the same
// number would be a light cyan.
constexpr std::uint32_t headerYellow = 0x80FFFF;
constexpr std::uint32_t noteColour = 0x5028D0;

// Both tables are indexed by column from the left, and neither the control numbers nor the choices
// ascend with it: column 1 holds button 1109 with choice 2, column 2 holds button 1108 with choice
// 1.
constexpr std::array<int, 4> columnHeaderIds{DLC_HEADER1_CTRLID, DLC_HEADER2_CTRLID, DLC_HEADER3_CTRLID,
                                             DLC_HEADER4_CTRLID};
constexpr std::array<int, 4> columnButtonIds{DLC_PER_USER_CTRLID, DLC_USER_CHOSEN_CTRLID, DLC_ALL_USERS_CTRLID,
                                             DLC_PORTABLE_CTRLID};

// The values of choiceResult.
constexpr int perUserChoice = 0;
constexpr int allUsersChoice = 1;
constexpr int userChosenChoice = 2;
constexpr int portableChoice = 3;
constexpr int backChoice = 4;

}  // namespace

SingleMultiUserChoiceDialog::SingleMultiUserChoiceDialog()
    // Asked here rather than passed in, so that every caller gets the same answer about the user.
    : QorDialogBase(172), isUserAdmin(platform::isAdministrator()), testDirWritable(testDirWritableWithDialog),
      lookDlgColour(getAppLookBaseColour(CfgVars::appLook)),
      lookTextColour(getAppLookSecondColour(CfgVars::appLook))
{
    // The whole dialog stands on the look's dialog colour.
    scheme.dlgBgColour = lookDlgColour;
    scheme.highlightColour = lookDlgColour;

    onCommand(DLC_PER_USER_CTRLID, [this] { choose(perUserChoice, ui::IDOK_DLGRESULT); });
    onCommand(DLC_USER_CHOSEN_CTRLID, [this] { choose(userChosenChoice, ui::IDOK_DLGRESULT); });
    onCommand(DLC_ALL_USERS_CTRLID, [this] { onAllUsers(); });
    onCommand(DLC_PORTABLE_CTRLID, [this] { onPortable(); });
    // Back shares the Cancel end code and differs only in choiceResult. Since choiceResult starts
    // at 0, which also means per user, an owner has to look at the end code before it trusts the
    // number.
    onCommand(DLC_BACK_CTRLID, [this] { choose(backChoice, ui::IDCANCEL_DLGRESULT); });
    onCommand(DLC_OTHER_WAYS_CTRLID, [] {
        std::string text;
        for (const std::string_view part : otherDataLocationWaysStrs)
            text += part;
        showAppMsgBox(text, 800, 600);
    });
    buildTemplate();
}

void SingleMultiUserChoiceDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Speicherort für Events und Konfiguration auswählen"));
    auto* page = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(makeIconLabel(), 0, Qt::AlignTop);
    top->addWidget(makeLabel(*this, this, DLC_INTRO_CTRLID, dataLocationIntroStr), 1);
    page->addLayout(top);
    buildColumns(page);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeLabel(*this, this, DLC_NOTE_CTRLID, dataLocationNoteStr), 1);
    // The element type of the list is deduced from its first entry, so that one must spell out the
    // pair; the entries after it can then be plain braces.
    for (const auto& [id, text] :
         {std::pair<int, std::string_view>{DLC_OTHER_WAYS_CTRLID, "Ihr Wunsch noch nicht dabei ?"},
          {DLC_BACK_CTRLID, "ZURÜCK\nzum letzten Dialog"_w1252},
          {CANCEL_CTRLID, "Abbrechen und\nProgramm verlassen"}})
        bottom->addWidget(makeCtrl<QPushButton>(*this, this, id, text), 0, Qt::AlignBottom);
    page->addLayout(bottom);
}

void SingleMultiUserChoiceDialog::buildColumns(QVBoxLayout* io_page)
{
    auto* columns = new QGridLayout;
    // The four columns share the template's width.
    const int buttonTextWidth = templateSizeToPixels(110, 0).width;
    for (int column = 0; column < 4; ++column) {
        const DataLocationColumnTexts& texts = dataLocationColumnStrs[column];
        columns->addWidget(makeLabel(*this, this, columnHeaderIds[column], texts.header), 0, column);
        auto* button = makeWrappedButton(*this, this, columnButtonIds[column], texts.button, buttonTextWidth);
        button->setDefault(column == 0);
        // A push button normally keeps a fixed height. Expanding lets each one fill its grid row,
        // so that buttons with fewer lines of text end up as tall as their neighbours.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        columns->addWidget(button, 1, column);
        auto* labels = new QVBoxLayout;
        for (const std::string_view label : texts.labels) {
            // An empty entry gets no label, because even a label without text would take up
            // spacing in the column.
            if (!label.empty())
                labels->addWidget(makeLabel(*this, this, NO_CTRLID, label));
        }
        labels->addStretch(1);
        columns->addLayout(labels, 2, column);
        columns->setColumnStretch(column, 1);
    }
    io_page->addLayout(columns, 1);
}

void SingleMultiUserChoiceDialog::onInitDialog()
{
    QorDialogBase::onInitDialog();
    sizeToTemplate(523, 329);
}

void SingleMultiUserChoiceDialog::choose(int i_choice, int i_endCode)
{
    choiceResult = i_choice;
    endDialog(i_endCode);
}

void SingleMultiUserChoiceDialog::onAllUsers()
{
    // The shared data lie in the folder for all users, not beside the program: that folder is
    // tested once chosen, with the advice for its administrator.
    choose(allUsersChoice, ui::IDOK_DLGRESULT);
}

// Ends with OK even when the test came back with an empty folder, so the owner has to check
// portableFolder as well as the choice.
void SingleMultiUserChoiceDialog::onPortable()
{
    // The user learns whether the folder is writable and may pick another in its place; the choice
    // stands either way.
    portableFolder = isUserAdmin ? getExeFolderStr() : testDirWritable(getExeFolderStr());
    choose(portableChoice, ui::IDOK_DLGRESULT);
}

ui::CtlColours SingleMultiUserChoiceDialog::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    switch (i_id) {
    case DLC_NOTE_CTRLID: return {white, noteColour};
    case DLC_HEADER1_CTRLID: return {black, headerYellow};
    case DLC_HEADER2_CTRLID:
    case DLC_HEADER3_CTRLID:
    case DLC_HEADER4_CTRLID: return {black, adjustColourLightness(headerYellow, true, 1.2f)};
    default: break;
    }
    // Reached only by controls without a fixed colour above. The dialog's own area has no text, so
    // only its background is given.
    if (i_kind == ui::DIALOG_CTLKIND)
        return {std::nullopt, lookDlgColour};
    if (i_kind == ui::STATIC_CTLKIND)
        return {lookTextColour, lookDlgColour};
    return {};
}
