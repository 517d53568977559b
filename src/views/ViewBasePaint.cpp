#include "views/ViewBase.h"

#include "datetime/DisplayPeriod.h"
#include "foundation/LayoutSizes.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/UsrError.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "render/DocCal.h"
#include "render/DocList.h"
#include "render/PrintDC.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/DisplayFontSettings.h"
#include "views/FontHandler.h"
#include "views/PaintPassState.h"
#include "views/PaintScope.h"
#include "views/UsrErrorReport.h"
#include "views/ViewGlobals.h"

#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Display modes: the document, the diagnostic report, or two kinds of an empty view.
constexpr int normalMode = 0;
constexpr int reportMode = 3;
constexpr int firstEmptyMode = 1;
constexpr int secondEmptyMode = 2;
// The diagnostic report drawn on a surface rather than written to a file.
constexpr int screenReportMode = 0;
// The background reaches this far beyond the top left, so that no edge shows.
constexpr int backgroundOrigin = -500;
// A printed page scrolls this far below the content.
constexpr int printExtraHeight = 8000;
// Without a calendar file the view is a little higher than the screen.
constexpr float noFileHeightFactor = 1.15f;

// curPrintDC draws on the pass's surface while the pass runs and on no surface afterwards, for
// the surface ends with the paint.
class CursorRelease {
public:
    explicit CursorRelease(const gfx::Surface& i_surface) : surface(i_surface) {}
    ~CursorRelease()
    {
        if (curPrintDC.cdc == &surface)
            curPrintDC.cdc = nullptr;
    }
    CursorRelease(const CursorRelease&) = delete;
    CursorRelease& operator=(const CursorRelease&) = delete;

private:
    const gfx::Surface& surface;
};

// The first pass makes the main view the frame's active view, the one that keys and commands go
// to, once the paint is over.
void activateViewOnFirstPaint(FwViewIfc* i_view)
{
    if (!makeViewActiveOnPaint)
        return;
    makeViewActiveOnPaint = false;
    QWidget* const window = i_view != nullptr ? i_view->getViewWnd() : nullptr;
    if (mainFrameWnd == nullptr || window == nullptr)
        return;
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (mainFrameWnd != nullptr)
                mainFrameWnd->setActiveView(window);
        },
        Qt::QueuedConnection);
}

}  // namespace

void ViewBase::paint(gfx::Surface& io_surface)
{
    if (isMainWindowInTray || paintSuspended || (isPrintingNow && !isPrintJobActive))
        return;
    const PaintScope painting;
    const CursorRelease cursorRelease(io_surface);
    paintDC = &io_surface;
    paintToday = refreshTodayDate();
    currentCalViewController = activeViewController;

    DocBase* const doc = pickPaintDocument();
    if (isFirstPaint || viewPrint.isRelayoutRequested() || isLayoutDirty)
        rebuildDisplayFontFromSettings();
    selectDisplayFont(io_surface);
    measureTextMetrics(io_surface);
    if (isLayoutDue())
        layOut(doc, io_surface);
    lastUsableWidth = getUsableWidth();
    applyScrollSize();

    if (displayMode == reportMode)
        io_surface.setBackgroundMode(gfx::BackgroundMode::Opaque);
    fillBackground(io_surface);
    if (doc != nullptr)
        doc->paintToday = todayDate;
    const std::array<int, 4> countersBefore = doc != nullptr ? doc->getDisplayCounters() : std::array<int, 4>{};
    drawByDisplayMode(doc, io_surface);

    // The status line shows what the drawing counted.
    const bool countersChanged = doc != nullptr && doc->getDisplayCounters() != countersBefore;
    if (paintPassCount == 1 || countersChanged)
        updateStatusLine(countersChanged);
    isFirstPaint = false;
    activateViewOnFirstPaint(getFwViewIfc());
    followFirstPasses(doc);
    paintDC = nullptr;
}

// The document of the shown view category becomes current and learns whether this is the first
// pass after a refresh.
DocBase* ViewBase::pickPaintDocument()
{
    DocBase* doc = nullptr;
    if (CfgVars::actViewCateg == CfgVars::listViewCateg)
        doc = listDoc;
    else if (CfgVars::actViewCateg == CfgVars::calViewCateg)
        doc = calendarDoc;
    else
        return currentDoc;
    currentDoc = doc;
    if (paintPassCount <= 1)
        ++paintPassCount;
    if (doc != nullptr) {
        curDocBase = doc;
        doc->paintPass = paintPassCount == 1 ? 1 : 2;
    }
    return doc;
}

void ViewBase::selectDisplayFont(gfx::Surface& io_surface)
{
    FontHandler* const handler = sharedFontHandler;
    if (handler == nullptr)
        return;
    handler->setPrintDC(&curPrintDC);
    if (const std::optional<gfx::FontSpec>& font = handler->getFont())
        io_surface.selectFont(*font);
}

bool ViewBase::isLayoutDue() const
{
    // The rows are laid out in the usable width, the work area less the navigation pane: a pane that
    // takes its width after the first paint (or is dragged) lays them out anew at once, not at the
    // next change that happens to ask for a layout.
    return isCalLayoutDirty || isFontChanged || viewPrint.isRelayoutRequested() || isLayoutDirty || isFirstPaint ||
           getUsableWidth() != lastUsableWidth;
}

// Before a layout the drawing cursor indents by an average character of the display font.
void ViewBase::layOut(DocBase* io_doc, gfx::Surface& io_surface)
{
    curPrintDC.indent = avgCharWidthPx;
    updateVisibleRows();
    if (io_doc != nullptr)
        io_doc->layout(displayPeriodStart.getYear(), &io_surface);
    isLayoutDirty = false;
    isFontChanged = false;
    viewPrint.setRelayoutRequested(false);
    isCalLayoutDirty = false;
}

void ViewBase::applyScrollSize()
{
    const ViewExtent size = calcScrollSize();
    navigation.setScrollSizes(size.width, size.height);
}

ViewExtent ViewBase::calcScrollSize()
{
    const ViewBase& layoutController = currentCalViewController != nullptr ? *currentCalViewController : *this;
    int width = layoutController.getContentWidth();
    if (CfgVars::actView == CfgVars::calViewNum) {
        width = layoutController.getTotalWidth();
    } else if (CfgVars::actView == CfgVars::listViewNum) {
        // The first pass after a refresh measures the list's lines anew.
        if (paintPassCount != 1)
            width = layoutController.getTotalWidth();
        else if (listDoc != nullptr)
            listDoc->setMaxWidth(0);
    }
    scrollWidth = width;

    int height = getContentHeight();
    if (isPrintingNow)
        height += printExtraHeight;
    if (displayMode == reportMode)
        height = std::max(getLineHeight() * (sysInfoLineCount + 2), screenHeightPx);
    if (!areEventArraysLoaded)
        height = static_cast<int>(static_cast<float>(screenHeightPx) * noFileHeightFactor);
    scrollHeight = height;
    return {width, height};
}

// The view's background colour under the whole scroll area; white on paper, where a list page is
// filled to its scaled width and a calendar page is left as it is.
void ViewBase::fillBackground(gfx::Surface& io_surface) const
{
    const gfx::Colour colour = isPrintingNow ? gfx::whiteColour : viewBgColour;
    int right = scrollWidth;
    if (isPrintingNow && CfgVars::actViewCateg == CfgVars::listViewCateg)
        right = static_cast<int>(static_cast<float>(scrollWidth) * printScaleFactor);
    if (!isPrintingNow || CfgVars::actViewCateg == CfgVars::listViewCateg)
        io_surface.fillRect(backgroundOrigin, backgroundOrigin, right - backgroundOrigin,
                            scrollHeight - backgroundOrigin, colour);
    io_surface.setBackgroundColour(colour);
}

void ViewBase::drawByDisplayMode(DocBase* io_doc, gfx::Surface& io_surface)
{
    if (displayMode == normalMode && io_doc != nullptr) {
        drawDocument(*io_doc, io_surface);
    } else if (displayMode == reportMode) {
        writeCompleteSysInfoReport(screenReportMode, io_surface);
        if (isReportStartPending) {
            navigation.goToViewStart();
            isReportStartPending = false;
        }
    }
}

// A draw that fails is told after the paint; the pass goes on.
void ViewBase::drawDocument(DocBase& io_doc, gfx::Surface& io_surface)
{
    try {
        const std::int64_t start = platform::clock().monotonicMs();
        io_doc.draw(io_surface);
        isViewDrawnOnce = true;
        lastDrawDurationMs = static_cast<int>(platform::clock().monotonicMs() - start);
        lastDrawPaintPass = paintPassCount;
    } catch (const UsrError& error) {
        reportUsrErrorAfterPaint(error);
    }
}

// The first pass after a refresh only measured: the whole view is drawn again at once. The
// calendar keeps how far its drawing reached beyond the content; its pass count never passes 2,
// so every pass takes it from the draw that just ran.
void ViewBase::followFirstPasses(const DocBase* i_doc)
{
    const int category = CfgVars::actViewCateg;
    if (category == CfgVars::calViewCateg && i_doc != nullptr)
        horizontalSlack = std::max(0, i_doc->maxDrawnX - getContentWidth());
    FwViewIfc* const view = getFwViewIfc();
    const bool isViewCategory = category == CfgVars::calViewCateg || category == CfgVars::listViewCateg;
    if (paintPassCount <= 1 && isViewCategory && view != nullptr)
        view->invalidateAll(false);
}

void ViewBase::requestRelayout()
{
    isLayoutDirty = true;
}

void ViewBase::cycleDisplayMode()
{
    FwViewIfc* const view = getFwViewIfc();
    switch (displayMode) {
    case normalMode:
    case reportMode:
        displayMode = displayMode == normalMode ? reportMode : firstEmptyMode;
        if (navPaneView != nullptr)
            navPaneView->updateLayout(1);
        navigation.goToViewStart();
        view->invalidateAllAndUpdate(true);
        updateStatusLine(false);
        break;
    case firstEmptyMode:
        displayMode = secondEmptyMode;
        view->invalidateAllAndUpdate(false);
        navigation.goToViewStart();
        break;
    default:
        displayMode = normalMode;
        view->invalidateAllAndUpdate(false);
        navigation.restoreYPos();
        break;
    }
}
