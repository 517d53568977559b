/*
 * Checks the rules that derive a dialog's colours from the chosen look and give each control its
 * text and background. computeDialogSchemeColours turns the global look colours and settings into
 * a scheme, and the choose functions pick from a scheme by mode and, for controls, by id and kind.
 * Only the scheme tests assign globals and so hold snapshots; the other tests build their schemes
 * by hand with schemeOf.
 */
#include "dialogs/DialogColours.h"

#include "dialogs/DialogCtrlIds.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

namespace {

// Keeps the look's colours across a test.
class LookColoursSnapshot {
public:
    ~LookColoursSnapshot()
    {
        dialogColour = dialog;
        appLookAccentColour = accent;
    }

private:
    // The colours are read when the object is built, so it must be declared before a test assigns
    // new ones.
    std::uint32_t dialog = dialogColour;
    std::uint32_t accent = appLookAccentColour;
};

// One frame and three unused places; the frame listed here gets a background but no text colour.
constexpr std::array<int, 4> frameOnly{FRAME_CTRLID, NO_CTRLID, NO_CTRLID, NO_CTRLID};

// Fields other than these two keep their defaults, among them a white edit background.
DialogSchemeColours schemeOf(std::uint32_t i_dlgBg, std::uint32_t i_highlight)
{
    DialogSchemeColours scheme;
    scheme.dlgBgColour = i_dlgBg;
    scheme.highlightColour = i_highlight;
    return scheme;
}

}  // namespace

TEST(DialogColours, SchemeFromTheLook)
{
    struct Case {
        int appLook;
        std::uint32_t lookDialog;
        std::uint32_t lookAccent;
        std::uint32_t dlgBg;
        std::uint32_t highlight;
    };
    // With 208 both colours are 0x101010, so the pair's darker 0x8B4215 is brought in for the
    // dialog; being brighter than 0x101010 it then changes places and ends as the highlight. With
    // 216 the pair's darker colour is 0x535353 itself, so both stay equal.
    const Case cases[] = {
        // Brighter dialog colour: the two change places.
        {216, 0xA4D4F0, 0x535353, 0x535353, 0xA4D4F0},
        // Already darker dialog colour: kept.
        {216, 0x404040, 0xE0E0E0, 0x404040, 0xE0E0E0},
        // Equal colours take the darker of the look's pair, then the ordering decides.
        {215, 0xFFDBBF, 0xFFDBBF, 0x8B4215, 0xFFDBBF},
        {208, 0x101010, 0x101010, 0x101010, 0x8B4215},
        {216, 0x535353, 0x535353, 0x535353, 0x535353},
        {209, 0xDEDEDE, 0xDEDEDE, 0x000000, 0xDEDEDE},
        // Looks without a pair: black.
        {212, 0xDCDCDC, 0xDCDCDC, 0x000000, 0xDCDCDC},
        {230, 0xDCDCDC, 0xDCDCDC, 0x000000, 0xDCDCDC},
    };
    const CfgVarsSnapshot settings;
    const LookColoursSnapshot look;
    CfgVars::doShowColoredDialogs = true;
    CfgVars::doShowOsBgColorForEditFlds = false;
    for (const Case& c : cases) {
        CfgVars::appLook = c.appLook;
        dialogColour = c.lookDialog;
        appLookAccentColour = c.lookAccent;
        // The argument is the desktop's field colour; with doShowOsBgColorForEditFlds off it must
        // not show, and the edit background stays white.
        const DialogSchemeColours scheme = computeDialogSchemeColours(0x123456);
        EXPECT_EQ(scheme.dlgBgColour, c.dlgBg) << c.appLook << " " << std::hex << c.lookDialog;
        EXPECT_EQ(scheme.highlightColour, c.highlight) << c.appLook << " " << std::hex << c.lookDialog;
        EXPECT_EQ(scheme.editBgColour, 0xFFFFFFu);
    }

    // The shaded variant divides the channels by 1.2, rounded: 240, 212, 164 give 200, 177, 137.
    CfgVars::appLook = 216;
    dialogColour = 0xA4D4F0;
    appLookAccentColour = 0x535353;
    // The highlight is 0xA4D4F0 here, after the two colours changed places. Its first channel sits
    // in the lowest byte, so 200, 177 and 137, or C8, B1 and 89 in hexadecimal, read 0x89B1C8.
    EXPECT_EQ(computeDialogSchemeColours(0).shadedHighlightColour, 0x89B1C8u);
}

TEST(DialogColours, PlainSchemeWithoutColouredDialogs)
{
    const CfgVarsSnapshot settings;
    CfgVars::doShowColoredDialogs = false;
    CfgVars::doShowOsBgColorForEditFlds = true;
    const DialogSchemeColours scheme = computeDialogSchemeColours(0xE0E8F0);
    EXPECT_EQ(scheme.dlgBgColour, 0xF0F0F0u);
    EXPECT_EQ(scheme.highlightColour, 0xFFFFFFu);
    EXPECT_EQ(scheme.shadedHighlightColour, 0xF0F0F0u);
    EXPECT_EQ(scheme.editBgColour, 0xE0E8F0u) << "the desktop's field colour when asked for";
}

TEST(DialogColours, StaticTextColourByMode)
{
    struct Case {
        int mode;
        std::uint32_t dlgBg;
        std::uint32_t highlight;
        std::uint32_t text;
    };
    // Mode 1 puts the text on the highlight colour and mode 0 on the dialog background, and light
    // or dark is judged by that ground. Strong and weak are not one fixed channel distance:
    // 0x404040 and 0x707070 lie 48 apart and count as weak, 0x000008 and 0x303030 lie no more than
    // 48 apart and count as strong.
    const Case cases[] = {
        {1, 0x535353, 0xA4D4F0, 0x000000},  // light panels: black
        {1, 0x000008, 0x303030, 0x000008},  // dark panels, strong contrast: the background colour
        {1, 0x202020, 0x303030, 0xFFFFFF},  // dark panels, weak contrast: white
        {0, 0x202020, 0xFFFFFF, 0xFFFFFF},  // strong contrast: the highlight colour
        {0, 0xC0C0C0, 0xFFFFFF, 0x000000},  // weak contrast on a light background
        {0, 0x404040, 0x707070, 0xFFFFFF},  // weak contrast on a dark background
        {0, 0x000000, 0x000000, 0xFFFFFF},  // black on black has no contrast at all
        {0, 0x000000, 0x808080, 0x808080},  // against black any colour contrasts
        {2, 0x000000, 0x000000, 0x000000},  // other modes: black
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseStaticTextColour(c.mode, schemeOf(c.dlgBg, c.highlight)), c.text)
            << c.mode << " " << std::hex << c.dlgBg << " " << c.highlight;
    }
}

TEST(DialogColours, ControlColoursByKind)
{
    using ui::CtlColours;
    const DialogSchemeColours scheme = schemeOf(0x535353, 0xA4D4F0);
    const std::optional<std::uint32_t> none;

    EXPECT_EQ(chooseDialogCtlColours(FRAME_CTRLID, ui::STATIC_CTLKIND, frameOnly, 1, scheme),
              (CtlColours{none, 0xA4D4F0}));
    EXPECT_EQ(chooseDialogCtlColours(LABEL1_CTRLID, ui::STATIC_CTLKIND, frameOnly, 1, scheme),
              (CtlColours{0x000000, 0xA4D4F0}));
    // 0x535353 against 0xA4D4F0 is too weak a contrast for mode 0, so the text is white instead of
    // the highlight colour.
    EXPECT_EQ(chooseDialogCtlColours(LABEL1_CTRLID, ui::STATIC_CTLKIND, frameOnly, 0, scheme),
              (CtlColours{0xFFFFFF, 0x535353}));
    EXPECT_EQ(chooseDialogCtlColours(LABEL1_CTRLID, ui::STATIC_CTLKIND, frameOnly, 3, scheme), CtlColours{});
    EXPECT_EQ(chooseDialogCtlColours(0, ui::DIALOG_CTLKIND, frameOnly, 1, scheme), (CtlColours{none, 0x535353}));
    EXPECT_EQ(chooseDialogCtlColours(OK_CTRLID, ui::BUTTON_CTLKIND, frameOnly, 1, scheme), CtlColours{});
    EXPECT_EQ(chooseDialogCtlColours(INPUT_CTRLID, ui::EDIT_CTLKIND, frameOnly, 0, scheme),
              (CtlColours{0x000000, 0xFFFFFF}));

    // Edit fields keep a readable text even where the statics' colour would vanish on them.
    DialogSchemeColours darkFields = schemeOf(0x202020, 0xFFFFFF);
    EXPECT_EQ(chooseStaticTextColour(0, darkFields), 0xFFFFFFu);
    EXPECT_EQ(chooseDialogCtlColours(INPUT_CTRLID, ui::EDIT_CTLKIND, frameOnly, 0, darkFields),
              (CtlColours{0x000000, 0xFFFFFF}));
    // The text follows the field's own background: black on white, white on 0x303030. A list box
    // is coloured like an edit field.
    darkFields.editBgColour = 0x303030;
    EXPECT_EQ(chooseDialogCtlColours(INPUT_CTRLID, ui::LISTBOX_CTLKIND, frameOnly, 1, darkFields),
              (CtlColours{0xFFFFFF, 0x303030}));
}

TEST(DialogColours, MessageBoxTextAndCheckBox)
{
    using ui::CtlColours;
    const std::optional<std::uint32_t> none;
    const DialogSchemeColours dark = schemeOf(0x535353, 0xA4D4F0);
    const DialogSchemeColours light = schemeOf(0xF0F0F0, 0xFFFFFF);

    EXPECT_EQ(getMsgTextColour(216, dark), 0x000000u);
    EXPECT_EQ(getMsgTextColour(217, dark), 0x535353u);

    // The last argument is the message's text colour, here the one getMsgTextColour gives for look
    // 217.
    EXPECT_EQ(chooseMsgBoxCtlColours(MESSAGE_CTRLID, ui::STATIC_CTLKIND, frameOnly, 1, dark, 0x535353),
              (CtlColours{0x535353, 0xA4D4F0}));
    EXPECT_EQ(chooseMsgBoxCtlColours(FRAME_CTRLID, ui::STATIC_CTLKIND, frameOnly, 1, light, 0xF0F0F0),
              (CtlColours{none, 0xFFFFFF}));
    // The check box stands on the dialog background and gets a light text when that is dark; on
    // the light scheme below its text colour stays unset. The 0 passed as message colour does not
    // show in either.
    EXPECT_EQ(chooseMsgBoxCtlColours(MSG_CHECKBOX_CTRLID, ui::STATIC_CTLKIND, frameOnly, 1, dark, 0),
              (CtlColours{0xF0F0F0, 0x535353}));
    EXPECT_EQ(chooseMsgBoxCtlColours(MSG_CHECKBOX_CTRLID, ui::STATIC_CTLKIND, frameOnly, 1, light, 0),
              (CtlColours{none, 0xF0F0F0}));
    EXPECT_EQ(chooseMsgBoxCtlColours(MSG_BUTTON1_CTRLID, ui::BUTTON_CTLKIND, frameOnly, 1, dark, 0), CtlColours{});
}
