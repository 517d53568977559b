// The line spacing and the display font through the real main view over the calendar file of
// 2024: the options road and the font dialog keep the date at the view's top and the selected day,
// and a start with a large spacing shows today.
#include "ReviewRenderFixture.h"
#include "common/FakeNavPane.h"
#include "navigation/NavPaneView.h"
#include "views/DisplayFontChooser.h"
#include "views/DisplayFontSettings.h"
#include "views/OptionsDialogLauncher.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class LineSpacingRoadTest : public ReviewRenderFixture {
protected:
    LineSpacingRoadTest()
    {
        navPaneView = &pane;
        CfgVars::doMoveToToday = false;
        CfgVars::rowDiffWideness = 3;
    }
    ~LineSpacingRoadTest() override
    {
        viewsReady = false;
        setOptionsDialogRunner(previousRunner);
    }

    // The view as a start leaves it: the calendar loaded, the display font of the stored spacing
    // built, not yet painted.
    void startView()
    {
        viewsReady = false;
        view.reset();
        view.emplace();
        rebuildDisplayFontFromSettings();
        view->resize(1600, 1000);
        view->onInitialUpdate();
        viewsReady = true;
    }

    void paint() { view->viewport()->grab(); }

    ViewBase& calendar() { return *calendarViewController; }

    CDate dateAt(int i_y) const
    {
        bool isExtraRow = false;
        bool isHeadingRow = false;
        return calendarViewController->hitTestY(i_y, isExtraRow, isHeadingRow);
    }

    CDate topDate() const { return dateAt(view->getVScrollPos()); }
    CDate bottomDate() const { return dateAt(view->getVScrollPos() + view->viewport()->height() - 1); }

    // The view with i_top on its top row and i_selected clicked, as the user leaves it.
    void showWithSelected(const CDate& i_top, const CDate& i_selected)
    {
        calendar().getNavigation().scrollToYPos(calendar().getRowYOfDate(i_top));
        paint();
        const QPoint at(1500, calendar().getRowYOfDate(i_selected) + 2 - view->getVScrollPos());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        paint();
        ASSERT_EQ(topDate(), i_top);
        ASSERT_EQ(calendarDoc->curDate, i_selected);
    }

    // The options dialog: the page's spacing field typed through i_typed (the page re-applies
    // every value at once: "10" is typed as 1, then 10), then OK.
    void setSpacingAndConfirm(std::vector<int> i_typed)
    {
        previousRunner = setOptionsDialogRunner([i_typed](int) {
            for (const int spacing : i_typed) {
                if (CfgVars::rowDiffWideness != spacing) {
                    CfgVars::rowDiffWideness = spacing;
                    activeViewController->changeLineSpacing(0);
                }
            }
            return true;
        });
        showOptionsDialog(16);
        paint();
    }

    // Ansicht > Schriftart einstellen by its keys, Ctrl+Shift+A, and OK on i_font in the dialog.
    void chooseFontAndConfirm(const DialogFont& i_font)
    {
        const DisplayFontChooser previous = setDisplayFontChooser(
            [i_font](const DialogFont&, const FontSizeLimits&) -> std::optional<DialogFont> { return i_font; });
        QTest::keyPress(&*view, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(&*view, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&*view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyRelease(&*view, Qt::Key_Shift, Qt::ControlModifier);
        QTest::keyRelease(&*view, Qt::Key_Control, Qt::NoModifier);
        setDisplayFontChooser(previous);
        paint();
        paint();
    }

    FakeNavPane pane;
    RestoreOnExit<NavPaneCalendar*, bool> kept{navPaneView, CfgVars::doMoveToToday};
    RestoreOnExit<std::string, int, int, int> font{CfgVars::fontName, CfgVars::fontPointSize, CfgVars::fontWeight,
                                                    CfgVars::isFontItalic};
    std::optional<FwView> view;
    OptionsDialogRunner previousRunner;
};

// From November at the foot of the year to May and back, and an OK that changes nothing: the top
// row and the selected day stay.
TEST_F(LineSpacingRoadTest, TheOptionsKeepTheTopDateAndTheSelectedDay)
{
    startView();
    paint();
    struct Case {
        CDate top;
        CDate selected;
        std::vector<int> typed;
    };
    const Case cases[] = {
        {CDate(10, 11, 2024), CDate(16, 12, 2024), {10}}, {CDate(10, 11, 2024), CDate(16, 12, 2024), {16}},
        {CDate(20, 5, 2024), CDate(4, 6, 2024), {16}},    {CDate(20, 5, 2024), CDate(4, 6, 2024), {1}},
        {CDate(20, 5, 2024), CDate(4, 6, 2024), {3}},     {CDate(20, 5, 2024), CDate(4, 6, 2024), {3}},
        {CDate(16, 11, 2024), CDate(17, 12, 2024), {1, 10}}, {CDate(16, 11, 2024), CDate(17, 12, 2024), {1, 16, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        showWithSelected(c.top, c.selected);
        setSpacingAndConfirm(c.typed);
        EXPECT_EQ(CfgVars::rowDiffWideness, c.typed.back());
        EXPECT_EQ(topDate(), c.top);
        EXPECT_EQ(calendarDoc->curDate, c.selected);
    }
}

// The timer's start step may come before the first paint; today, 16 December, is in sight and
// selected all the same.
TEST_F(LineSpacingRoadTest, AStartWithALargeSpacingShowsToday)
{
    state.clock.setLocal(2024, 12, 16, 9, 30);
    todayDate.setToday();
    for (const int spacing : {16, 10, 3}) {
        SCOPED_TRACE(spacing);
        CfgVars::rowDiffWideness = spacing;
        startView();
        calendar().getNavigation().scrollToToday();
        paint();
        paint();
        EXPECT_LE(topDate(), CDate(16, 12, 2024)) << topDate().getDateStr(4);
        EXPECT_GE(bottomDate(), CDate(16, 12, 2024)) << bottomDate().getDateStr(4);
        EXPECT_EQ(calendarDoc->curDate, CDate(16, 12, 2024));
    }
}

// Today, 16 December, selected near the top of the view: an OK in the font dialog, a second one
// and one on a bold italic font leave today selected and the same day on top.
TEST_F(LineSpacingRoadTest, TheFontDialogKeepsTheTopDateAndTheSelectedDay)
{
    state.clock.setLocal(2024, 12, 16, 9, 30);
    todayDate.setToday();
    startView();
    calendar().getNavigation().scrollToToday();
    paint();
    paint();
    const CDate top = topDate();
    ASSERT_EQ(calendarDoc->curDate, CDate(16, 12, 2024));
    ASSERT_LT(top, CDate(16, 12, 2024));
    struct Case {
        const char* what;
        DialogFont font;
        int fontPointSize;
    };
    const Case cases[] = {
        {"a larger font", {"DejaVu Sans", 14, 400, false}, -19},
        {"the same font again", {"DejaVu Sans", 14, 400, false}, -19},
        {"bold italic", {"DejaVu Sans", 14, 700, true}, -19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseFontAndConfirm(c.font);
        EXPECT_EQ(CfgVars::fontPointSize, c.fontPointSize);
        EXPECT_EQ(calendarDoc->curDate, CDate(16, 12, 2024)) << calendarDoc->curDate.getDateStr(4);
        EXPECT_EQ(topDate(), top) << topDate().getDateStr(4);
    }
}

}  // namespace
