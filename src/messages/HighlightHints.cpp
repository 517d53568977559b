/*
 * Tells the user when a highlight style just given to events will not be visible, and offers to
 * switch on the option that hides it. Two functions only show a box and return its answer; the two
 * hint functions test the options first, act on the answer and see to the redraw. The options
 * belong to CfgVars, while the wish to see the highlight hint lives in a variable of its own.
 */
#include "messages/HighlightHints.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

#include <string_view>

bool doShowHighlightOffHint = true;

namespace {

// The last sentence quotes the second button of showHighlightOptionNoEffectHint, so the two must
// be changed together.
constexpr std::string_view highlightNoEffectText =
    "Ihre Aktion wird zunächst keine sichtbaren Auswirkungen haben!\n\n"
    "Die Option \"Hervorgehobene Events auffällig darstellen\" (Menü \"Ansicht\", Untermenü \"Verborgene / "
    "hervorgehobene / ausgegraute Events\") ist zur Zeit ausgeschaltet.\n\n"
    "Die gewählte Hervorhebung wurde zwar beim ausgewählten Event bzw. bei den ausgewählten Events gespeichert, "
    "sie wird aber erst sichtbar, wenn Sie diese Option wieder einschalten.\n\n"
    "Mit \"Hervorhebungen wieder anzeigen\" schalten Sie die Option sofort wieder ein."_w1252;

constexpr std::string_view greyedHiddenText =
    "Das soeben eingegebene oder bearbeitete Event wird zunächst nicht sichtbar sein!\n\n"
    "Sie haben dem Event die Darstellung \"Ausgegraut\" gegeben, aber die Option \"Auch ausgegraute Events "
    "anzeigen\" (Menü \"Ansicht\", Untermenü \"Verborgene / hervorgehobene / ausgegraute Events\") ist zur Zeit "
    "ausgeschaltet. Ausgegraute Events werden daher nicht angezeigt.\n\n"
    "Möchten Sie die Anzeige ausgegrauter Events jetzt einschalten?"_w1252;

// Setting the option and marking the settings as changed belong together, so both hints switch on
// through here.
void switchOn(bool& io_option)
{
    io_option = true;
    markSettingsChanged();
}

}  // namespace

int showHighlightOptionNoEffectHint()
{
    return askSwitchableHint("Ihre Aktion wird zunächst keine sichtbaren Auswirkungen haben"_w1252,
                             highlightNoEffectText, 980, 625, "       OK       ", " Hervorhebungen wieder anzeigen ",
                             "Diese Meldung nicht mehr zeigen", doShowHighlightOffHint, 2);
}

// Cancelling is not allowed here, so the user has to decide between the two buttons.
int askShowGreyedEventsAfterInput()
{
    return askWithoutCheckBox("Event wird zunächst nicht sichtbar sein"_w1252, greyedHiddenText, 800, 560,
                              " JA, ausgegraute Events anzeigen", " NEIN, Option unverändert lassen"_w1252, false,
                              true, 0);
}

bool hintHighlightStyleWithoutEffect()
{
    if (CfgVars::doMarkMarkedEvts || !doShowHighlightOffHint)
        return false;
    // The first button is a plain OK, so it is the second one, answered as No, that asks for the
    // option. OK or closing the box leaves it off.
    if (showHighlightOptionNoEffectHint() != IDNO_MBRESULT)
        return false;
    switchOn(CfgVars::doMarkMarkedEvts);
    return true;
}

void hintHighlightStyleInput(bool i_nowGreyed, const std::function<void()>& i_redrawView)
{
    // The tests run from left to right, so the question appears only for a greyed event while
    // greyed ones are hidden. If both this and the next hint are accepted, the view is redrawn
    // twice.
    if (i_nowGreyed && !CfgVars::doShowGreyedOutEvts && askShowGreyedEventsAfterInput() == IDYES_MBRESULT) {
        switchOn(CfgVars::doShowGreyedOutEvts);
        i_redrawView();
    }
    // Every highlighted event shows its highlight at once: storing the edited one repaints only
    // its own row.
    if (hintHighlightStyleWithoutEffect())
        i_redrawView();
}
