#pragma once

#include "common/FakeNavPane.h"
#include "common/ScopedViewsReady.h"
#include "navigation/NavPaneView.h"
#include "navigation/Navigation.h"
#include "navigation/NavigationState.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsDates.h"
#include "views/CalRowLayout.h"
#include "views/ControllerFixture.h"

#include <string>
#include <vector>

// Both controllers over a loaded calendar of 2025 with a navigation pane, today 14.03.2025, a
// view of 600 pixels with 20-pixel lines (29 rows a page) scrolled to the top.
class NavigationFixture : public ControllerFixture {
protected:
    NavigationFixture()
    {
        areEventArraysLoaded = true;
        navPaneView = &pane;
        displayPeriod = {CDate(1, 1, 2025), CDate(31, 12, 2025)};
        mainView.setScrollSizes({1000, lineHeight * 800}, {750, 580}, {10, lineHeight});
        mainView.vScrollPos = 0;
        vert.getNavigation().setVisibleRows(580, 29);
        mainFrame.shown = {MAINWND_SHOWN_NORMAL, 800, 600, true, true, true, 0};
        todayDate = CDate(14, 3, 2025);
    }
    ~NavigationFixture() override
    {
        areEventArraysLoaded = false;
        navPaneView = nullptr;
        isJumpMarkOn = false;
    }

    Navigation& nav() { return vert.getNavigation(); }
    DocBase& doc() { return *vert.getCurrentDoc(); }
    // i_date becomes the selected and the marked day of the calendar.
    void selectDay(const CDate& i_date)
    {
        doc().setCurDate(i_date);
        vert.setCurrentDate(i_date);
    }
    std::vector<FakeFwViewIfc::ScrollCall> takeScrolls() { return std::exchange(mainView.vScrolls, {}); }
    // The top row's y of the date's month heading (the row above the 1st).
    static int headingY(const CDate& i_first) { return lineHeight * (calrows::rowOfDate(i_first) - 1); }

    CfgVarsSnapshot cfg;
    RestoreOnExit<CDate, CDate> dates{goToDate, relJumpStartDate};
    FakeNavPane pane;
    ScopedViewsReady ready;
};
