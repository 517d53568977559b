#pragma once

#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/RestoreOnExit.h"
#include "datetime/DisplayPeriod.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/StoreTestSupport.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

// Both controllers with their documents on a main view without a window, scrolled by (10, 100),
// with fixed measures: the time column at 40, the text column at 120, lines of 20 pixels, a row
// top margin of 3, a font 14 pixels high and a scroll width of 1000. The calendar is active.
class ControllerFixture : public ::testing::Test {
protected:
    static constexpr int timeX = 40;
    static constexpr int textX = 120;
    static constexpr int lineHeight = 20;
    static constexpr int topMargin = 3;
    static constexpr int fontHeight = 14;
    static constexpr int scrollWidth = 1000;

    ControllerFixture()
    {
        calendarViewController = &vert;
        listViewController = &list;
        vert.createDocuments();
        currentCalViewController = &vert;
        activeViewController = &vert;
        docViewController = &vert;
        sharedFontHandler->setLineHeight(lineHeight);
        rowTopMargin = topMargin;
        displayFontHeight = fontHeight;
        halfLineSpacing = 2;
        CfgVars::actView = 2;
        CfgVars::actViewCateg = 1;
        for (auto* metrics : {&vert.textMetrics(), &list.textMetrics()}) {
            metrics->timeColumnX = timeX;
            metrics->textColumnX = textX;
        }
        vert.setScrollWidth(scrollWidth);
        list.setScrollWidth(scrollWidth);
        mainView.hScrollPos = 10;
        mainView.vScrollPos = 100;
    }
    ~ControllerFixture() override
    {
        activeViewController = nullptr;
        docViewController = nullptr;
    }

    // A rectangle of document coordinates as the main view receives it.
    static ViewRect clientRect(int i_left, int i_right, int i_top, int i_bottom)
    {
        return {i_left - 10 - 1, i_top - topMargin - 100 - 1, i_right - 10 + 1,
                i_bottom + topMargin + fontHeight - 100 + 2};
    }

    ViewStateGuard state;
    StoreStateGuard storeGuard;
    RestoreOnExit<bool, int, int, bool, DatePeriod, CDate, CDate, CDate, CDate> settings{
        CfgVars::doUseRealSpanDurationMethods, CfgVars::updateDelayCtrlView, CfgVars::calCtrlFontSizeUserSpec,
        CfgVars::doAlwaysShow29Feb,            displayPeriod,               curDateCopy,
        dateHistoryFirst,                      dateHistoryLast,             calTopRowDate};
    FakeMainFrame mainFrame;
    FakeFwViewIfc mainView;
    SharedViewObjects shared;
    TestVert vert{mainView};
    TestList list{mainView};
};
