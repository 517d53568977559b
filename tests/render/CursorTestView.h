#pragma once

#include "common/FakeFwViewIfc.h"
#include "common/FakeViewHooks.h"
#include "views/SharedViewObjects.h"
#include "views/ViewList.h"

// A list controller whose measures the test chooses, on a main view without a window.
class MeasuredView final : public ViewList {
public:
    using ViewList::ViewList;

    int getLineHeight() const override { return lineHeight; }
    int getTimeColumnX() const override { return timeColumnX; }
    int getTextColumnX() const override { return textColumnX; }
    int getScrollWidth() const override { return scrollWidth; }
    int getSpaceWidth() const override { return spaceWidth; }
    bool isPrinting() const override { return printing; }

    int lineHeight = 17;
    int timeColumnX = 30;
    int textColumnX = 120;
    int scrollWidth = 700;
    int spaceWidth = 5;
    bool printing = false;
};

// The controller with what its construction needs.
struct CursorTestView {
    FakeViewHooks hooks;
    FakeFwViewIfc mainView;
    SharedViewObjects shared;
    MeasuredView view{mainView};
};
