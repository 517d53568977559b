#pragma once

#include "views/FwViewIfc.h"
#include "views/ScrollTarget.h"

#include <functional>
#include <vector>

// A main view without a window: a client area of the size a test gives it, scroll positions that
// follow the scroll codes as a scroll view's do, and a record of what the controllers asked of it.
class FakeFwViewIfc final : public FwViewIfc {
public:
    struct ScrollCall {
        int code = 0;
        int pos = 0;
        friend bool operator==(const ScrollCall&, const ScrollCall&) = default;
    };

    int getClientHeight() const override { return clientHeight; }
    int getClientWidth() const override { return clientWidth; }
    int getHScrollBarHeight() const override { return 0; }
    void setScrollSizes(ViewExtent i_total, ViewExtent i_page, ViewExtent i_line) override
    {
        total = i_total;
        page = i_page;
        line = i_line;
    }
    void invalidateRect(const ViewRect& i_rect, bool) override { invalidatedRects.push_back(i_rect); }
    void invalidateAll(bool) override { ++wholeInvalidations; }
    void updateWindow() override { ++windowUpdates; }
    void invalidateAllAndUpdate(bool i_erase) override
    {
        invalidateAll(i_erase);
        updateWindow();
    }
    void invalidateRectAndUpdate(const ViewRect& i_rect, bool i_erase) override
    {
        invalidateRect(i_rect, i_erase);
        updateWindow();
    }
    void startPrintPreview() override { ++printPreviews; }
    void keepScreenPicture() override {}
    int getVScrollPos() const override { return vScrollPos; }
    int getHScrollPos() const override { return hScrollPos; }
    void storeScrollRows() override {}
    CheckTimerEvents* getCheckTimerEvents() override { return nullptr; }
    void showNavPaneContextMenu(int, int) override {}
    void showOptionsOnLastPage() override
    {
        ++optionsShown;
        if (onShowOptions)
            onShowOptions();
    }
    void onVScroll(int i_code, int i_pos) override
    {
        vScrolls.push_back({i_code, i_pos});
        vScrollPos = scrollTargetOf(i_code, i_pos, vScrollPos, line.height, page.height, total.height - clientHeight);
    }
    void onHScroll(int i_code, int i_pos) override
    {
        hScrolls.push_back({i_code, i_pos});
        hScrollPos = scrollTargetOf(i_code, i_pos, hScrollPos, line.width, page.width, total.width - clientWidth);
    }
    QWidget* getViewWnd() override { return nullptr; }

    // What showing the options does besides counting (the real view runs the options dialog).
    std::function<void()> onShowOptions;
    int printPreviews = 0;
    int optionsShown = 0;
    int clientWidth = 800;
    int clientHeight = 600;
    int vScrollPos = 0;
    int hScrollPos = 0;
    ViewExtent total;
    ViewExtent page;
    ViewExtent line;
    std::vector<ViewRect> invalidatedRects;
    int wholeInvalidations = 0;
    int windowUpdates = 0;
    std::vector<ScrollCall> vScrolls;
    std::vector<ScrollCall> hScrolls;
};
