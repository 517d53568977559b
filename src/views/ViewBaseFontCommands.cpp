// The commands on the display font, the line spacing and the gap between events; each keeps the
// view's place while the layout changes.
#include "foundation/LayoutSizes.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/EventSpacing.h"
#include "store/EventStoreState.h"
#include "views/DisplayFontSettings.h"
#include "views/FontHandler.h"
#include "views/PaintPassState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr int minRowDiffWideness = 1;
constexpr int maxRowDiffWideness = 16;
constexpr int minEventGap = 1;
constexpr int maxEventGap = 32;

// The navigation pane's calendar follows the display font's size.
void followNavPaneFontSize()
{
    if (CfgVars::calCtrlFontSizeMode == 1 && navPaneView != nullptr)
        navPaneView->layoutNavigationPane(0);
}

// io_value stepped by i_step; false, with the value held at the nearer limit, when the step
// leaves min..max.
bool stepWithin(int& io_value, int i_step, int i_min, int i_max)
{
    io_value += i_step;
    if (io_value < i_min || io_value > i_max) {
        io_value = io_value < i_min ? i_min : i_max;
        return false;
    }
    return true;
}

}  // namespace

std::optional<double> ViewBase::getTopRow() const
{
    const int rowHeight = CfgVars::rowDiffRest + displayFontHeight;
    const FwViewIfc* const view = getFwViewIfc();
    if (view == nullptr)
        return std::nullopt;
    const int scrollPos = view->getVScrollPos();
    // Where the last change left the view, the row it put on top, not that row rounded twice.
    if (scrollPos == spacingAnchor.leftScrollPos || rowHeight <= 0)
        return spacingAnchor.topRow;
    return static_cast<double>(scrollPos) / rowHeight;
}

void ViewBase::showTopRowAndDay(double i_topRow, const CDate& i_day)
{
    const int rowHeight = CfgVars::rowDiffRest + displayFontHeight;
    if (rowHeight > 0)
        navigation.scrollToYPos(static_cast<int>(i_topRow * rowHeight + 0.5));
    spacingAnchor = {getFwViewIfc()->getVScrollPos(), i_topRow};
    // Only the rows changed: the selected day stays.
    reselectDay(i_day);
}

void ViewBase::chooseDisplayFont()
{
    // The new font changes the rows' height: the view keeps its top row and selected day.
    const CDate selectedDay = getSelectedDay();
    const std::optional<double> topRow = getTopRow();
    // A cancelled dialog changes no font, but the view is refreshed all the same.
    if (sharedFontHandler != nullptr)
        sharedFontHandler->createDisplayFont(displayFontTemplate, 0, true, 0, true);
    isFontChanged = true;
    if (areEventArraysLoaded)
        refreshAfterStyleChange();
    if (vScrollPos < 0)
        navigation.goToViewStart();
    // Never while the cloud list is shown, import or not: the remembered position is the event list's.
    else if (!isCloudFileListMode && topRow)
        showTopRowAndDay(*topRow, selectedDay);
}

void ViewBase::changeFontSize(int i_step)
{
    const int height = std::abs(CfgVars::fontPointSize);
    if ((height < FontHandler::minFontHeight + 1 && i_step < 0) ||
        (height > FontHandler::maxFontHeight - 1 && i_step > 0) || !areEventArraysLoaded || sharedFontHandler == nullptr)
        return;
    if (!sharedFontHandler->createDisplayFont(displayFontTemplate, 0, false, i_step, true))
        return;
    isFontChanged = true;
    requestRelayout();
    const int oldContentHeight = calcContentHeight();
    FwViewIfc* const view = getFwViewIfc();
    view->invalidateAll(true);
    const int workAreaHeight = getWorkAreaHeight();
    const int scrollPos = view->getVScrollPos();
    const bool isShrinking = i_step < 0;
    if (isShrinking && oldContentHeight > workAreaHeight && scrollPos > oldContentHeight - workAreaHeight) {
        navigation.goToViewStart();
        setVScrollPosAndTopDate(scrollPos);
        navigation.restoreYPos();
    }
    if (isSearchResultListMode) {
        if (isShrinking)
            view->invalidateAllAndUpdate(true);
        navigation.goToViewEnd();
    } else if (vScrollPos < 0) {
        navigation.goToViewStart();
    } else {
        navigation.restoreYPos();
    }
    followNavPaneFontSize();
}

void ViewBase::changeLineSpacing(int i_step)
{
    if (!stepWithin(CfgVars::rowDiffWideness, i_step, minRowDiffWideness, maxRowDiffWideness) ||
        !areEventArraysLoaded || sharedFontHandler == nullptr)
        return;
    FwViewIfc* const view = getFwViewIfc();
    const CDate selectedDay = getSelectedDay();
    const std::optional<double> topRow = getTopRow();
    sharedFontHandler->createDisplayFont(displayFontTemplate, 0, false, 0, true);
    view->invalidateAll(true);
    if (topRow)
        showTopRowAndDay(*topRow, selectedDay);
    const int contentHeight = calcContentHeight();
    const int workAreaHeight = getWorkAreaHeight();
    const int newScrollPos = view->getVScrollPos();
    const bool listShrank = CfgVars::actView == CfgVars::listViewNum && i_step < 0;
    if (listShrank || (contentHeight > workAreaHeight && newScrollPos > contentHeight - workAreaHeight))
        view->invalidateAllAndUpdate(true);
}

void ViewBase::changeEventGap(int i_step)
{
    if (CfgVars::actView != CfgVars::calViewNum || !areEventArraysLoaded)
        return;
    if (!stepWithin(CfgVars::spacesBetweenEvts, i_step, minEventGap, maxEventGap))
        return;
    setIndentWidth(CfgVars::spacesBetweenEvts);
    requestRelayout();
    getFwViewIfc()->invalidateAll(true);
}

void ViewBase::restoreNormalSizes()
{
    bool isExtraRow = false;
    bool isHeadingRow = false;
    const CDate topDate = hitTestY(getFwViewIfc()->getVScrollPos(), isExtraRow, isHeadingRow);
    setDefaultDisplayFontHeight();
    rebuildDisplayFontFromSettings();
    followNavPaneFontSize();
    if (CfgVars::actView == CfgVars::calViewNum)
        centerDateRow(topDate);
    else if (areEventArraysLoaded)
        refreshAfterStyleChange();
}
