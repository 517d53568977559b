/*
 * Stands in for the pane's calendar by keeping the selected day and adding one text per request to
 * a list, so a test can compare both the requests and their order. Queries leave no entry, and
 * neither does setting the change clock.
 */
#pragma once

#include "navigation/NavPaneCalendar.h"

#include <cstdint>
#include <string>
#include <vector>

// A navigation pane whose month calendar shows March and April 2025 and records what it is
// asked to do.
class FakeNavPane final : public NavPaneCalendar {
public:
    CDate getCalCtrlSel() const override { return selected; }
    // Moves the selection just as createCalCtrlFont does; only the text tells the two apart, for 5
    // March "scroll to 5.3" here and "select 5.3" there.
    void setCalCtrlSel(const CDate& i_date) override
    {
        selected = i_date;
        calls.push_back("scroll to " + std::to_string(i_date.getDay()) + "." + std::to_string(i_date.getMonth()));
    }
    void createCalCtrlFont(const CDate& i_date) override
    {
        selected = i_date;
        calls.push_back("select " + std::to_string(i_date.getDay()) + "." + std::to_string(i_date.getMonth()));
    }
    // The range is fixed and does not follow the selected day.
    void getVisibleMonthRange(CDate& o_first, CDate& o_last) const override
    {
        o_first = CDate(1, 3, 2025);
        o_last = CDate(30, 4, 2025);
    }
    void layoutNavigationPane(int i_force) override
    {
        calls.push_back(i_force != 0 ? "layout" : "layout when the font changed");
    }
    void updateLayout(int i_selectCurrentDate) override
    {
        calls.push_back(i_selectCurrentDate != 0 ? "update layout" : "update layout, keep the day");
    }
    void showPaletteColours() override { calls.push_back("recolour"); }
    void setChangeClock(std::int64_t) override {}
    bool isLayoutDue() const override { return layoutDue; }
    NavClickFlags& getClickFlags() override { return clickFlags; }

    CDate selected{nullDate};
    bool layoutDue = false;
    NavClickFlags clickFlags;
    std::vector<std::string> calls;
};
