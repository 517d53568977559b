/*
 * Keeps the main window as plain public members: the views' queries are answered from them and the
 * views' requests are written to them or counted in them, so a test sets the state beforehand and
 * reads the outcome afterwards. No method opens or draws a window. The two installers are the last
 * members, so all the others are initialised before the object is registered.
 */
#pragma once

#include "foundation/MainFrameInfo.h"
#include "foundation/MainFrameWnd.h"

#include <optional>
#include <string>

// A main window with the placement a test gives it that records what the views ask of it,
// installed while the object lives.
class FakeMainFrame final : public MainFrameInfo, public MainFrameWnd {
public:
    std::optional<MainWndPlacement> placement() const override { return shown; }
    void setWindowTitle(const std::string& i_text) override { title = i_text; }
    void onColorScheme(int i_look) override { look = i_look; }
    // Hiding sets the width to 0, but showing does not restore it: after a hide and a show the
    // width stays 0 until the test sets it again.
    void layoutSplitterColumns(bool i_hideNavPane) override
    {
        isNavPaneHidden = i_hideNavPane;
        if (i_hideNavPane)
            navPaneColumnWidth = 0;
    }
    int getSplitterColumn0Width() const override { return navPaneColumnWidth; }
    bool isTrayIconShown() const override { return trayIconShown; }
    void setActiveView(QWidget*) override { ++viewActivations; }
    void restoreFromTray() override { ++trayRestores; }
    void hideToTray() override { ++trayHides; }
    void closeForExit() override { ++exitCloses; }
    bool isBarShown(Bar i_bar) const override { return i_bar == Bar::toolBar ? toolBarShown : statusBarShown; }
    void showBar(Bar i_bar, bool i_show) override { (i_bar == Bar::toolBar ? toolBarShown : statusBarShown) = i_show; }
    // A net count: two steps forward and one back leave 1.
    void focusNextPane(bool i_forward) override { paneSteps += i_forward ? 1 : -1; }
    QWidget* dialogOwner() override { return ownerWindow; }
    QWidget* windowBlockedByDialogs() override { return ownerWindow; }

    MainWndPlacement shown;
    std::string title;
    int look = 0;
    bool isNavPaneHidden = false;
    int navPaneColumnWidth = 0;
    bool trayIconShown = false;
    int trayRestores = 0;
    int trayHides = 0;
    int exitCloses = 0;
    int viewActivations = 0;
    bool toolBarShown = true;
    bool statusBarShown = true;
    int paneSteps = 0;
    QWidget* ownerWindow = nullptr;

private:
    ScopedMainFrameInfo installed{*this};
    ScopedMainFrameWnd installedWnd{*this};
};
