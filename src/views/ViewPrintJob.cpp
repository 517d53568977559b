#include "views/ViewPrint.h"

#include "app/CheckTimerEvents.h"
#include "datetime/DisplayPeriod.h"
#include "event/SelEvtList.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/StatusLine.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/TimeSpanSettings.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FontHandler.h"
#include "views/PaintPassState.h"
#include "views/PrintCustomDialog.h"
#include "views/PrintHintTexts.h"
#include "views/RefreshSteps.h"
#include "views/SelectionRecords.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

constexpr int previewCaptionTextNum = 8;
constexpr int referencePxPerInch = 144;
// The second print-option box is smaller than the first.
constexpr int barsHintWidth = 940;
constexpr int barsHintHeight = 720;
constexpr int endDateHintWidth = 800;
constexpr int endDateHintHeight = 600;

// Asks whether the end date is appended to multi-day events for this printout; closing the box
// counts as yes.
bool askAppendEndDate(std::string_view i_title, std::string_view i_text, int i_width, int i_height)
{
    bool unused = false;
    const int answer = showYesNoDlgBoundToSetting(i_title, i_text, i_width, i_height, appendEndDateButtonText,
                                                  continueWithoutButtonText, true, true, "", unused, true, 1);
    return answer != IDNO_MBRESULT;
}

}  // namespace

bool ViewPrint::askPrintRange(const std::string& i_caption)
{
    if (rangeAnswer)
        return false;
    // The dialog's answer sets the printed range: the screen is kept as it is before.
    keepScreenPicture();
    rangeAnswer = runPrintCustomDialog(i_caption);
    return rangeAnswer;
}

bool ViewPrint::runPrintCustomDialog(const std::string& i_caption)
{
    PrintCustomDialog dialog(*this);
    dialog.setCaptionText(i_caption);
    if (owner.getSelectionList()->getCount() >= 2)
        dialog.setFromSelection(true);
    dialog.doModal();
    if (dialog.isAccepted())
        return true;
    const NavStep step = CfgVars::actViewCateg == CfgVars::calViewCateg ? NavStep::none : NavStep::restoreViewPosition;
    owner.refreshAfterChange(static_cast<int>(step), static_cast<int>(RefreshInvalidation::invalidateAll), false,
                             false, 0, false);
    return false;
}

void ViewPrint::askRangeForPreview()
{
    if (!askPrintRange(theStringMgr().getStr(previewCaptionTextNum)))
        return;
    previewRangeAsked = true;
    showPrintOptionHint();
    if (FwViewIfc* view = owner.getFwViewIfc())
        view->startPrintPreview();
}

void ViewPrint::keepScreenPicture() const
{
    if (FwViewIfc* view = owner.getFwViewIfc())
        view->keepScreenPicture();
}

void ViewPrint::restorePrintRange()
{
    // The date texts of the settings follow the dates, so that a range meant for one printout
    // does not outlive it in the settings file.
    storeTimeSpanGroup(PRINT_SPAN_GROUP, savedPrintSpan);
}

void ViewPrint::showPrintOptionHint()
{
    // A road whose range was asked kept the screen before the range changed it.
    if (!rangeAnswer && !isPrintingNow)
        keepScreenPicture();
    // A printout from the preview's button prints with the answers the preview was drawn with;
    // the options go back to what they were before the preview.
    if (!savedOptions) {
        savedOptions = SavedPrintOptions{CfgVars::doShowSpanDurations, CfgVars::doAppendEndDateText};
        askOptionHints();
    }
    if (DocBase* doc = owner.getCurrentDoc()) {
        doc->setPrintRangeFromSelection();
        doc->rebuildEventArrays(false, false);
    }
    isPrintingNow = true;
    if (FwViewIfc* view = owner.getFwViewIfc())
        view->invalidateAllAndUpdate(true);
    updateStatusLine(false);
}

void ViewPrint::askOptionHints()
{
    if (CfgVars::doShowSpanDurations && CfgVars::doPrintCompressedCalView) {
        CfgVars::doShowSpanDurations = false;
        CfgVars::doAppendEndDateText =
            askAppendEndDate(compressedPrintHintTitle, compressedPrintHintText, barsHintWidth, barsHintHeight);
    }
    if (!CfgVars::doShowSpanDurations && !CfgVars::doAppendEndDateText)
        CfgVars::doAppendEndDateText =
            askAppendEndDate(applicationNameStr, noDurationPrintHintText, endDateHintWidth, endDateHintHeight);
}

bool ViewPrint::preparePrintJob()
{
    printInColor = !CfgVars::doPrintBlackWhite;
    if (DocBase* doc = owner.getCurrentDoc())
        doc->setPrintRangeFromSelection();
    syncHolidayYear();
    return true;
}

void ViewPrint::syncHolidayYear() const
{
    DocBase* doc = owner.getCurrentDoc();
    if (doc != nullptr && doc->getHolidayTable().getYear() != displayPeriodStart.getYear())
        doc->getHolidayTable().buildForYear(displayPeriodStart.getYear());
}

void ViewPrint::beginPage(const PrinterCaps& i_caps)
{
    isPrintingNow = true;
    isPrintJobActive = true;
    pageGeometry = computePageGeometry(i_caps);
    printScaleFactor = CfgVars::dpiFactor * static_cast<float>(pageGeometry.pxPerInchX) / referencePxPerInch;
    printScaleFactorY = static_cast<float>(pageGeometry.pxPerInchY) * CfgVars::dpiFactor / referencePxPerInch;
    updateStatusLine(false);
    // The scaled font needs a layout of its own; the font of the settings stays as it is.
    isFontChanged = true;
    if (fontHandler != nullptr)
        fontHandler->applyPrintScale();
}

void ViewPrint::endPrinting(bool i_force)
{
    printScaleFactor = printScaleFactorY = 1.0f;
    if (savedOptions) {
        CfgVars::doAppendEndDateText = savedOptions->appendEndDateText;
        if (CfgVars::doPrintCompressedCalView)
            CfgVars::doShowSpanDurations = savedOptions->showSpanDurations;
        savedOptions.reset();
    }
    if (fontHandler != nullptr)
        fontHandler->resetPrintScale();
    printInColor = true;
    // The screen is laid out anew with the screen's font.
    relayoutRequested = true;
    DocBase* doc = owner.getCurrentDoc();
    if ((isPrintingNow || i_force) && doc != nullptr)
        doc->restoreDisplayPeriodAfterPrint();
    syncHolidayYear();
    isPrintingNow = false;
    jobEnded = true;
    rangeAnswer = false;
    if (restoreRangeAfterJob) {
        restorePrintRangeOnNextDialog = true;
        restoreRangeAfterJob = false;
    }
    if (FwViewIfc* view = owner.getFwViewIfc(); view != nullptr && view->getCheckTimerEvents() != nullptr)
        view->getCheckTimerEvents()->startTimer4();
    isPrintJobActive = false;
    if (areEventArraysLoaded)
        refreshViewAfterPrint();
    updateStatusLine(false);
}

void ViewPrint::refreshViewAfterPrint()
{
    if (owner.isViewSearchActive())
        owner.resetFindState();
    deselectStoredRecords(*owner.getSelectionList());
    if (DocBase* doc = owner.getCurrentDoc())
        doc->rebuildEventArrays(false, false);
    paintPassCount = 0;
    if (FwViewIfc* view = owner.getFwViewIfc())
        view->invalidateAllAndUpdate(true);
    owner.getNavigation().restoreViewPosition();
    updateStatusLine(false);
}

void ViewPrint::onRestoreAfterPrintTimer()
{
    if (FwViewIfc* view = owner.getFwViewIfc(); view != nullptr && view->getCheckTimerEvents() != nullptr)
        view->getCheckTimerEvents()->stopTimer4();
    if (areEventArraysLoaded && !previewRangeAsked)
        refreshViewAfterPrint();
}
