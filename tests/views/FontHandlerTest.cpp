/*
 * Follows a display font from its source, which is a template, a size step, the stored settings or
 * the font dialog, through createDisplayFont to everything a commit updates: the settings,
 * displayFontHeight, the row spacing, the print DC's text offset and the list's navigation. The
 * fixture wires the list controller and the shared font handler together, and commitHeight gives
 * the tests a known starting font. The dialog is answered either by a scripted chooser, which
 * skips the window, or by driving the real LimitedFontDialog. Nearly all results are read from
 * globals, so the order of setting, commit and check matters. The last test needs no handler and
 * derives default heights from a described screen.
 */
#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/RecordingSurface.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ScreenSnapshot.h"
#include "foundation/Cp1252.h"
#include "foundation/ScreenMetrics.h"
#include "views/DisplayFontChooser.h"
#include "views/DisplayFontSettings.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// Answers the font dialog from the test and keeps what it was shown, while it lives.
class ScriptedFontChooser {
public:
    // Installing the chooser returns the one before it, which the destructor puts back. The lambda
    // captures this and writes to the members, so the object must stay where it is while
    // installed.
    ScriptedFontChooser()
        : previous(setDisplayFontChooser([this](const DialogFont& i_current, const FontSizeLimits& i_limits) {
              shown.push_back(i_current);
              limits = i_limits;
              return answer;
          }))
    {
    }
    ~ScriptedFontChooser() { setDisplayFontChooser(previous); }
    // A copy would leave the installed lambda pointing at the first object and would restore the
    // previous chooser twice.
    ScriptedFontChooser(const ScriptedFontChooser&) = delete;
    ScriptedFontChooser& operator=(const ScriptedFontChooser&) = delete;

    // What the dialog returns; while it is empty, the dialog counts as cancelled.
    std::optional<DialogFont> answer;
    // The font each dialog was opened with, in order of the calls.
    std::vector<DialogFont> shown;
    FontSizeLimits limits;

private:
    // Declared last on purpose: its initializer installs the lambda, and by then the members the
    // lambda uses are constructed.
    DisplayFontChooser previous;
};

// The list controller owns the font handler and is the active view, as after the start.
class FontHandlerTest : public ::testing::Test {
protected:
    FontHandlerTest()
    {
        activeViewController = &list;
        // A commit writes the text offset into this print DC, where the spacing test reads it.
        handler.setPrintDC(&curPrintDC);
        CfgVars::rowDiffWideness = 1;
    }

    // Commits a font i_height pixels high, in the way the paint pass and the commands do.
    void commitHeight(int i_height)
    {
        // A negative height means the height of the characters in pixels, so 15 is passed as -15.
        displayFontTemplate.height = -i_height;
        // No dialog and no size step here. A failed ASSERT leaves just this helper, and the
        // calling test runs on.
        ASSERT_TRUE(handler.createDisplayFont(displayFontTemplate, 0, false, 0, true));
    }

    // Members are built in this order and destroyed in reverse, so the guard outlives the views
    // and the shared objects.
    ViewStateGuard state;
    FakeMainFrame mainFrame;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    TestList list{view};
    // Dereferences the global pointer, so it has to come after the members that set the handler
    // up.
    FontHandler& handler = *sharedFontHandler;
};

TEST_F(FontHandlerTest, RowSpacingAndTextOffsetFollowTheCommittedHeight)
{
    struct Case {
        int height;
        int wideness;
        int rest;
        int half;
        int top;
        int textYOffset;
    };
    // The rest grows by 2 at 16, 23 and 30 pixels and is multiplied by the wideness: 30 pixels
    // give 8, at wideness 4 they give 32. A wideness below 1 counts as 1. Half is rest / 2, and
    // top is rest / 4 but at least 1, so a rest of 6 gives 1 and 12 gives 3. The text offset is
    // half for odd heights and one less for even ones: 31 at 4 gives 16, 30 at 4 gives 15.
    const Case cases[] = {
        {15, 1, 2, 1, 1, 1},    {16, 1, 4, 2, 1, 1},    {22, 1, 4, 2, 1, 1},   {23, 1, 6, 3, 1, 3},
        {29, 1, 6, 3, 1, 3},    {30, 1, 8, 4, 2, 3},    {16, 3, 12, 6, 3, 5},  {30, 4, 32, 16, 8, 15},
        {31, 4, 32, 16, 8, 16}, {30, 0, 8, 4, 2, 3},    {15, -2, 2, 1, 1, 1},
    };
    // Has to be set before the commits, because the expected navigation heights are counted from
    // it.
    view.clientHeight = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.wideness);
        CfgVars::rowDiffWideness = c.wideness;
        commitHeight(c.height);
        EXPECT_EQ(CfgVars::rowDiffRest, c.rest);
        EXPECT_EQ(halfLineSpacing, c.half);
        EXPECT_EQ(rowTopMargin, c.top);
        EXPECT_EQ(curPrintDC.textYOffset, c.textYOffset);
        EXPECT_EQ(CfgVars::fontPointSize, -c.height);
        EXPECT_EQ(displayFontHeight, c.height);
        const int lineHeight = c.rest + c.height;
        EXPECT_EQ(list.getLineHeight(), lineHeight);
        // The navigation learns the whole rows below the first.
        EXPECT_EQ(list.getNavigation().getUsableHeight(), 600 - lineHeight);
        // For 15 pixels at wideness 1 a row is 17 high: 600 - 17 = 583, and 583 / 17 gives 34
        // whole rows.
        EXPECT_EQ(list.getNavigation().getVisibleRowCount(), (600 - lineHeight) / lineHeight);
    }
}

TEST_F(FontHandlerTest, SizeStepsStayWithinNineAndThirtyEightPixels)
{
    struct Case {
        int templateHeight;  // negative: the characters' height
        int step;
        bool isTaken;
        int height;
    };
    // A step changes the size and keeps the sign: -10 by -1 becomes -9, while 20 by -1 becomes 19.
    // A step past 9 or 38 is refused and leaves the template as it was.
    const Case cases[] = {
        {-38, 1, false, -38}, {-37, 1, true, -38}, {-9, -1, false, -9},
        {-10, -1, true, -9},  {20, 1, true, 21},   {20, -1, true, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.templateHeight << " by " << c.step);
        // Brings the setting and displayFontHeight to the starting size first, so that a refused
        // step can be seen to leave them there.
        commitHeight(std::abs(c.templateHeight));
        // Changes the template alone, without a commit, to bring in the sign of the case.
        displayFontTemplate.height = c.templateHeight;
        EXPECT_EQ(handler.createDisplayFont(displayFontTemplate, 0, false, c.step, true), c.isTaken);
        EXPECT_EQ(displayFontTemplate.height, c.height);
        EXPECT_EQ(displayFontHeight, std::abs(c.height));
        // After a refusal the setting still holds what commitHeight stored, which is negative.
        EXPECT_EQ(CfgVars::fontPointSize, c.isTaken ? c.height : -std::abs(c.templateHeight));
    }
}

TEST_F(FontHandlerTest, RebuildFromSettingsClampsWhatIsStored)
{
    const std::string longFace(40, 'F');
    struct Case {
        std::string storedFace;
        int storedHeight;
        int storedWeight;
        int storedItalic;
        std::string face;
        int height;
        int weight;
    };
    // Heights are brought into 9 to 38 pixels: -40 becomes -38, and 5 becomes -9, losing its sign,
    // while 20 is in range and stays positive. A weight of 500 falls back to 400, 700 is kept, and
    // a face name is cut after 31 characters.
    const Case cases[] = {
        {"DejaVu Sans", -40, 400, 0, "DejaVu Sans", -38, 400},
        {"DejaVu Sans", 5, 700, 1, "DejaVu Sans", -9, 700},
        {"DejaVu Sans", -20, 500, 0, "DejaVu Sans", -20, 400},
        {longFace, -20, 400, 0, longFace.substr(0, 31), -20, 400},
        {"", 20, 400, 0, "Courier", 20, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedFace << " " << c.storedHeight << " " << c.storedWeight);
        CfgVars::fontName = c.storedFace;
        CfgVars::fontPointSize = c.storedHeight;
        CfgVars::fontWeight = c.storedWeight;
        CfgVars::isFontItalic = c.storedItalic;
        rebuildDisplayFontFromSettings();

        // Underline and strikeout are not given, so the comparison also expects them at their
        // defaults.
        const gfx::FontSpec expected{c.height, c.weight, c.storedItalic != 0, c.face};
        EXPECT_EQ(displayFontTemplate, expected);
        ASSERT_TRUE(handler.getFont().has_value());
        EXPECT_EQ(*handler.getFont(), expected);
        // The commit writes back what the font became.
        EXPECT_EQ(CfgVars::fontPointSize, c.height);
        EXPECT_EQ(CfgVars::fontWeight, c.weight);
        EXPECT_EQ(CfgVars::fontName, c.face);
        EXPECT_EQ(displayFontHeight, std::abs(c.height));
        EXPECT_EQ(handler.getWeight(), c.weight);
    }
}

TEST_F(FontHandlerTest, ACommittedChangeKeepsTheViewsRelativePlace)
{
    struct Case {
        bool printing;
        int kept;
        int expected;
    };
    const Case cases[] = {
        // Rows of 15 + 2 become rows of 16 + 4: 20 / 17 x 1000 + 0.5, truncated.
        {false, 1000, 1176},
        {false, 0, 0},
        {true, 1000, 1000},
        // A view that keeps no place gets none.
        {false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kept << (c.printing ? " printing" : ""));
        commitHeight(15);
        // Set after the first commit, so that only the change from 15 to 16 pixels can move it.
        list.setVScrollPosAndTopDate(c.kept);
        // While printing, the remembered place must stay as it is, although the row height changes
        // all the same.
        isPrintingNow = c.printing;
        commitHeight(16);
        EXPECT_EQ(list.getRememberedVScrollPos(), c.expected);
    }
    // The same rows again move nothing.
    isPrintingNow = false;
    // The loop ended with 16 pixels, so this commit leaves the row height at 20 and the place must
    // not be scaled.
    list.setVScrollPosAndTopDate(500);
    commitHeight(16);
    EXPECT_EQ(list.getRememberedVScrollPos(), 500);
}

TEST_F(FontHandlerTest, PrintScaleHoldsUntilReset)
{
    commitHeight(20);  // rows of 20 + 4
    printScaleFactor = 2.5f;
    // Reads printScaleFactor, so the factor is set first. Rows of 24 become 24 x 2.5 = 60 and the
    // font becomes 20 x 2.5 = 50 pixels.
    handler.applyPrintScale();
    EXPECT_EQ(list.getLineHeight(), 60);
    EXPECT_EQ(handler.getFont()->height, -50);
    // The weight switches of the drawing keep the printer's size.
    handler.selectBoldWeight();
    EXPECT_EQ(handler.getFont()->height, -50);
    EXPECT_EQ(list.getLineHeight(), 60);
    handler.selectNormalWeight();
    // The scale reaches the handler's font and the line height, but not the stored size, so
    // printing leaves the user's setting alone.
    EXPECT_EQ(CfgVars::fontPointSize, -20);
    EXPECT_EQ(displayFontHeight, 20);

    handler.resetPrintScale();
    EXPECT_EQ(list.getLineHeight(), 24);
    EXPECT_EQ(handler.getFont()->height, -20);
    EXPECT_EQ(handler.getScale(), 1.0f);
}

TEST_F(FontHandlerTest, TheDialogsChoiceIsCommittedAsChosen)
{
    const ScreenSnapshot screen;
    ScreenSnapshot::describe(1920, 1080, 96, false);
    ScriptedFontChooser chooser;
    struct Case {
        int points;
        int height;
    };
    // At 96 dots per inch a point is 4/3 of a pixel.
    const Case cases[] = {{12, -16}, {7, -9}, {28, -37}, {30, -40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Returns to 15 pixels before each dialog, so the last font shown is known: 15 x 72 / 96 =
        // 11.25, shown as 11 points.
        commitHeight(15);
        chooser.answer = DialogFont{"DejaVu Serif", c.points, 700, true};
        EXPECT_TRUE(handler.createDisplayFont(displayFontTemplate, 0, true, 0, true));
        EXPECT_EQ(CfgVars::fontPointSize, c.height);
        EXPECT_EQ(displayFontHeight, -c.height);
        EXPECT_EQ(CfgVars::fontName, "DejaVu Serif");
        EXPECT_EQ(CfgVars::fontWeight, 700);
        EXPECT_EQ(CfgVars::isFontItalic, 1);
    }
    // The dialog starts at the font in points: 15 pixels are 11 points; it takes -4 to 30 points.
    ASSERT_FALSE(chooser.shown.empty());
    EXPECT_EQ(chooser.shown.back().pointSize, 11);
    EXPECT_EQ(chooser.limits.minPoints, -4);
    EXPECT_EQ(chooser.limits.maxPoints, 30);

    // Cancelling must return false and leave both the template and the setting untouched.
    chooser.answer.reset();
    commitHeight(15);
    const gfx::FontSpec before = displayFontTemplate;
    EXPECT_FALSE(handler.createDisplayFont(displayFontTemplate, 0, true, 0, true));
    EXPECT_EQ(displayFontTemplate, before);
    EXPECT_EQ(CfgVars::fontPointSize, -15);
}

// The dialog does not close on OK with a size it does not take, and says which sizes it takes.
TEST_F(FontHandlerTest, TheFontDialogRefusesASizeOutsideItsLimits)
{
    ScriptedMsgBoxPresenter& boxes = state.boxes;
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPointSize(36);
    LimitedFontDialog dialog(big, nullptr, FontSizeLimits{-4, 30});
    dialog.show();
    saveRender(dialog, "LimitedFontDialog");
    // Calls done directly, as OK would. At 36 points the dialog must stay open and report the
    // range instead of closing.
    dialog.done(QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The message gives 1 as the smallest size, although the lower limit passed in is -4.
    EXPECT_EQ(boxes.shown()[0].text, std::string("Die Schriftgröße muss zwischen 1 und 30 Punkt liegen."_w1252));

    QFont fitting = big;
    // Exactly the upper limit, which is still accepted.
    fitting.setPointSize(30);
    dialog.setCurrentFont(fitting);
    dialog.done(QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Still the one message from the refused attempt; the accepted one adds none.
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// The effect box of Qt's font dialog that reads i_english or, translated, i_german.
QCheckBox* effectBox(QFontDialog& i_dialog, const QString& i_english, const QString& i_german)
{
    for (QCheckBox* box : i_dialog.findChildren<QCheckBox*>()) {
        // The label carries an ampersand for its keyboard shortcut, which would spoil the
        // comparison.
        const QString text = box->text().remove(QLatin1Char('&'));
        if (text == i_english || text == i_german)
            return box;
    }
    // Callers have to check for null, which means that no box has either label.
    return nullptr;
}

void clickOk(QFontDialog& i_dialog)
{
    auto* buttons = i_dialog.findChild<QDialogButtonBox*>();
    // Leaves only this helper when it fails, not the test that opened the dialog.
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The real font dialog opens on the display font as it is, so that OK without a change changes
// nothing; a ticked effect goes into the display font until it is built from the settings again.
TEST_F(FontHandlerTest, TheFontDialogOpensOnTheFontAsItIsAndItsEffectsGoIntoTheFont)
{
    const ScreenSnapshot screen;
    ScreenSnapshot::describe(1920, 1080, 96, false);
    CfgVars::fontName = "DejaVu Sans";
    // 18 pixels are 13.5 points at 96 dots per inch, not a whole point size, so an OK without
    // changes must bring this height back despite the conversion.
    CfgVars::fontPointSize = -18;
    CfgVars::fontWeight = 400;
    CfgVars::isFontItalic = 0;
    rebuildDisplayFontFromSettings();
    const gfx::FontSpec before = displayFontTemplate;

    QFont openedOn;
    // Registered before createDisplayFont, which opens the dialog and returns once it has been
    // answered. The locals captured by reference are still alive then.
    whenShown<LimitedFontDialog>([&openedOn](LimitedFontDialog& i_dialog) {
        openedOn = i_dialog.currentFont();
        clickOk(i_dialog);
    });
    EXPECT_TRUE(handler.createDisplayFont(displayFontTemplate, 0, true, 0, true));
    EXPECT_EQ(openedOn.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(openedOn.italic());
    EXPECT_EQ(openedOn.weight(), QFont::Normal);
    EXPECT_EQ(displayFontTemplate, before);
    EXPECT_EQ(CfgVars::isFontItalic, 0);
    EXPECT_EQ(CfgVars::fontWeight, 400);
    EXPECT_EQ(CfgVars::fontPointSize, -18);

    struct Case {
        const char* english;
        const char* german;
        bool underline;
        bool strikeOut;
    };
    for (const Case& c : {Case{"Underline", "Unterstrichen", true, false},
                          Case{"Strikeout", "Durchgestrichen", false, true}}) {
        SCOPED_TRACE(c.english);
        // Drops the effect ticked in the round before, so each round starts with both boxes clear.
        rebuildDisplayFontFromSettings();
        whenShown<LimitedFontDialog>([&c](LimitedFontDialog& i_dialog) {
            QCheckBox* box = effectBox(i_dialog, QString::fromLatin1(c.english), QString::fromLatin1(c.german));
            ASSERT_NE(box, nullptr);
            // On its box: the check box reaches across the dialog, its middle may be beside its label.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            clickOk(i_dialog);
        });
        EXPECT_TRUE(handler.createDisplayFont(displayFontTemplate, 0, true, 0, true));
        ASSERT_TRUE(handler.getFont().has_value());
        EXPECT_EQ(handler.getFont()->underline, c.underline);
        EXPECT_EQ(handler.getFont()->strikeOut, c.strikeOut);
        RecordingSurface surface;
        // Selecting the font for drawing must carry the effect on to the surface, not just keep it
        // in the handler.
        selectNormalDisplayFont(surface);
        EXPECT_EQ(surface.font.underline, c.underline);
        EXPECT_EQ(surface.font.strikeOut, c.strikeOut);
        EXPECT_FALSE(surface.font.italic);
        EXPECT_EQ(surface.font.height, -18);
    }
    rebuildDisplayFontFromSettings();
    EXPECT_FALSE(displayFontTemplate.underline);
    EXPECT_FALSE(displayFontTemplate.strikeOut);
}

TEST_F(FontHandlerTest, WeightSwitchesLeaveTheSettingsAlone)
{
    CfgVars::fontName = "DejaVu Sans";
    CfgVars::fontPointSize = -18;
    CfgVars::fontWeight = 400;
    rebuildDisplayFontFromSettings();
    RecordingSurface surface;
    // Bold is applied to the surface only: it gets weight 700, while the setting and the handler's
    // own weight stay at 400.
    selectBoldDisplayFont(surface);
    EXPECT_EQ(surface.font.weight, 700);
    EXPECT_EQ(surface.font.height, -18);
    EXPECT_EQ(surface.font.face, "DejaVu Sans");
    EXPECT_EQ(CfgVars::fontWeight, 400);
    EXPECT_EQ(handler.getWeight(), 400);
    selectNormalDisplayFont(surface);
    EXPECT_EQ(surface.font.weight, 400);

    // A display font chosen bold stays bold.
    CfgVars::fontWeight = 700;
    rebuildDisplayFontFromSettings();
    surface.font = gfx::FontSpec{-18, 700, false, "DejaVu Sans"};
    // Normal means the weight the display font was built with, not a fixed 400, so here it stays
    // 700.
    selectNormalDisplayFont(surface);
    EXPECT_EQ(surface.font.weight, 700);
    EXPECT_EQ(displayFontTemplate.weight, 700);
}

TEST(DisplayFontDefaults, DefaultHeightFollowsTheScreen)
{
    const ScreenSnapshot screen;
    // There is no fixture here to bring the globals back, so the four values the call overwrites
    // are restored by this object.
    const RestoreOnExit<int, int, int, int> settings{CfgVars::spacesBetweenEvts, CfgVars::rowDiffWideness,
                                                     CfgVars::fontPointSize, displayFontHeight};
    struct Case {
        int widthPx;
        int heightPx;
        int dpi;
        bool highRes;
        int rowDiffWideness;
        int fontPointSize;
    };
    // Resolution, dots per inch and the high resolution flag all count: 1920 x 1080 at 144 gives
    // 22 pixels with the flag and 20 without it. The line spacing is 3 on the screens 1920 pixels
    // wide or more and 2 on the smaller ones.
    const Case cases[] = {
        {1920, 1080, 96, false, 3, -15},  {1920, 1080, 144, true, 3, -22}, {1920, 1080, 144, false, 3, -20},
        {1280, 1024, 96, false, 2, -13},  {800, 600, 96, false, 2, -11},   {800, 600, 120, false, 2, -13},
        {3840, 2160, 192, true, 3, -24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widthPx << "x" << c.heightPx << "@" << c.dpi);
        ScreenSnapshot::describe(c.widthPx, c.heightPx, c.dpi, c.highRes);
        // Starts away from the default of 3, so the check below shows that the call really wrote
        // it.
        CfgVars::spacesBetweenEvts = 9;
        setDefaultDisplayFontHeight();
        EXPECT_EQ(CfgVars::spacesBetweenEvts, 3);
        EXPECT_EQ(CfgVars::rowDiffWideness, c.rowDiffWideness);
        EXPECT_EQ(CfgVars::fontPointSize, c.fontPointSize);
        EXPECT_EQ(displayFontHeight, -c.fontPointSize);
    }
}

}  // namespace
