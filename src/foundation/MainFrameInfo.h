#pragma once

#include <optional>

// How the main window is shown.
enum MainWndShowState {
    MAINWND_SHOWN_NORMAL = 0,
    MAINWND_MAXIMISED = 1,
    MAINWND_OTHER_STATE = 2,  // minimised or hidden
};

// What the layout sizes need to know of the program's main frame window.
struct MainWndPlacement {
    MainWndShowState showState = MAINWND_SHOWN_NORMAL;
    // The outer size (frame and title bar included) of the window in its normal (not maximised)
    // placement, in pixels.
    int normalWidth = 0;
    int normalHeight = 0;
    bool isMenuBarShown = true;
    bool isToolBarShown = true;
    bool isStatusBarShown = true;
    // Width of the navigation pane, the splitter's first column.
    int splitterColumn0Width = 0;
};

// The main frame describes itself through this once its window exists.
class MainFrameInfo {
public:
    virtual ~MainFrameInfo() = default;
    // Empty while there is no main window.
    virtual std::optional<MainWndPlacement> placement() const = 0;
};

// The main frame's description in use; until one is installed there is no main window.
const MainFrameInfo& mainFrameInfo();

// Installs i_info for the lifetime of this object and restores the previous one after it.
class ScopedMainFrameInfo {
public:
    explicit ScopedMainFrameInfo(const MainFrameInfo& i_info);
    ~ScopedMainFrameInfo();
    ScopedMainFrameInfo(const ScopedMainFrameInfo&) = delete;
    ScopedMainFrameInfo& operator=(const ScopedMainFrameInfo&) = delete;

private:
    const MainFrameInfo* previous;
};
