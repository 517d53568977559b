/*
 * Lists the shortcuts of the main view as rows of key, accepted modifiers, optional condition,
 * action and the time at which the recorded modifiers are cleared. A press is first mapped by
 * tableKeyOf; then the rows are tried from the top with takesModifiers and the condition, and the
 * first fit is run. Several rows may share a key, so narrower ones stand above wider ones. The
 * actions are small functions or lambdas that get the handler and reach the controller, its
 * navigation and the view through it; some also tell the handler how long a held key must wait.
 */
#include "navigation/KeyTable.h"

#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogView.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "fileformats/EventImport.h"
#include "foundation/Cp1252.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/DateHistory.h"
#include "navigation/KeyHdlr.h"
#include "navigation/Navigation.h"
#include "navigation/QorQuickInfo.h"
#include "render/ColourThemes.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/MainViewCommands.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/ViewPrint.h"
#include "views/VirtualKeys.h"

#include <array>

namespace keytable {

namespace {

constexpr int moreThanOneSelectedTextNum = 29;

// Command ids whose work a key does exactly as the menu.
constexpr int importFromFileCmd = 33039;
constexpr int searchAllCmd = 32951;
constexpr int dueRemindersCmd = 33183;
constexpr int updateCheckCmd = 33181;
constexpr int pdfHelpCmd = 33174;
constexpr int htmlHelpCmd = 32808;
constexpr int shortcutsPageCmd = 33267;

// The function key codes are consecutive, so vkF(5) is VK_F1 + 4, which is VK_F5; numbers start at
// 1.
constexpr int vkF(int i_number)
{
    return VK_F1 + i_number - 1;
}

// --- conditions -----------------------------------------------------------------------------------

bool inCalendarCategory()
{
    return CfgVars::actViewCateg == 1;
}

bool inCalendarView()
{
    return CfgVars::actView == CfgVars::calViewNum;
}

bool inListView()
{
    return CfgVars::actView == CfgVars::listViewNum;
}

// Gates the plain 0 key: in a list of search results or last imported events the row is passed
// over, and as no other row takes a plain 0, the key runs no action there.
bool notInSearchOrImportList()
{
    return !isSearchResultListMode && !isLastImportListMode;
}

bool notInCloudList()
{
    return !isCloudFileListMode;
}

bool inCloudList()
{
    return isCloudFileListMode;
}

// True while the app's look follows the view's and manual choice is not allowed. Its row for T
// stands above the two that step the look, so the notice appears instead of the step.
bool isColourAutoAdapted()
{
    return CfgVars::doAdaptAppLookToViewLook && !CfgVars::doAllowManualAppLookAdjustInAutoMode;
}

// The flag is atomic and read at each press, so F5 works only while the event arrays are loaded.
bool isCalendarOpen()
{
    return areEventArraysLoaded.load();
}

// --- helpers of the actions --------------------------------------------------------------------------

ViewBase& ownerOf(KeyHdlr& i_keys)
{
    return i_keys.getOwner();
}

Navigation& navOf(KeyHdlr& i_keys)
{
    return i_keys.getOwner().getNavigation();
}

CDate curDateOf(KeyHdlr& i_keys)
{
    const DocBase* doc = i_keys.getOwner().getCurrentDoc();
    return doc != nullptr ? doc->curDate : nullDate;
}

// The kind is a template argument because a row's action gets the handler alone: each instance is
// a function of its own that the table can name. The keys 1, 2 and 0 give kinds 1, 2 and 4;
// Ctrl+Shift+1 and Ctrl+Shift+2 give 0 and 3.
template <int Kind>
void partEvent(KeyHdlr& i_keys)
{
    navOf(i_keys).goToSeriesPartEvent(Kind, false);
}

// The rows use counts of 1 for a plain arrow, 7 with Shift and 14 with Ctrl+Shift, negative for
// Up. Ctrl alone goes to ctrlArrowStep.
template <int Count>
void arrowStep(KeyHdlr& i_keys)
{
    // The setting to stop at the view's border is passed negated: switched on, it makes the second
    // argument false.
    navOf(i_keys).stepByArrowKey(Count, !CfgVars::doStopDayWeekScrollOnViewBorder, false, true);
    if (QorQuickInfo* quickInfo = ownerOf(i_keys).getQuickInfo())
        quickInfo->hideAfterStep();
    ownerOf(i_keys).clearPendingClickSelection();
    // Set after the step, so a held key waits the full delay from its end; repeats before that are
    // dropped in onKeyDown.
    i_keys.paceNextRepeat(CfgVars::scrollDelayDayMs);
}

// Passes fixed flags where arrowStep asks the setting, and leaves the quick info and a pending
// click selection alone.
template <int Count>
void ctrlArrowStep(KeyHdlr& i_keys)
{
    navOf(i_keys).stepByArrowKey(Count, false, true, false);
    i_keys.paceNextRepeat(CfgVars::scrollDelayDayMs);
}

template <int Direction>
void horizontalLine(KeyHdlr& i_keys)
{
    i_keys.getViewIfc().onHScroll(Direction < 0 ? SB_LINELEFT : SB_LINERIGHT, 0);
}

template <int Direction>
void horizontalPage(KeyHdlr& i_keys)
{
    i_keys.getViewIfc().onHScroll(Direction < 0 ? SB_PAGELEFT : SB_PAGERIGHT, 0);
}

// Which modifier gets here in the calendar view depends on monthScrollNeedsShiftKey: Shift when it
// is set, none when it is not. The list view takes Shift with or without Ctrl. A press these rows
// refuse goes on to plainPage further down.
template <int Direction>
void monthPage(KeyHdlr& i_keys)
{
    ownerOf(i_keys).scrollByPage(Direction);
    ownerOf(i_keys).clearSelectionAfterJump();
}

template <int Direction>
void plainPage(KeyHdlr& i_keys)
{
    // The plainPage rows accept Ctrl too, so Ctrl with a page key ends up here when the year steps
    // above did not apply; it then scrolls nothing. The test works because these rows do not clear
    // the modifiers before the action.
    if (i_keys.isCtrlHeld())
        return;
    navOf(i_keys).scrollView(Direction < 0 ? SB_PAGEUP : SB_PAGEDOWN, 1, true, true, nullDate);
}

template <int Command>
void command(KeyHdlr&)
{
    KeyHdlr::runCommand(Command);
}

// The size steps of the plus and minus keys and of the pane's font keys.
template <void (ViewBase::*Change)(int), int Step>
void sizeStep(KeyHdlr& i_keys)
{
    (ownerOf(i_keys).*Change)(Step);
}

void hideToTray(KeyHdlr&)
{
    if (mainFrameWnd != nullptr)
        mainFrameWnd->hideToTray();
}

// Return opens the input for a new event when nothing is selected and for the one selected event
// otherwise; with two or more it changes nothing and shows a message.
void enterOrEdit(KeyHdlr& i_keys)
{
    ViewBase& owner = ownerOf(i_keys);
    SelEvtList& selection = *owner.getSelectionList();
    if (selection.getCount() == 0) {
        owner.runEventInputDialog(nullptr, false, owner.getNewEventDate());
    } else if (selection.getCount() == 1) {
        owner.runEventInputDialog(&selection.getFirst(), false, nullDate);
    } else {
        showMsgBoxDialog(applicationNameStr, theStringMgr().getStr(moreThanOneSelectedTextNum), 540, 360, true, false,
                         NORMAL_MBKIND);
    }
}

// The year steps of the keys, paced for a held key.
void pacedYearStep(KeyHdlr& i_keys, void (Navigation::*i_step)())
{
    (navOf(i_keys).*i_step)();
    i_keys.paceNextRepeat(CfgVars::scrollDelayYearMs);
}

void tabStep(KeyHdlr& i_keys, int i_direction)
{
    // Set before the step, unlike in arrowStep: the time the step takes counts towards the wait.
    // With a delay of 100 ms and a step of 60, a held Tab waits 40 more.
    i_keys.paceNextRepeat(CfgVars::scrollDelayDayMs);
    navOf(i_keys).tabToEvent(i_direction);
    ownerOf(i_keys).resetFindState();
    // Stays set until takeTabStepped reads and clears it, so it outlasts this key press.
    i_keys.markTabStepped();
}

void viewLookStep(KeyHdlr& i_keys, bool i_forward)
{
    // Without a main frame nothing changes, and the rows' yesWithMainFrame then keeps the
    // modifiers recorded as well.
    if (mainFrameWnd == nullptr)
        return;
    viewLookChosenManually = 1;
    ownerOf(i_keys).stepColorStyle(i_forward ? selectNextViewLook() : selectPrevViewLook());
    markSettingsChanged();
    i_keys.requestFullRedraw();
}

void appLookStep(KeyHdlr& i_keys, bool i_forward)
{
    if (mainFrameWnd != nullptr)
        ownerOf(i_keys).setFrameColorScheme(i_forward ? selectNextAppLook() : selectPrevAppLook());
}

void showAutoAdaptedColourNotice(KeyHdlr&)
{
    // The pieces join into one literal before the suffix after the last one applies, so it covers
    // the whole text.
    showMsgBoxDialog(applicationNameStr,
                     "Der Farbstil der Menüs und des linken Monats-Navigationsbereichs "
                     "ist aktuell so konfiguriert, dass er automatisch in Abhängigkeit des Farbstils der Hauptansicht "
                     "gesetzt wird.\n\nWenn Sie ihn lieber manuell vorgeben möchten, dann deaktivieren Sie bitte "
                     "im Menü \"Extras \\ Optionen\" im Tab \"Alle Ansichten - Darstellung\" den Eintrag "
                     // One ampersand, as the box shows text as it stands: "&&" only escapes it in a label.
                     "\"Farb-Autoadaption von Menü- & Navig.bereich an Hauptansicht\" "
                     "oder aktiveren Sie den Eintrag \"Auch bei Farb-Autoadaption manuelle Menü-Stil-Auswahl "
                     "zulassen\""_w1252,
                     640, 480, true, false, NORMAL_MBKIND);
}

// Backspace in the cloud list: from a folder back to the root list; with Shift from the root list
// into the folder opened last. Either shows the new list without asking.
void cloudListToRoot(KeyHdlr& i_keys)
{
    // At the root list already, the key does nothing; the row has still taken the press, so no
    // later Backspace row runs.
    if (cloudListLevel != 2)
        return;
    // The level is set first because the call below gets no level of its own.
    cloudListLevel = 1;
    showCloudCatalogInView(&ownerOf(i_keys), false, false);
}

void cloudListToLastFolder(KeyHdlr& i_keys)
{
    if (cloudListLevel != 1 || cloudPreviousFolder.empty())
        return;
    cloudListLevel = 2;
    cloudCurrentFolder = cloudPreviousFolder;
    showCloudCatalogInView(&ownerOf(i_keys), false, false);
}

void historyStart(KeyHdlr& i_keys)
{
    bool shown = false;
    goToDateHistoryStart(&ownerOf(i_keys), curDateOf(i_keys), shown);
}

void historyEnd(KeyHdlr& i_keys)
{
    bool shown = false;
    goToDateHistoryEnd(&ownerOf(i_keys), curDateOf(i_keys), shown);
}

// The two Q rows are the only ones that clear the modifiers before the action, so nothing run
// during the exit finds Ctrl or Shift still recorded from this press.
void exitProgram(KeyHdlr&, bool i_keepPosition)
{
    if (mainFrameWnd == nullptr)
        return;
    // Must come before the close: Ctrl+Shift+Q stores the position for the next start, Ctrl+Q
    // leaves without storing it here.
    if (i_keepPosition)
        storeLastPositionForRestart();
    mainFrameWnd->closeForExit();
}

// The call below is a toggle, so the check is what gives K and L a fixed target: K in the calendar
// view does nothing, whereas an unchecked toggle would leave that view.
void switchUnlessShown(KeyHdlr& i_keys, int i_view)
{
    if (CfgVars::actView != i_view)
        ownerOf(i_keys).toggleCalendarListView();
}

// A row's action written in place.
#define ACT(...) [](KeyHdlr & k) { __VA_ARGS__; }

// clang-format off
const KeyRow keyRows[] = {
    {VK_BACK, plain, inCloudList, cloudListToRoot, FlagClear::no},
    {VK_BACK, shift, inCloudList, cloudListToLastFolder, FlagClear::no},
    {VK_BACK, plain, inCalendarCategory, ACT(bool s = false; stepBackInDateHistory(&ownerOf(k), curDateOf(k), s)), FlagClear::no},
    {VK_BACK, shift, inCalendarCategory, ACT(k.clearShift(); bool s = false; stepForwardInDateHistory(&ownerOf(k), curDateOf(k), s)), FlagClear::no},
    {VK_TAB, plain, nullptr, ACT(tabStep(k, +1)), FlagClear::yes},
    {VK_TAB, shift, nullptr, ACT(tabStep(k, -1)), FlagClear::yes},
    {VK_TAB, ctrl, nullptr, ACT(viewLookStep(k, true)), FlagClear::yesWithMainFrame},
    {VK_TAB, ctrlShift, nullptr, ACT(viewLookStep(k, false)), FlagClear::yesWithMainFrame},
    {VK_RETURN, anyMods, nullptr, enterOrEdit, FlagClear::yes},
    {VK_ESCAPE, anyMods, nullptr, ACT(k.returnToLastView()), FlagClear::yes},
    {VK_PRIOR, ctrl, inCalendarCategory, ACT(pacedYearStep(k, &Navigation::goToPrevYearEnd)), FlagClear::yes},
    {VK_NEXT, ctrl, inCalendarCategory, ACT(pacedYearStep(k, &Navigation::goToNextYearStart)), FlagClear::yes},
    {VK_PRIOR, shift, [] { return inCalendarView() && CfgVars::monthScrollNeedsShiftKey; }, monthPage<-1>, FlagClear::yes},
    {VK_NEXT, shift, [] { return inCalendarView() && CfgVars::monthScrollNeedsShiftKey; }, monthPage<+1>, FlagClear::yes},
    {VK_PRIOR, plain, [] { return inCalendarView() && !CfgVars::monthScrollNeedsShiftKey; }, monthPage<-1>, FlagClear::yes},
    {VK_NEXT, plain, [] { return inCalendarView() && !CfgVars::monthScrollNeedsShiftKey; }, monthPage<+1>, FlagClear::yes},
    {VK_PRIOR, shift | ctrlShift, inListView, monthPage<-1>, FlagClear::yes},
    {VK_NEXT, shift | ctrlShift, inListView, monthPage<+1>, FlagClear::yes},
    {VK_PRIOR, anyMods, nullptr, plainPage<-1>, FlagClear::no},
    {VK_NEXT, anyMods, nullptr, plainPage<+1>, FlagClear::no},
    {VK_HOME, anyMods, nullptr, ACT(navOf(k).goToViewStart(); ownerOf(k).clearSelectionAfterJump()), FlagClear::yes},
    {VK_END, anyMods, nullptr, ACT(navOf(k).goToViewEnd(); ownerOf(k).clearSelectionAfterJump()), FlagClear::yes},
    {VK_LEFT, ctrl, inCalendarCategory, ACT(pacedYearStep(k, &Navigation::goToPrevYearSameDay)), FlagClear::no},
    {VK_RIGHT, ctrl, inCalendarCategory, ACT(pacedYearStep(k, &Navigation::goToNextYearSameDay)), FlagClear::no},
    {VK_LEFT, plain | ctrl, nullptr, horizontalLine<-1>, FlagClear::no},
    {VK_RIGHT, plain | ctrl, nullptr, horizontalLine<+1>, FlagClear::no},
    {VK_LEFT, shift | ctrlShift, nullptr, horizontalPage<-1>, FlagClear::no},
    {VK_RIGHT, shift | ctrlShift, nullptr, horizontalPage<+1>, FlagClear::no},
    {VK_UP, plain, nullptr, arrowStep<-1>, FlagClear::yes},
    {VK_DOWN, plain, nullptr, arrowStep<+1>, FlagClear::yes},
    {VK_UP, ctrl, nullptr, ctrlArrowStep<-1>, FlagClear::yes},
    {VK_DOWN, ctrl, nullptr, ctrlArrowStep<+1>, FlagClear::yes},
    {VK_UP, shift, nullptr, arrowStep<-7>, FlagClear::yes},
    {VK_DOWN, shift, nullptr, arrowStep<+7>, FlagClear::yes},
    {VK_UP, ctrlShift, nullptr, arrowStep<-14>, FlagClear::yes},
    {VK_DOWN, ctrlShift, nullptr, arrowStep<+14>, FlagClear::yes},
    {VK_DELETE, anyMods, nullptr, ACT(ownerOf(k).deleteSelectedEvents(3)), FlagClear::no},
    {'0', plain, notInSearchOrImportList, partEvent<4>, FlagClear::no},
    {'0', ctrl, nullptr, ACT(ownerOf(k).restoreNormalSizes()), FlagClear::no},
    {'1', plain, inCalendarCategory, partEvent<1>, FlagClear::no},
    {'1', ctrl, inCalendarCategory, historyStart, FlagClear::no},
    {'1', ctrlShift, inCalendarCategory, partEvent<0>, FlagClear::no},
    {'2', plain, inCalendarCategory, partEvent<2>, FlagClear::no},
    {'2', ctrl, inCalendarCategory, historyEnd, FlagClear::no},
    {'2', ctrlShift, inCalendarCategory, partEvent<3>, FlagClear::no},
    {'A', ctrl, nullptr, ACT(ownerOf(k).selectAllShown()), FlagClear::no},
    {'A', ctrlShift, nullptr, ACT(ownerOf(k).chooseDisplayFont()), FlagClear::yes},
    {'B', toggle, nullptr, ACT(ownerOf(k).toggleMultiDayBars()), FlagClear::no},
    {'C', ctrl, nullptr, ACT(ownerOf(k).copySelectedEvents()), FlagClear::yes},
    {'C', ctrlShift, nullptr, ACT(navOf(k).showEventInCalView(true)), FlagClear::yes},
    {'D', ctrlShift, nullptr, ACT(ownerOf(k).showDateSpan()), FlagClear::yes},
    {'E', ctrl, nullptr, ACT(ownerOf(k).toggleReminder()), FlagClear::yes},
    {'E', ctrlShift, nullptr, command<dueRemindersCmd>, FlagClear::yes},
    {'F', ctrl, nullptr, ACT(ownerOf(k).searchInView(2, 1)), FlagClear::yes},
    {'F', ctrlShift, nullptr, command<searchAllCmd>, FlagClear::yes},
    {'G', toggle, nullptr, ACT(ownerOf(k).toggleBirthdays()), FlagClear::yes},
    {'G', ctrl, nullptr, ACT(navOf(k).goToAbsoluteDate()), FlagClear::yes},
    {'H', plain | ctrl, nullptr, ACT(navOf(k).goToToday(false)), FlagClear::yes},
    {'H', ctrlShift, nullptr, ACT(ownerOf(k).toggleHighlightEmphasis()), FlagClear::no},
    {'I', toggle, nullptr, ACT(ownerOf(k).toggleTextFilter()), FlagClear::yes},
    {'I', ctrl, nullptr, ACT(ownerOf(k).editTextFilter()), FlagClear::yes},
    {'K', plainWithLetters | ctrl, nullptr, ACT(switchUnlessShown(k, CfgVars::calViewNum)), FlagClear::yes},
    {'K', ctrlShift, nullptr, ACT(navOf(k).showEventInCalView(true)), FlagClear::yes},
    {'L', plainWithLetters | ctrl, nullptr, ACT(switchUnlessShown(k, CfgVars::listViewNum)), FlagClear::yes},
    {'M', ctrl, notInCloudList, command<importFromFileCmd>, FlagClear::yes},
    {'M', ctrlShift, nullptr, ACT(showCloudCatalog(ownerOf(k), true)), FlagClear::yes},
    {'N', toggle, nullptr, ACT(ownerOf(k).toggleNormalEvents()), FlagClear::yes},
    {'N', ctrl, nullptr, ACT(ownerOf(k).fileNew()), FlagClear::yes},
    {'O', plain | ctrlShift, nullptr, ACT(k.getViewIfc().showOptionsOnLastPage()), FlagClear::yes},
    {'O', ctrl, nullptr, ACT(ownerOf(k).fileOpen()), FlagClear::yes},
    // Unlike the menu, the key also tells that nothing was imported yet.
    {'P', ctrl, nullptr, ACT(showLastImportedEvents(&ownerOf(k))), FlagClear::yes},
    {'P', ctrlShift, nullptr, ACT(ownerOf(k).getViewPrint()->askRangeForPreview()), FlagClear::yes},
    {'Q', ctrl, nullptr, ACT(exitProgram(k, false)), FlagClear::before},
    {'Q', ctrlShift, nullptr, ACT(exitProgram(k, true)), FlagClear::before},
    {'R', plain | ctrl, nullptr, ACT(navOf(k).goToRelativeDate(0)), FlagClear::yes},
    {'R', shift | ctrlShift, nullptr, ACT(navOf(k).goToRelativeDate(1)), FlagClear::yes},
    {'S', toggle, nullptr, ACT(ownerOf(k).toggleSeriesEvents()), FlagClear::yes},
    {'S', ctrl, nullptr, ACT(const DocBase* d = ownerOf(k).getCurrentDoc();
                             if (d != nullptr) storeSelDateInHistory(&ownerOf(k), d->curDate, d->markedDate)),
     FlagClear::yes},
    {'T', anyMods, isColourAutoAdapted, showAutoAdaptedColourNotice, FlagClear::no},
    {'T', ctrl, nullptr, ACT(appLookStep(k, true)), FlagClear::yes},
    {'T', ctrlShift, nullptr, ACT(appLookStep(k, false)), FlagClear::yes},
    {'U', ctrlShift, nullptr, command<updateCheckCmd>, FlagClear::yes},
    {'V', toggle, nullptr, ACT(ownerOf(k).toggleHiddenEvents()), FlagClear::yes},
    {'V', ctrl, nullptr, ACT(ownerOf(k).pasteEvents()), FlagClear::yes},
    // Also without a calendar file, which the menu asks for.
    {'W', ctrl, nullptr, hideToTray, FlagClear::yes},
    {'X', ctrl | ctrlShift, nullptr, ACT(ownerOf(k).cutSelectedEvents()), FlagClear::yes},
    {'Y', toggle, nullptr, ACT(ownerOf(k).toggleGreyedEvents()), FlagClear::yes},
    {VK_ADD, ctrl, nullptr, sizeStep<&ViewBase::changeFontSize, +1>, FlagClear::yes},
    {VK_ADD, shift, nullptr, sizeStep<&ViewBase::changeEventGap, +1>, FlagClear::yes},
    {VK_ADD, ctrlShift, nullptr, sizeStep<&ViewBase::changeLineSpacing, +1>, FlagClear::yes},
    {VK_SUBTRACT, ctrl, nullptr, sizeStep<&ViewBase::changeFontSize, -1>, FlagClear::yes},
    {VK_SUBTRACT, shift, nullptr, sizeStep<&ViewBase::changeEventGap, -1>, FlagClear::yes},
    {VK_SUBTRACT, ctrlShift, nullptr, sizeStep<&ViewBase::changeLineSpacing, -1>, FlagClear::yes},
    {vkF(1), plain, nullptr, command<pdfHelpCmd>, FlagClear::yes},
    {vkF(1), ctrl, nullptr, command<htmlHelpCmd>, FlagClear::yes},
    {vkF(1), shift, nullptr, command<shortcutsPageCmd>, FlagClear::yes},
    {vkF(3), plain | shift, nullptr, ACT(ownerOf(k).searchInView(0, 1)), FlagClear::yes},
    {vkF(3), ctrl | ctrlShift, nullptr, ACT(ownerOf(k).searchInView(0, -1)), FlagClear::yes},
    {vkF(4), ctrl | ctrlShift, nullptr, ACT(ownerOf(k).fileClose()), FlagClear::yes},
    {vkF(5), anyMods, isCalendarOpen, ACT(ownerOf(k).toggleNavPane()), FlagClear::no},
    {vkF(7), plain, nullptr, ACT(ownerOf(k).toggleSunTimes()), FlagClear::yes},
    {vkF(7), ctrl, nullptr, sizeStep<&ViewBase::stepNavPaneFontSize, -1>, FlagClear::yes},
    {vkF(8), plain, nullptr, ACT(ownerOf(k).toggleHolidays()), FlagClear::yes},
    {vkF(8), ctrl | ctrlShift, nullptr, sizeStep<&ViewBase::stepNavPaneFontSize, +1>, FlagClear::yes},
    {vkF(8), shift, nullptr, ACT(ownerOf(k).toggleListIntervalOrYear()), FlagClear::yes},
    {vkF(9), anyMods, nullptr, ACT(ownerOf(k).toggleDstChanges()), FlagClear::no},
    {vkF(12), plain, nullptr, ACT(ownerOf(k).showAboutBox(); k.skipStatusUpdate()), FlagClear::no},
};
// clang-format on

#undef ACT

}  // namespace

// The span looks into a constant array that lasts as long as the program, so pointers to its rows
// stay valid. The order is part of the meaning: in the calendar category Ctrl+Left fits both the
// year step and, further down, the horizontal scroll, and gets the year step only because that row
// comes first.
std::span<const KeyRow> rows()
{
    return keyRows;
}

// Lets one row serve several physical keys: numpad 1 becomes '1', and the plus key of the main
// block becomes VK_ADD. Only numpad 0 to 2 are mapped, matching the digits the table has rows for;
// any other code comes back unchanged.
int tableKeyOf(int i_keyCode)
{
    if (i_keyCode >= VK_NUMPAD0 && i_keyCode <= VK_NUMPAD0 + 2)
        return '0' + (i_keyCode - VK_NUMPAD0);
    if (i_keyCode == VK_OEM_PLUS)
        return VK_ADD;
    if (i_keyCode == VK_OEM_MINUS)
        return VK_SUBTRACT;
    return i_keyCode;
}

// The modifier bits name whole combinations, not single keys: a row with ctrl alone refuses
// Ctrl+Shift. So N with Ctrl makes a new file and with Ctrl+Shift toggles the normal events.
bool takesModifiers(const KeyRow& i_row, bool i_ctrl, bool i_shift)
{
    const bool letters = CfgVars::enablePureLetterShortcuts;
    if (!i_ctrl && !i_shift) {
        // toggle covers Ctrl+Shift and the bare letter; taking out ctrlShift leaves the part that
        // stands for the letter alone.
        const bool toggleAlone = (i_row.mods & (toggle & ~ctrlShift)) != 0;
        const bool lettersAlone = (i_row.mods & plainWithLetters) != 0;
        // A plain row needs no setting: H goes to today either way. A toggle or plainWithLetters
        // row, such as G or K, answers to the bare letter only while enablePureLetterShortcuts is
        // on.
        return (i_row.mods & plain) != 0 || ((toggleAlone || lettersAlone) && letters);
    }
    // At least one modifier is held here, so without Ctrl it can only be Shift. Exactly one
    // combination is looked up.
    const unsigned combo = i_ctrl ? (i_shift ? ctrlShift : ctrl) : shift;
    return (i_row.mods & combo) != 0;
}

}  // namespace keytable
