#pragma once

#include "foundation/ScreenMetrics.h"
#include "render/CursorTestView.h"
#include "render/DocList.h"
#include "settings/CfgVars.h"
#include "views/ViewGlobals.h"

// The main view of a 1920 x 1080 screen that the list benchmarks draw on.
inline constexpr int listBenchScreenWidth = 1920;
inline constexpr int listBenchScreenHeight = 1080;

// io_view's list controller and io_doc become the list shown in the main view of that screen.
inline void showListOnBenchScreen(CursorTestView& io_view, DocList& io_doc)
{
    io_view.view.lineHeight = 17;
    io_view.view.scrollWidth = listBenchScreenWidth - 20;
    io_view.mainView.clientWidth = listBenchScreenWidth;
    io_view.mainView.clientHeight = listBenchScreenHeight;
    screenHeightPx = listBenchScreenHeight;
    activeViewController = &io_view.view;
    listViewController = &io_view.view;
    currentCalViewController = &io_view.view;
    listDoc = &io_doc;
    CfgVars::actViewCateg = CfgVars::listViewCateg;
    CfgVars::actView = CfgVars::listViewNum;
}
