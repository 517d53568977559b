#pragma once

#include "navigation/QorQuickInfoIfc.h"
#include "navigation/QuickInfoContent.h"

#include <cstdint>
#include <string>

class CDate;
class Event;
class ViewIfc;
struct ViewRect;

// The box last built; reset at start-up.
extern QuickInfoContent shownQuickInfo;

// Where and when the mouse last came to a move that counted, in content coordinates.
struct QuickInfoMouseRest {
    int x = 0;
    int y = 0;
    std::int64_t tick = 0;
};
extern QuickInfoMouseRest quickInfoMouseRest;

// Which of the last left and right presses in the view (lastLeftClick, lastRightClick) is the
// newer: 0 before any press; 1 the left one (or both at once); 2 the right one.
int compareSelectionTimeStamps();

// The quick-info box of a view controller: a small box drawn into the view over what lies under
// the resting mouse (an event, a holiday, a summer-time mark or the day itself). The box is no
// window: the document's draw paints it last, and it goes by invalidating its rectangle.
class QorQuickInfo : public QorQuickInfoIfc {
public:
    explicit QorQuickInfo(ViewIfc& i_view);
    ~QorQuickInfo() override = default;
    QorQuickInfo(const QorQuickInfo&) = delete;
    QorQuickInfo& operator=(const QorQuickInfo&) = delete;

    void checkAndShow() override;
    void paint(gfx::Surface& io_dc) override;
    void onMouseMove(int i_x, int i_y) override;
    void hide() override;
    // The box goes when the view stepped under it; one built but not yet drawn is not drawn.
    void hideAfterStep()
    {
        hide();
        active = false;
    }
    void setActive(bool i_active) override { active = i_active; }
    bool isActive() const override { return active; }
    bool isShown() const override { return shown; }
    std::string getText() const override { return text; }

    int getLastMouseX() const { return lastMouseX; }
    int getLastMouseY() const { return lastMouseY; }
    // The monotonic clock of the last move taken; 0 before the first.
    std::int64_t getLastMoveTick() const { return lastMoveTick; }
    bool isBoxUp() const { return boxUp; }
    ViewIfc& getView() const { return view; }

    // The four texts of the box, each into a cleared content.
    void buildEventText(QuickInfoContent& o_content, const Event& i_event) const;
    void buildHolidayText(QuickInfoContent& o_content, const CDate& i_date) const;
    static void buildDstChangeText(QuickInfoContent& o_content, const CDate& i_date);
    static void buildSunText(QuickInfoContent& o_content, const CDate& i_date);
    // The series line of an event's box.
    static std::string buildSeriesText(const Event& i_event);

    // The box width, estimated from the character counts of lines 1 to 3.
    int estimateBoxWidth(const QuickInfoContent& i_content) const;
    // Places the box across: left and width from the mouse and the work area.
    void placeBox(QuickInfoContent& io_content) const;
    // Shortens a line that is wider than the box, ending the cut segment in "...".
    void fitLineToWidth(const gfx::Surface& i_dc, QuickInfoLine& io_line, int i_boxWidth) const;
    int getLineStep() const;
    ViewRect getBoxRect(const QuickInfoContent& i_content) const;

private:
    enum class Found { built, settingOff, nothing };

    // Builds the box of what lies under the rest position.
    Found findAndBuild(QuickInfoContent& o_content, const QuickInfoMouseRest& i_rest);
    // The shown, unselected event under a content point; null for none.
    Event* eventUnderPoint(int i_x, int i_y) const;
    void placeVertically(QuickInfoContent& io_content) const;
    bool isInAnchorZone(const QuickInfoContent& i_content, int i_x, int i_y) const;
    void invalidateBox(const ViewRect& i_rect) const;
    // Whether the box may still be painted over what lies under its mouse position.
    bool isStillPaintable(const QuickInfoContent& i_content) const;
    int getScrollX() const;
    int getScrollY() const;

    std::int64_t lastMoveTick = 0;
    int lastMouseX = 0;
    int lastMouseY = 0;
    ViewIfc& view;
    bool shown = false;
    bool boxUp = false;
    bool active = false;
    bool restingNear = false;
    std::string text;
    const char* holidayLabel;
};
