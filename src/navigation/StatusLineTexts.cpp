/*
 * Composes the texts for panes 0 and 1 from the settings, the event counts, the selection and the
 * search state. buildStatusFilterText joins the summary from its parts and gives a message
 * precedence over some or all of them; the selection and the search position have builders of
 * their own. Fixed labels are fetched from the text store once, on first use, and kept. The
 * compaction number comes from the status line, which raises it until the text fits; each step
 * keeps the savings of the steps before it.
 */
#include "navigation/StatusLineTexts.h"

#include "datetime/ClockReadings.h"
#include "datetime/LocationSettings.h"
#include "foundation/Cp1252.h"
#include "foundation/LayoutSizes.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/StandIns.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/FindState.h"
#include "navigation/StatusLine.h"
#include "render/ColourThemes.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/OptionListNames.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <array>
#include <cstddef>

namespace {

// The cached texts of the text store: the separators, the counter labels and the summary's labels.
enum StatusText : std::size_t {
    separator,         // 93
    counterSeparator,  // 94
    shownLabel,        // 96
    holidaysLabel,     // 97
    dstChangesLabel,   // 98
    kindsLabel,        // 791
    periodLabel,       // 792
    hiddenLabel,       // 793
    greyedLabel,       // 794
    filterLabel,       // 795
    locationLabel,     // 796
    filteredOfDrawn,   // 797
    statusTextCount
};
// Entry i belongs to enumerator i of StatusText, so both lists must be extended at the same place.
// Number 95 is left out because buildCountsPart fetches it directly.
constexpr std::array<int, statusTextCount> statusTextNumbers{93, 94, 96, 97, 98, 791, 792, 793, 794, 795, 796, 797};
constexpr int eventCountTextNum = 95;

std::array<std::string, statusTextCount> statusTexts;
bool areStatusTextsLoaded = false;

const std::string& text(StatusText i_text)
{
    // Loading on demand means that no builder depends on loadStatusLineTexts having been called
    // earlier.
    loadStatusLineTexts();
    return statusTexts[i_text];
}

constexpr std::size_t longMessageLength = 50;
constexpr int wideMainWindow = 1440;

bool isMessageShown(const ViewBase& i_controller)
{
    return isStatusLineMsgSet && !statusLineMsg.empty() && !i_controller.isPrinting();
}

// The compactions, each with the work area below which the summary always takes it.
constexpr int tightLookCompaction = 1;
constexpr int filterTermTo14Compaction = 2;
constexpr int filterTermTo6Compaction = 3;
constexpr int noFourthCounterCompaction = 4;

// A step applies when fitting has reached it or the work area is too narrow. At a work area of
// 1200 and compaction 0, the tight look (below 1440) and the 14-character term (below 1400)
// already apply, but not the steps at 1100 and 1080.
bool isCompacted(int i_compaction, int i_step, int i_workAreaBelow)
{
    return i_compaction >= i_step || getWorkAreaWidth() < i_workAreaBelow;
}

// The filter term shortened to what the work area or the pane leaves room for.
std::string shortenedFilterTerm(const std::string& i_term, int i_compaction)
{
    // A term of 16 stays whole, as 14 plus two dots would save nothing; the limit of 8 in the next
    // step works the same way.
    if (isCompacted(i_compaction, filterTermTo14Compaction, 1400) && i_term.size() > 16)
        return std::string(headOfWholeChars(i_term, 14)) + "..";
    if (isCompacted(i_compaction, filterTermTo6Compaction, 1100) && i_term.size() > 8)
        return std::string(headOfWholeChars(i_term, 6)) + "..";
    return i_term;
}

std::string filterPart(int i_compaction)
{
    if (!CfgVars::isFilterActive)
        return std::string(activeStateWords[0]);
    return std::string(CfgVars::isFilterInverted ? "I" : "") + "\"" +
           shortenedFilterTerm(CfgVars::filterTerm, i_compaction) + "\"";
}

// The settings summary up to the filter.
std::string buildSettingsPart(int i_compaction)
{
    const std::string& sep = text(separator);
    std::string out;
    if (isReadOnlyDataMode)
        out += theStringMgr().getStr(readOnlyTextNum) + sep;
    out += text(kindsLabel) + buildShownKindsText() + sep;
    // The period is mentioned only in list views, where doShowWholeYear picks the word.
    if (CfgVars::actViewCateg == CfgVars::listViewCateg)
        out += text(periodLabel) + std::string(periodKindWords[CfgVars::doShowWholeYear ? 1 : 0]) + sep;
    // Showing hidden events only outranks showing them as well, so with both settings on the word
    // is the one at index 2.
    const std::size_t hiddenWord = CfgVars::doShowHiddenOnly ? 2 : CfgVars::doShowHiddenAlso ? 1 : 0;
    out += text(hiddenLabel) + std::string(noYesOnlyWords[hiddenWord]) + sep;
    out += text(greyedLabel) + std::string(noYesWords[CfgVars::doShowGreyedOutEvts ? 1 : 0]) + sep;
    out += text(filterLabel) + filterPart(i_compaction) + sep;
    return out;
}

// The number of stored events and the document's display counters.
std::string buildCountsPart(const DocBase& i_doc, int i_compaction)
{
    // The array flag guards the stored totals too: without loaded events all the numbers read 0.
    const int numEvents = areEventArraysLoaded ? numNormEvts + numSerEvts : 0;
    // Without a calendar nothing is drawn: the counts of the one drawn last are gone with it.
    const std::array<int, 4> counters = areEventArraysLoaded ? i_doc.getDisplayCounters() : std::array<int, 4>{};
    const std::string& between = text(counterSeparator);
    std::string out = intToStr(numEvents) + theStringMgr().getStr(eventCountTextNum) + between +
                      intToStr(counters[0]) + text(filteredOfDrawn) + intToStr(counters[1]) + text(shownLabel) +
                      between + intToStr(counters[2]) + text(holidaysLabel);
    if (!isCompacted(i_compaction, noFourthCounterCompaction, 1080))
        out += between + intToStr(counters[3]) + text(dstChangesLabel);
    return out;
}

std::string buildHistoryAndPlacePart()
{
    std::string out = text(separator);
    // The two dates are tested separately, so one can appear without the other.
    if (!dateHistoryFirst.isNullDate())
        out += "VA " + dateHistoryFirst.getDateStr(2) + ", ";
    if (!dateHistoryLast.isNullDate())
        out += "VE " + dateHistoryLast.getDateStr(2);
    // The place is named only when sun times are on and the view is not the list.
    if (CfgVars::doShowSunTimes && CfgVars::actView != CfgVars::listViewNum)
        out += text(separator) + text(locationLabel) + getLocationDisplayStr();
    return out;
}

std::string buildLookPart(int i_compaction)
{
    std::string out = text(separator) + "Stil: ";
    out.append(getViewLookName()).append(getNavColourVariantSuffix());
    // The application's look is named only where it can differ from the view's: when it does not
    // follow the view, or may be adjusted by hand although it does.
    if (!CfgVars::doAdaptAppLookToViewLook || CfgVars::doAllowManualAppLookAdjustInAutoMode)
        out.append(isCompacted(i_compaction, tightLookCompaction, wideMainWindow) ? "/" : " / ")
            .append(getAppLookName());
    return out;
}

// The longest search term shown, by the screen's width and DPI.
std::size_t maxFindTermLength(int i_screenWidth)
{
    if (i_screenWidth >= 1920)
        return screenDpiX >= 132 ? 48 : 80;
    if (i_screenWidth >= 1600)
        return 48;
    if (i_screenWidth >= 1366)
        return 40;
    return 28;
}

}  // namespace

void loadStatusLineTexts()
{
    if (areStatusTextsLoaded)
        return;
    // Later calls return at once, so texts changed in the store after the first call are not
    // picked up.
    areStatusTextsLoaded = true;
    for (std::size_t i = 0; i < statusTextCount; ++i)
        statusTexts[i] = theStringMgr().getStr(statusTextNumbers[i]);
}

// Joins the letters of the kinds switched on: birthdays and series without normal appointments
// give G+S. With none on, the result is the word keine, never an empty text.
std::string buildShownKindsText()
{
    std::string kinds;
    const auto add = [&kinds](bool i_shown, const char* i_letter) {
        if (!i_shown)
            return;
        if (!kinds.empty())
            kinds += '+';
        kinds += i_letter;
    };
    add(CfgVars::doShowBirth, "G");
    add(CfgVars::doShowNormalApp, "T");
    add(CfgVars::doShowSerApp, "S");
    return kinds.empty() ? "keine" : kinds;
}

std::string buildStatusFilterText(int i_compaction)
{
    const ViewBase* controller = statusViewController;
    if (controller == nullptr)
        return {};
    // While printing, the message is treated as absent and the summary is built in full.
    const bool withMessage = isMessageShown(*controller);
    // A message stands alone in a main window up to 1440 wide or from 50 bytes on. A message of 20
    // bytes in a window of 1600 follows the counts instead and takes the place of the history, the
    // location and the look.
    if (withMessage && (getMainWndWidth() <= wideMainWindow || statusLineMsg.size() >= longMessageLength))
        return "  " + statusLineMsg;

    std::string out = buildSettingsPart(i_compaction);
    // The counts need a document; without one the summary ends after the filter.
    const DocBase* doc = controller->getCurrentDoc();
    if (doc == nullptr)
        return out;
    out += buildCountsPart(*doc, i_compaction);
    if (withMessage)
        return out + "  " + statusLineMsg;
    return out + buildHistoryAndPlacePart() + buildLookPart(i_compaction);
}

std::string buildStatusSelectionText()
{
    ViewBase* controller = statusViewController;
    if (controller == nullptr)
        return {};
    std::string out = "  " + getLocalGmtOffsetStr();
    const SelEvtList* selection = controller->getSelectionList();
    // The selection list may be null, which counts as nothing selected.
    const int numSelected = selection != nullptr ? static_cast<int>(selection->getCount()) : 0;
    const int numCopied = controller->getLastClipOpCount();
    if (numSelected > 0)
        out += ", " + intToStr(numSelected) + (numSelected == 1 ? " Evt markiert" : " Evts markiert");
    if (numCopied > 0) {
        out += ", " + intToStr(numCopied);
        // The noun is left out when the selection has already named it: one selected and two
        // copied give \", 1 Evt markiert, 2 in Zw.abl.\", while two copied alone give \", 2 Evts
        // in Zw.abl.\".
        if (numSelected == 0)
            out += numCopied > 1 ? " Evts" : " Evt";
        out += " in Zw.abl.";
    }
    return out;
}

// Handles three outcomes in turn: no hits at all, no further hit in the current direction, and the
// number of the current hit. Wording and length depend on the screen's width and DPI, not on the
// width of the pane.
std::string buildFindPositionText(const ViewBase& i_controller)
{
    const int screenWidth = screenWidthPx;
    const bool isNormalDpi = screenDpiX < 132;
    const std::size_t maxLength = maxFindTermLength(screenWidth);
    std::string term = curFindSettings.term;
    // The three dots are part of the limit: with a maximum of 40, a longer term keeps at most 37
    // and ends at 40.
    if (term.size() > maxLength)
        term = std::string(headOfWholeChars(term, maxLength - 3)) + "...";

    std::string out = "Suche nach \"" + term + "\": ";
    // Tested before the document is fetched, since this message needs nothing from it.
    if (findHitCount <= 0) {
        return out + " KEINE Fundstellen unter den sichtbaren Events im Anzeigezeitraum, " +
               (screenWidth >= 1920 && isNormalDpi ? "die den Suchkriterien entsprechen. ESC, um Suche abzubrechen."
                                                   : "die den Suchkriterien entsprechen. ESC=Suche abbrechen.");
    }
    const DocBase* doc = i_controller.getCurrentDoc();
    if (doc == nullptr)
        return out;
    const bool isWideAtNormalDpi = screenWidth >= 1680 && isNormalDpi;
    // This message names the current date, so a null date falls through to the hit number.
    // Direction 1 gives the word for after; other values give the word for before.
    if (!doc->curDate.isNullDate() && i_controller.hasNoFurtherFindMatch()) {
        return out + "Keine weiteren Fundstellen am/" + (i_controller.getLastFindDirection() == 1 ? "nach" : "vor") +
               " dem " + doc->curDate.getDateStr(4) +
               std::string(isWideAtNormalDpi
                               ? " im Anzeigezeitraum. Bitte Suchrichtung ändern oder ESC, um Suche abzubrechen."_w1252
                               : " im Anzeigezeitraum. Bitte Suchrichtung ändern oder ESC für Abbruch."_w1252);
    }
    out += "Fundstelle Nr. " + intToStr(findHitNumber) + " von " + intToStr(findHitCount) + " sichtbaren ";
    // Between 1600 and 1919 pixels the limit is 48, so the extra word appears for terms of up to
    // 34 bytes, measured after shortening. Narrower screens leave it out.
    if (screenWidth >= 1920 || (screenWidth >= 1600 && term.size() + 14 <= maxLength))
        out += "Events ";
    out += "im Anzeigezeitraum";
    out += isWideAtNormalDpi ? ", die den Suchkriterien entsprechen." : ".";
    out += screenWidth >= 1920 ? " ESC, um Suche abzubrechen." : " ESC=Suche abbrechen.";
    return out;
}
