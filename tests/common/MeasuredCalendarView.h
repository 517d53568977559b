#pragma once

#include "common/FakeFwViewIfc.h"
#include "common/FakeViewHooks.h"
#include "common/RecordingSurface.h"
#include "datetime/CDate.h"
#include "render/DocCal.h"
#include "views/SharedViewObjects.h"
#include "views/ViewVert.h"

// A calendar controller whose measures the test chooses, on a main view without a window.
class MeasuredCalendarView final : public ViewVert {
public:
    using ViewVert::ViewVert;

    int getLineHeight() const override { return lineHeight; }
    int getContentWidth() const override { return contentWidth; }
    float getAvgCharWidth() const override { return avgCharWidth; }
    int getSpaceWidth() const override { return spaceWidth; }
    int getEventTextX() const override { return eventTextX; }
    int getTextColumnX() const override { return textColumnX; }
    int getTextAreaWidth() const override { return textAreaWidth; }
    int getNoteMarkWidth() const override { return 21; }
    int getStarMarkWidth() const override { return 14; }
    bool isPrinting() const override { return printing; }
    CDate hitTestY(int, bool& o_isExtraRow, bool& o_isHeadingRow) const override
    {
        o_isExtraRow = false;
        o_isHeadingRow = false;
        return hitDate;
    }

    int lineHeight = 16;
    int contentWidth = 1000;
    float avgCharWidth = 7.0f;
    int spaceWidth = 4;
    int eventTextX = 100;
    int textColumnX = 80;
    int textAreaWidth = 900;
    bool printing = false;
    CDate hitDate{10, 3, 2025};
};

// A calendar document on a measured controller of a main view without a window, with a recording
// surface of 7 pixels per character and 16 per line.
struct MeasuredCalendar {
    FakeViewHooks hooks;
    FakeFwViewIfc mainView;
    SharedViewObjects shared;
    MeasuredCalendarView view{mainView};
    RecordingSurface surface;
    DocCal doc{view};
};
