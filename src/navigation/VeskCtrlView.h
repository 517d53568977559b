#pragma once

#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneLayout.h"

#include <QWidget>

#include <cstdint>

class QorCalCtrl;

// The date last selected in the month calendar by the program or seen there by the timer step.
extern CDate lastSyncedNavDate;
// True while setCalCtrlSel selects.
extern bool isNavSelByProgram;

// The navigation pane in the left column of the main frame's splitter: one month calendar of up
// to twelve months, sized by screen, DPI, the main view's font or the user's value.
class VeskCtrlView final : public QWidget, public NavPaneCalendar {
public:
    explicit VeskCtrlView(QWidget* i_parent = nullptr);
    ~VeskCtrlView() override;
    VeskCtrlView(const VeskCtrlView&) = delete;
    VeskCtrlView& operator=(const VeskCtrlView&) = delete;

    CDate getCalCtrlSel() const override;
    void setCalCtrlSel(const CDate& i_date) override;
    void createCalCtrlFont(const CDate& i_date) override;
    void getVisibleMonthRange(CDate& o_first, CDate& o_last) const override;
    // Chooses font, month size and splitter width; without i_force nothing when the font stays.
    void layoutNavigationPane(int i_force) override;
    // Places the months again and, with i_selectDocDate, selects the document's current date.
    void updateLayout(int i_selectDocDate) override;
    void setChangeClock(std::int64_t i_clockMs) override { lastProgSelTick = i_clockMs; }
    bool isLayoutDue() const override { return layoutDue; }
    NavClickFlags& getClickFlags() override;

    // Once the pane is in the window: a forced layout, then the first width.
    void onInitialUpdate();
    void setInitialPaneWidth();
    void setCalCtrlColors();
    void showPaletteColours() override;
    void onRButtonDown(QPoint i_at);
    // The month calendar is in sight, so the keyboard may be led to it.
    bool canTakeKeyboard() const;
    // The user works the month calendar by keys: it has the keyboard.
    bool hasKeyboard() const;

    QorCalCtrl& getCalCtrl() { return *calCtrl; }
    int getFontHeight() const { return fontHeight; }
    MonthGrid getMonthGrid() const { return grid; }
    int getCtrlY() const { return ctrlY; }

protected:
    void paintEvent(QPaintEvent* i_event) override;
    void resizeEvent(QResizeEvent* i_event) override;
    void keyPressEvent(QKeyEvent* i_event) override;
    void mouseMoveEvent(QMouseEvent* i_event) override;
    void mousePressEvent(QMouseEvent* i_event) override;
    // Tab in the month calendar is the view's key, which steps through the events.
    bool focusNextPrevChild(bool i_next) override;

private:
    // A key the month calendar does not work with is the main view's: the view takes the
    // keyboard back and acts on the key.
    void handKeyToView(QKeyEvent* i_event);
    void positionCalCtrl();
    void publishPaneWidth() const;
    bool showsMonths() const;

    QorCalCtrl* calCtrl;  // owned by this widget
    int fontHeight = 14;
    int prevFontHeight = 0;
    int wantedMonths = 12;
    int ctrlX = 50;
    int ctrlY = 60;
    MonthSize month;
    MonthGrid grid;
    // Drawn since the last updateLayout: the timer step lays the pane out again.
    bool layoutDue = true;
    bool isRepaintByLayout = false;
    bool initialWidthSet = false;
    std::int64_t lastProgSelTick = 0;
};
