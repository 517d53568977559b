// The search commands: from match to match in the shown period, and all matches as a list.
#include "views/ViewBase.h"

#include "datetime/DisplayPeriod.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/FindCommands.h"
#include "navigation/FindState.h"
#include "navigation/SearchPresets.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "store/DocBase.h"
#include "store/EventArray.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

#include <algorithm>

namespace {

constexpr int viewSearchKind = 2;  // of searchInView
constexpr int uidSearchKind = 1;   // of runSearchAll
constexpr int demoSearchKind = 2;

// The record of the shown events that carries match number i_number; null for none.
Event* findDisplayedMatch(int i_number)
{
    for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i)
        if (dispEvtArray[i].searchRef == i_number)
            return &dispEvtArray[i];
    return nullptr;
}

bool isInsideMatchRange(const CDate& i_date)
{
    return (firstHitDate.isNullDate() || !(i_date < firstHitDate)) &&
           (lastHitDate.isNullDate() || !(lastHitDate < i_date));
}

int screenFraction(float i_fraction)
{
    return static_cast<int>(static_cast<float>(screenHeightPx) * i_fraction);
}

// The settings a step searches with: the built-in ones with the current term when the term is
// asked for and the search settings are not kept, else the current ones.
FindSettings settingsOfStep(bool i_askTerm)
{
    if (CfgVars::doLoadSaveFindSettings || !i_askTerm)
        return curFindSettings;
    FindSettings settings = defaultFindNextSettings;
    settings.term = curFindSettings.term;
    return settings;
}

void storeFindSettings()
{
    curFindSettings.storeToCfg();
    findSettingsChanged = false;
    markSettingsChanged();
}

}  // namespace

CDate ViewBase::getFindStartDate()
{
    const CDate docDate = currentDoc != nullptr ? currentDoc->curDate : nullDate;
    CDate start = CfgVars::actView == CfgVars::calViewNum ? docDate : findLastHitDate;
    if (selEvtList.getCount() == 1) {
        const CDate selected = selEvtList.getFirst().startDate;
        if (!(selected != docDate && !docDate.isNullDate() && CfgVars::actView != CfgVars::listViewNum))
            start = selected;
    } else if (selEvtList.getCount() == 0 && start.isNullDate()) {
        start = findLastHitDate;
    }
    return start;
}

void ViewBase::searchInView(int i_kind, int i_dir)
{
    if (isSearchResultListMode || isCloudFileListMode)
        return;
    if (i_kind == viewSearchKind && viewSearchActive) {
        findLastHitDate = nullDate;
        resetFindState();
        // The status line no longer tells a search position.
        updateStatusLine(true);
        return;
    }
    findPresetText.makeCurrent();
    if (selEvtList.getCount() == 1 && !viewSearchActive) {
        const std::string subject = selEvtList.getFirst().text;
        if (subject != curFindSettings.term)
            findSettingsChanged = true;
        setCurFindTerm(subject);
    }
    const bool askTerm = i_kind == viewSearchKind || curFindSettings.term.empty();
    FindSettings settings = settingsOfStep(askTerm);
    lastFindDirection = i_dir;

    CDate start = getFindStartDate();
    // Asked again where the last match lay outside the period, the search starts over at its end.
    const bool restarted = start == findLastHitDate && (start < displayPeriodStart || displayPeriodEnd < start);
    if (restarted)
        start = i_dir > 0 ? displayPeriodStart : displayPeriodEnd;
    const Event& reference = selEvtList.getCount() > 0 ? selEvtList.getFirst() : emptyEvent;
    if (askTerm) {
        std::string term = curFindSettings.term;
        // A cancelled dialog ends the command: going on with the term as it was would select an
        // event the user never asked for.
        if (!showFindTextDialog(settings, term, i_kind, &selEvtList, reference)) {
            findPresetText.makeCurrent();
            return;
        }
    }
    countFindMatches(&dispEvtArray, lastDispEvtIdx, settings);
    viewSearchActive = true;
    if (stepToMatch(settings, start, i_dir, restarted))
        showFindPosition(noFurtherFindMatch, i_dir);
    // The current settings are a copy of the preset: the next step starts from the preset and
    // goes on with this term instead of asking for one again.
    findPresetText = curFindSettings;
    storeFindSettings();
    updateStatusLine(true);
}

bool ViewBase::endSearchAfterFullPass(const CDate& i_start, int i_dir)
{
    findWrapped = !i_start.isNullDate() && isBeforeFindStart(i_start, i_dir);
    if (!findWrapped)
        return false;
    Event* current = findDisplayedMatch(findHitNumber);
    if (current == nullptr || !current->isSelected)
        return false;
    current->isSelected = false;
    if (current->pos.y == -1)
        return false;
    selEvtList.deselectAllAndClear();
    resetFindState();
    invalidateEventArea(current->pos, 0, false, current);
    updateStatusLine(false);
    return true;
}

bool ViewBase::stepToMatch(const FindSettings& i_settings, const CDate& i_start, int i_dir, bool i_restarted)
{
    if (endSearchAfterFullPass(i_start, i_dir))
        return false;
    if (selEvtList.getCount() > 0 && !findWrapped) {
        Event& first = selEvtList.getFirst();
        invalidateEventArea(first.pos, 0, false, &first);
    }
    const Event& reference = selEvtList.getCount() > 0 ? selEvtList.getFirst() : emptyEvent;
    Event* hit = i_dir > 0 ? findNextMatch(&dispEvtArray, lastDispEvtIdx, i_settings, i_start, reference)
                           : findPrevMatch(&dispEvtArray, lastDispEvtIdx, i_settings, i_start, reference);
    noFurtherFindMatch = hit == nullptr || hit == &emptyEvent || hit->evType == INVALID_ETYPE;
    if (noFurtherFindMatch)
        return true;
    selEvtList.deselectAllAndClear();
    selEvtList.add(hit);
    const CDate hitDate = hit->startDate;
    const CDate previousHitDate = findLastHitDate;
    findLastHitDate = hitDate;
    setSelectedDate(hitDate, true);
    const bool startInRange = isInsideMatchRange(i_start);
    if (!startInRange)
        setSelectedDate(hitDate, true);
    if (hitDate == previousHitDate && startInRange && CfgVars::actView == CfgVars::calViewNum)
        invalidateEventArea(hit->pos, 0, false, hit);
    else
        scrollToMatch(*hit, i_dir, i_restarted);
    if (activeViewController != nullptr) {
        activeViewController->rememberedCalDate = hitDate;
        activeViewController->updateTopDateFromScrollPos();
    }
    return true;
}

void ViewBase::scrollToMatch(const Event& i_hit, int i_dir, bool i_restarted)
{
    const int y = i_hit.pos.y;
    int target = -1;
    if (i_restarted) {
        target = std::max(0, y - screenFraction(0.3f));
        getFwViewIfc()->invalidateAllAndUpdate(false);
    } else if (i_dir > 0) {
        invalidateEventArea(i_hit.pos, 0, false, &i_hit);
        if (y - getVScrollPos() > screenFraction(0.8f))
            target = static_cast<int>(static_cast<float>(y) - 0.1f * static_cast<float>(screenHeightPx));
    } else {
        navigation.ensureYPosVisibleUp(i_hit.pos);
    }
    if (target >= 0 && target <= calcContentHeight())
        navigation.scrollView(SB_THUMBPOSITION, target, true, true, nullDate);
}

void ViewBase::rememberListPosition()
{
    vScrollPos = getVScrollPos();
    CfgVars::lastYPosListView = vScrollPos;
}

void ViewBase::runSearchAll(int i_kind, int i_mode, const std::string& i_term)
{
    if (isCloudFileListMode)
        return;
    // No search-list counters to reset: the list counts its rows anew on every paint.
    // A search from a special list keeps the position its first list remembered: the way back
    // leads there, not into the list.
    if (!isSpecialListShown()) {
        if (CfgVars::actViewCateg == CfgVars::listViewCateg)
            rememberListPosition();
        else if (CfgVars::actViewCateg == CfgVars::calViewCateg)
            setVScrollPosAndTopDate(getVScrollPos());
    }
    runFindAll(this, i_kind, i_mode, i_term);
    FindSettings& preset =
        i_kind == uidSearchKind ? findPresetUid : (i_kind == demoSearchKind ? findPresetDemo : findPresetText);
    preset = curFindSettings;
    if (findSettingsChanged && i_kind == 0)
        storeFindSettings();
}
