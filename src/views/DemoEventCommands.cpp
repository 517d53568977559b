/*
 * Carries out the demo event commands on the shared current document and active controller, either
 * of which may be null. Each command first checks whether demo events exist and answers with a
 * message box when there is nothing for it to do. The two that change the document then go through
 * one common refresh, which rebuilds the event arrays before the view is redrawn.
 */
#include "views/DemoEventCommands.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/DemoEventTexts.h"
#include "store/DocBase.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <string>

namespace {

constexpr int boxWidth = 720;
constexpr int boxHeight = 480;
constexpr int demoSearchKind = 2;

void showDemoMessage(std::string_view i_title, const std::string& i_text)
{
    showMsgBoxDialog(i_title, i_text, boxWidth, boxHeight, true, true, NORMAL_MBKIND);
}

// i_what is the participle that completes the German sentence, in Windows-1252 like the rest of
// the text.
void showNoDemoEvents(std::string_view i_what)
{
    showDemoMessage("Keine Demo-Events vorhanden",
                    "Es sind keine Demo-Events vorhanden, die " + std::string(i_what) + std::string(" werden könnten!\n\n"_w1252) +
                        std::string(demoEventsReinsertHintStr) + "\n\n" + std::string(demoEventsExplainStr));
}

// No document counts as having no demo events, so a true result also tells the callers that
// currentDoc can be used.
bool hasDemoEventsNow()
{
    return currentDoc != nullptr && currentDoc->hasDemoEvents();
}

// The rebuilt arrays shown at once.
void showChangedEvents()
{
    // currentDoc must not be null here; both callers have made sure of it. The arrays come before
    // the redraw, or the view would paint from the old ones.
    currentDoc->rebuildEventArrays(false, true);
    if (activeViewController == nullptr)
        return;
    if (activeViewController->getFwViewIfc() != nullptr)
        activeViewController->getFwViewIfc()->invalidateAllAndUpdate(false);
    // The selection is gone, and with it what the mode text named.
    activeViewController->updateStatusLineClearingModeText(true);
}

}  // namespace

void insertDemoEvents()
{
    // Needed besides the next check, which is false for a missing document too and would let the
    // insertion run on null.
    if (currentDoc == nullptr)
        return;
    if (hasDemoEventsNow()) {
        showDemoMessage("Demo-Events schon vorhanden",
                        std::string("Es sind schon Demo-Events vorhanden!\nDaher wurden keine weiteren Events "
                                    "hinzugefügt.\n\n"
                                    "Wenn Sie wieder die volle, unveränderte Menge an Demo-Events um das aktuelle "
                                    "Datum herum angezeigt haben möchten, "
                                    "dann löschen Sie erst alle noch verbliebenen Demo-Events, z.B. über die "
                                    "Funktion \"Extras \\ Demo-Events \\ Löschen\".\n\n"
                                    "Danach können Sie über \"Extras \\ Demo-Events \\ Einfügen\" wieder den vollen, "
                                    "unveränderten Satz an Demo-Events hinzufügen.\n\n"_w1252) +
                            std::string(demoEventsExplainStr));
        return;
    }
    currentDoc->insertSampleEvents();
    showChangedEvents();
    // Comes after the refresh, so that the jump works on the rebuilt arrays; the samples lie
    // around today.
    if (activeViewController != nullptr)
        activeViewController->getNavigation().goToToday(true);
}

void deleteDemoEvents()
{
    if (!hasDemoEventsNow()) {
        showNoDemoEvents("gelöscht"_w1252);
        return;
    }
    currentDoc->deleteDemoEvents();
    showChangedEvents();
}

void showDemoEvents()
{
    if (!hasDemoEventsNow()) {
        showNoDemoEvents("angezeigt");
        return;
    }
    // Demo events are found by their marker text, through the ordinary search. Without a
    // controller the command does nothing.
    if (activeViewController != nullptr)
        activeViewController->runSearchAll(demoSearchKind, 0, std::string(demoEventMarkerStr));
}
