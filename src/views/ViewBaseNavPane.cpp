// The navigation pane as the controllers keep it in step with the view.
#include "views/ViewBase.h"

#include "foundation/MainFrameWnd.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Cp1252.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "views/MouseState.h"
#include "views/ViewGlobals.h"

#include <cstdint>

namespace {

// calCtrlFontSizeMode of the size the user sets.
constexpr int userFontSizeMode = 2;
// The lower end for stepping: at 11 points a further step down does nothing.
constexpr int minUserFontPoints = 11;
// How long a pan rests before the pane follows it.
constexpr std::int64_t panFollowDelayMs = 50;

// The box is bound to doShowNavigFontChangeHint, the same setting that stepNavPaneFontSize asks
// before it calls this.
void showNavFontChangeHint()
{
    static const std::string text(
        "Die Schriftgröße der Navigationsansicht kann nur dann\n"
        "per Kontextmenü oder oder mit den Tasten <Strg + F7/F8>\n"
        "verstellt werden, wenn der Modus in den Optionen \n"
        "auf keinen der automatischen Modi, sondern auf\n"
        " \"Benutzerdefinierter Wert der Schriftgröße\" eingestellt ist.\n\n"
        "Um den Modus zu verstellen, öffnen Sie bitte das Menü\n"
        "\"Extras \\ Optionen\", wählen dann im Optionenmenü\n"
        "die Menüseite \"Navigationsbereich\" und klicken dann\n"
        "unten auf \"Benutzerdefinierter Wert der Schriftgröße\""_w1252);
    showYesNoDlgBoundToSetting(applicationNameStr, text, 640, 420, "    OK    ", "Abbrechen", true, true,
                               "Hinweis künftig nicht mehr zeigen"_w1252, CfgVars::doShowNavigFontChangeHint, false,
                               2);
}

}  // namespace

void ViewBase::syncNavPaneToDate(const CDate& i_date)
{
    if (navPaneView == nullptr)
        return;
    CDate first;
    CDate last;
    navPaneView->getVisibleMonthRange(first, last);
    // Both ends count: with May to July shown, 31 July is selected with the delay, while 1 August
    // goes through setCalCtrlSel at once.
    if (first <= i_date && i_date <= last) {
        // The calendar shows the day already: select it now and let the timer finish once the
        // delay has passed, so that quick steps do not make the pane flicker.
        navPaneUpdatePending = true;
        navPaneUpdateClock = platform::clock().monotonicMs();
        navPaneView->createCalCtrlFont(i_date);
        navPaneView->setChangeClock(platform::clock().monotonicMs());
    } else {
        navPaneView->setCalCtrlSel(i_date);
    }
}

void ViewBase::followPanInNavPane()
{
    // Returning early leaves the gesture valid, so a later call tries again: at 50 ms it still
    // waits, at 51 ms it goes on.
    if (!lastPanGesture.isValid || platform::clock().monotonicMs() - lastPanGesture.clockMs <= panFollowDelayMs)
        return;
    if (CfgVars::actViewCateg == CfgVars::calViewCateg && navPaneView != nullptr && getFwViewIfc() != nullptr) {
        bool isExtraRow = false;
        bool isHeadingRow = false;
        // The day in the topmost visible row leads the pane.
        const CDate top = hitTestY(getFwViewIfc()->getVScrollPos(), isExtraRow, isHeadingRow);
        if (!top.isNullDate())
            syncNavPaneToDate(top);
    }
    // Dropped even if the pane could not follow, so that each pan is handled once.
    lastPanGesture.isValid = false;
}

// Works only in the mode with a user-set size, and takes +1 or -1; other steps change nothing.
void ViewBase::stepNavPaneFontSize(int i_step)
{
    if (CfgVars::calCtrlFontSizeMode != userFontSizeMode) {
        if (CfgVars::doShowNavigFontChangeHint)
            showNavFontChangeHint();
        return;
    }
    if (navPaneView == nullptr)
        return;
    // A reference, so the step changes the setting itself.
    int& points = CfgVars::calCtrlFontSizeUserSpec;
    // getCalCtrlFontPoints sets the upper end: if it gives 14, a setting of 13 can still grow and
    // one of 14 cannot. Without a change the pane is not laid out again.
    if (i_step == 1 && points < getCalCtrlFontPoints())
        ++points;
    else if (i_step == -1 && points > minUserFontPoints)
        --points;
    else
        return;
    navPaneView->layoutNavigationPane(1);
    navPaneView->updateLayout(1);
}

void ViewBase::reactivateViewAfterTray()
{
    // Before the first drawing, or without a main frame or view interface, there is nothing to
    // activate.
    if (!isViewDrawnOnce || mainFrameWnd == nullptr || getFwViewIfc() == nullptr)
        return;
    if (QWidget* window = getFwViewIfc()->getViewWnd())
        mainFrameWnd->setActiveView(window);
}
