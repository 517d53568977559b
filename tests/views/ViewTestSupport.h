/*
 * Lets view tests run the real controllers and documents against global state that is put back
 * afterwards. The views work through process-wide variables, so a test keeps a ViewStateGuard
 * alive around its controllers, and the guard writes the saved values back when it goes. The
 * controller and document helpers are templates that derive from the real class, so inherited
 * behaviour runs except where a helper overrides it.
 */
#pragma once

#include "app/ProgramEnd.h"
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "platform/Clock.h"
#include "platform/Surface.h"
#include "render/DocCal.h"
#include "render/DocList.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "store/EventStoreState.h"
#include "views/FontHandler.h"
#include "views/PaintPassState.h"
#include "views/SharedViewObjects.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"
#include "views/ViewVert.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Puts back the settings and the process-wide values that the views change, and gives the
// test a fixed clock and scripted message boxes.
class ViewStateGuard {
public:
    // Declaring the copy constructor, even as deleted, takes away the implicit default
    // constructor, so it is asked for here.
    ViewStateGuard() = default;
    ViewStateGuard(const ViewStateGuard&) = delete;
    ViewStateGuard& operator=(const ViewStateGuard&) = delete;

    // Tests compare against this day, 14 March 2025, so another date here breaks their expected
    // values.
    FakeClock clock{2025, 3, 14, 9, 30};
    ScriptedMsgBoxPresenter boxes;

private:
    // Must stand after clock: members are built in the order of declaration and destroyed in
    // reverse, so this one goes before the clock it was built on.
    platform::ScopedClock installedClock{clock};
    // The types pair up by position with the variables in the braces, here five int and two bool.
    // A new setting needs its type at the matching place.
    RestoreOnExit<int, int, int, int, int, bool, bool> settings{
        CfgVars::actView,           CfgVars::actViewCateg,   CfgVars::rowTodayListView,
        CfgVars::lastYPosCalViewVert, CfgVars::lastYPosListView, CfgVars::doShowQuickInfo,
        CfgVars::doShowQuickInfoOnCtrlKeyOnly};
    RestoreOnExit<int, int, float, float, CDate, FindSettings, std::optional<int>> globals{
        halfLineSpacing, avgCharWidthPx, printScaleFactor, printScaleFactorY,
        todayDate,       curFindSettings, requestedProgramEnd};
    RestoreOnExit<std::string, int, int, int, int, int, int, int, int, gfx::FontSpec, PrintDC> font{
        CfgVars::fontName,      CfgVars::fontPointSize, CfgVars::fontWeight, CfgVars::isFontItalic,
        CfgVars::rowDiffRest,   CfgVars::rowDiffWideness, displayFontHeight, rowTopMargin,
        CfgVars::birthdayShowTextIdx, displayFontTemplate, curPrintDC};
    RestoreOnExit<int, bool, bool, bool, bool, int, bool, bool, bool, bool, int, int> paint{
        paintPassCount,     isFirstPaint,   isFontChanged,   isLayoutDirty,   isCalLayoutDirty, lastUsableWidth,
        makeViewActiveOnPaint, isMainWindowInTray, isPrintingNow, isPrintJobActive, lastDrawDurationMs,
        sysInfoLineCount};
};

// Controllers that let a test see and set what only the controller itself touches.
template <typename Controller>
class Inspectable final : public Controller {
public:
    using Controller::Controller;

    // Controller is a template parameter, so its members have to be reached through this->; a bare
    // displayMode would not be looked up in the base class.
    void setDisplayMode(int i_mode) { this->displayMode = i_mode; }
    Event& scratch() { return this->scratchEvent; }
    float lineHeightScaleOf() const { return this->lineHeightScale; }
    int baseScrollWidthOf() const { return this->baseScrollWidth; }
    int baseScrollHeightOf() const { return this->baseScrollHeight; }
    void setCurrentDate(const CDate& i_date) { this->currentDate = i_date; }
    void setRememberedCalDate(const CDate& i_date) { this->rememberedCalDate = i_date; }
    void setHorizontalSlack(int i_slack) { this->horizontalSlack = i_slack; }
    TextMetrics& textMetrics() { return this->metrics; }
    void setScrollWidth(int i_width) { this->scrollWidth = i_width; }
    SelEvtList& selection() { return this->selEvtList; }
    int markOps() const { return this->markOpCount; }
    int unmarkOps() const { return this->unmarkOpCount; }
    void setMarkOps(int i_marks, int i_unmarks)
    {
        this->markOpCount = i_marks;
        this->unmarkOpCount = i_unmarks;
    }
};

using TestVert = Inspectable<ViewVert>;
using TestList = Inspectable<ViewList>;

// Both controllers over the objects they share, known as the calendar and the list controller
// until they go.
struct ControllerPair {
    // shared is declared above both controllers, so it is built before them and destroyed after
    // them.
    explicit ControllerPair(FwViewIfc& io_view) : vert(io_view), list(io_view)
    {
        calendarViewController = &vert;
        listViewController = &list;
    }

    SharedViewObjects shared;
    TestVert vert;
    TestList list;
};

// A document that counts its layouts and draws and runs what the test gives it while it draws.
template <typename Doc>
class CountingDoc final : public Doc {
public:
    using Doc::Doc;

    // Does not call the real layout. The count goes up before the hook, so the hook already sees
    // this call.
    void layout(int, gfx::Surface*) override
    {
        ++layouts;
        if (onLayout)
            onLayout();
    }
    void draw(gfx::Surface& io_surface) override
    {
        // Noted before the hook runs, so a hook that changes the pass does not change what is
        // recorded for this draw.
        passes.push_back(this->paintPass);
        if (onDraw)
            onDraw(io_surface);
    }

    int layouts = 0;
    std::vector<int> passes;  // the paint pass of each draw
    // Both hooks may stay empty and are then skipped; calling an empty std::function would throw.
    std::function<void(gfx::Surface&)> onDraw;
    std::function<void()> onLayout;
};
