#pragma once

#include "app/ProgramEnd.h"
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "platform/Clock.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "views/FontHandler.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"
#include "views/ViewVert.h"

#include <optional>
#include <string>

// Puts back the settings and the process-wide values that the views change, and gives the
// test a fixed clock and scripted message boxes.
class ViewStateGuard {
public:
    ViewStateGuard() = default;
    ViewStateGuard(const ViewStateGuard&) = delete;
    ViewStateGuard& operator=(const ViewStateGuard&) = delete;

    FakeClock clock{2025, 3, 14, 9, 30};
    ScriptedMsgBoxPresenter boxes;

private:
    platform::ScopedClock installedClock{clock};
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
};

// Controllers that let a test see and set what only the controller itself touches.
template <typename Controller>
class Inspectable final : public Controller {
public:
    using Controller::Controller;

    void setDisplayMode(int i_mode) { this->displayMode = i_mode; }
    Event& scratch() { return this->scratchEvent; }
    float lineHeightScaleOf() const { return this->lineHeightScale; }
    int baseScrollWidthOf() const { return this->baseScrollWidth; }
    int baseScrollHeightOf() const { return this->baseScrollHeight; }
};

using TestVert = Inspectable<ViewVert>;
using TestList = Inspectable<ViewList>;
