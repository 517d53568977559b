/*
 * Checks an options page for the place used in sun calculations, the gap between events and some
 * display boxes. Typed coordinates wait for OK, which stores both or neither, while a chosen city,
 * the gap and the boxes take effect at once and stay after Cancel. The tests therefore compare the
 * settings at different moments: inside the callback, after OK and after the sheet has closed.
 * Message boxes are answered from a queue filled beforehand and are counted against an earlier
 * size, since the list of shown boxes grows during a test. The degrees in CfgVars have a copy in
 * radians, which updateLocationRadians() brings up to date.
 */
#include "OptionsFixture.h"

#include "datetime/SunTimes.h"
#include "foundation/MessageBoxes.h"
#include "options/OptCalViewPage.h"
#include "qtplatform/UiColour.h"
#include "qtplatform/UpDownButtons.h"
#include "settings/EventSpacing.h"

#include <QComboBox>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace {

using Page = OptCalViewPage;

// The start place. Its latitude is low enough to raise no warning, and being floats, the constants
// compare with the settings without a change of type.
constexpr float oldLatitude = 52.52f;
constexpr float oldLongitude = 13.4f;

class CalViewPageTest : public OptionsFixture {
protected:
    // The radians are derived from the degrees, so updateLocationRadians() has to come after both
    // assignments. The warning for high latitudes is switched on because one test counts on it.
    CalViewPageTest()
    {
        CfgVars::geoCoordDirectInput = true;
        CfgVars::geoCoordCityName.clear();
        CfgVars::latitude = oldLatitude;
        CfgVars::longitude = oldLongitude;
        CfgVars::doShowLatitudeVeryHighWarning = true;
        updateLocationRadians();
        setIndentWidth(4);
    }

    ~CalViewPageTest() override
    {
        updateLocationRadians();
        setIndentWidth(CfgVars::spacesBetweenEvts);
    }

    // The field gets the focus first, otherwise moving on to the other control would not count as
    // leaving it. That control is only focused, not clicked, so its setting stays.
    static void typeAndLeave(Page& io_page, int i_id, const std::string& i_text)
    {
        io_page.ctrl(i_id)->setFocus();
        typeInto(io_page, i_id, i_text);
        io_page.ctrl(Page::reduceGapId)->setFocus();
    }

    // Picks a city as a user would. The name is read as Latin-1, so an umlaut is passed as a
    // single byte.
    static void chooseCity(Page& io_page, const std::string& i_city)
    {
        auto* list = static_cast<QComboBox*>(io_page.ctrl(Page::cityId));
        const int index = list->findText(QString::fromLatin1(i_city.c_str()));
        // A fatal assertion ends just the function it stands in, so the calling test goes on after
        // an unknown city.
        ASSERT_GE(index, 0) << i_city;
        list->setCurrentIndex(index);
        // setCurrentIndex() alone does not emit activated, the signal Qt sends for a choice by the
        // user.
        emit list->activated(index);
    }
};

TEST_F(CalViewPageTest, TypedCoordinatesAreStoredOnlyWhenBothPass)
{
    struct Case {
        const char* latitude;
        const char* longitude;
        int warningAnswer;  // 0: no warning expected
        bool stored;
        float expectedLatitude;
        float expectedLongitude;
    };
    // A decimal comma is accepted, so "50,12" is stored as 50.12. Latitude 95 and longitude 200
    // are out of range, and each one also keeps its valid partner from being stored. Latitude 70
    // is possible but raises a warning: No keeps the sheet open and the old place, Yes stores 70
    // and 8.
    const Case cases[] = {
        {"95", "8", 0, false, oldLatitude, oldLongitude},
        {"50,12", "8,5", 0, true, 50.12f, 8.5f},
        {"50", "200", 0, false, oldLatitude, oldLongitude},
        {"", "8", 0, false, oldLatitude, oldLongitude},
        {"70", "8", IDNO_MBRESULT, false, oldLatitude, oldLongitude},
        {"70", "8", IDYES_MBRESULT, true, 70.0f, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.longitude);
        CfgVars::latitude = oldLatitude;
        CfgVars::longitude = oldLongitude;
        // The answer must be waiting before OK is pressed, because the box appears during that
        // click. It is queued just for the cases that expect the warning, so that none is left
        // over for a later box.
        if (c.warningAnswer != 0)
            boxes.queueAnswer(c.warningAnswer);
        const std::size_t boxesBefore = boxes.shown().size();
        std::string latitudeShown;
        const bool stayed = okStaysOpenOn<Page>([&](Page& io_page) {
            typeInto(io_page, Page::latitudeId, c.latitude);
            typeInto(io_page, Page::longitudeId, c.longitude);
        });
        EXPECT_EQ(stayed, !c.stored);
        EXPECT_FLOAT_EQ(CfgVars::latitude, c.expectedLatitude);
        EXPECT_FLOAT_EQ(CfgVars::longitude, c.expectedLongitude);
        // Every refusal shows a box, and so does the accepted latitude 70. The plain "50,12" with
        // "8,5" is the one case without any.
        EXPECT_EQ(boxes.shown().size() > boxesBefore, !c.stored || c.warningAnswer != 0);
    }
}

TEST_F(CalViewPageTest, RefusedCoordinateGetsTheStoredValueBackAndTheSheetStaysOpen)
{
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        typeInto(io_page, Page::latitudeId, "");
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        // The stored value comes back with a decimal point, although a comma may be typed.
        EXPECT_EQ(io_page.getCtrlText(Page::latitudeId), "52.52");
        EXPECT_FLOAT_EQ(CfgVars::latitude, oldLatitude);
    });
}

// OK moves the sun to the new place without drawing the view under the closing sheet: the
// sheet's caller redraws it.
TEST_F(CalViewPageTest, OkMovesTheSunCalculationToTheNewPlace)
{
    const OpenCalendar calendar;
    const CDate day(21, 6, 2024);
    const DateAndDayOfYear midsummer(day, day.getDayOfYear());
    // Taken before the sheet opens, as the sunrise for the old place is what the last line
    // compares with.
    const double before = calcSunriseHour(midsummer);
    EXPECT_FALSE(okStaysOpenOn<Page>([&](Page& io_page) {
        typeInto(io_page, Page::latitudeId, "50,12");
        typeInto(io_page, Page::longitudeId, "8,5");
    }));
    EXPECT_EQ(calendar.view.wholeInvalidations, 0);
    EXPECT_EQ(calendar.view.windowUpdates, 0);
    // The sun calculation works in radians: 50.12 degrees are about 0.87476. The tolerance leaves
    // room for the rounding of floats.
    EXPECT_NEAR(latitudeRad, 50.12 * std::numbers::pi / 180, 1e-6);
    EXPECT_NEAR(longitudeRad, 8.5 * std::numbers::pi / 180, 1e-6);
    EXPECT_NE(calcSunriseHour(midsummer), before);
}

// A refused OK takes nothing over: a page switch after it stores neither typed coordinates nor
// the radio choice.
TEST_F(CalViewPageTest, AfterARefusedCoordinateAPageSwitchStoresNothing)
{
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        typeInto(io_page, Page::latitudeId, "95");
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        // This text would be valid, so if it is not stored, that is due to the earlier refusal and
        // not to the number.
        typeInto(io_page, Page::latitudeId, "48,5");
        // The page lets the user go in spite of the refused OK; it just takes nothing over.
        ASSERT_TRUE(io_sheet.showPageOfIndex(0));
        EXPECT_FLOAT_EQ(CfgVars::latitude, oldLatitude);
        EXPECT_TRUE(CfgVars::geoCoordDirectInput);
    });
    EXPECT_FLOAT_EQ(CfgVars::latitude, oldLatitude) << "Cancel";
}

// OK by Enter in the gap field reports a gap outside 1..32, resets it and closes the sheet.
TEST_F(CalViewPageTest, OkByEnterWithABadGapReportsAndCloses)
{
    CfgVars::spacesBetweenEvts = 4;
    const std::size_t shownBefore = boxes.shown().size();
    // Starts as true, so the test fails if the callback never gets as far as reading the sheet's
    // state.
    bool stayed = true;
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        QWidget* field = io_page.ctrl(Page::gapId);
        field->setFocus();
        io_page.setCtrlText(Page::gapId, "33");
        QTest::keyClick(field, Qt::Key_Return);
        stayed = io_sheet.isVisible();
    });
    EXPECT_FALSE(stayed);
    // Exactly one box: the bad gap must not be reported a second time while the sheet closes.
    ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
    EXPECT_NE(boxes.shown().back().text.find("im Bereich von 1...32 haben!"), std::string::npos);
    EXPECT_EQ(CfgVars::spacesBetweenEvts, 4);
}

// No OK was refused here, so the typed text stays in the field and a later OK stores it.
TEST_F(CalViewPageTest, TypedCoordinatesSurviveAPageSwitch)
{
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        typeInto(io_page, Page::latitudeId, "48,5");
        io_sheet.getTree()->setCurrentItem(io_sheet.getTree()->topLevelItem(0));
        io_sheet.showPageOfIndex(Page::pageIndex);
        // The comma shows that the field kept the typed text; a reloaded value would have a point.
        EXPECT_EQ(io_page.getCtrlText(Page::latitudeId), "48,5");
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_FLOAT_EQ(CfgVars::latitude, 48.5f);
}

TEST_F(CalViewPageTest, ChosenCityIsTakenAtOnceAndKeptAfterCancel)
{
    CfgVars::geoCoordDirectInput = false;
    const OpenCalendar calendar;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_FALSE(io_page.ctrl(Page::latitudeId)->isEnabled());
        // The hex escape ends before the n, which is no hex digit, so it stands for the one
        // Latin-1 byte of the umlaut.
        chooseCity(io_page, "M\xfcnchen");
        EXPECT_FLOAT_EQ(CfgVars::latitude, 48.14f);
        EXPECT_FLOAT_EQ(CfgVars::longitude, 11.56f);
        EXPECT_NEAR(latitudeRad, 48.14 * std::numbers::pi / 180, 1e-6) << "the sun follows at once";
        EXPECT_EQ(io_page.getCtrlText(Page::latitudeId), "48.14");
        EXPECT_EQ(calendar.view.wholeInvalidations, 0) << "the view is redrawn after the sheet";
        EXPECT_EQ(calendar.view.windowUpdates, 0);
        // Going to direct input and back to the city must not draw the view either.
        click(io_page, Page::directModeId);
        click(io_page, Page::cityModeId);
        EXPECT_EQ(calendar.view.wholeInvalidations, 0);
    });
    EXPECT_FLOAT_EQ(CfgVars::latitude, 48.14f);
    EXPECT_FLOAT_EQ(CfgVars::longitude, 11.56f);
}

TEST_F(CalViewPageTest, GapOutsideItsRangeIsRefusedOnLeavingAndAppliesWhileTyping)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        for (const char* bad : {"0", "33", "100"}) {
            SCOPED_TRACE(bad);
            const std::size_t before = boxes.shown().size();
            typeAndLeave(io_page, Page::gapId, bad);
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_NE(boxes.shown().back().text.find("im Bereich von 1...32 haben!"), std::string::npos);
            EXPECT_EQ(io_page.getCtrlText(Page::gapId), "4");
            // The setting is checked besides the field because digits on the way can be a valid
            // gap by themselves, such as the first 3 of 33.
            EXPECT_EQ(CfgVars::spacesBetweenEvts, 4);
        }
        io_page.ctrl(Page::gapId)->setFocus();
        typeInto(io_page, Page::gapId, "12");
        EXPECT_EQ(CfgVars::spacesBetweenEvts, 12) << "while typing";
        // The string of blanks is derived from the gap and has to grow with it at once.
        EXPECT_EQ(eventSpacingStr, std::string(12, ' '));
        EXPECT_TRUE(optionsTouched);
    });
    EXPECT_EQ(CfgVars::spacesBetweenEvts, 12);
}

// An emptied gap field counts as 0 for the up-down: up gives 1, down nothing.
TEST_F(CalViewPageTest, TheGapStepsFromAnEmptiedField)
{
    // From 0 a step up reaches 1, which is in range. A step down would reach -1, so the field
    // stays empty instead of showing a number.
    for (const auto& [step, shown] : {std::pair{1, "1"}, std::pair{-1, ""}}) {
        SCOPED_TRACE(step);
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            io_page.setCtrlText(Page::gapId, "");
            dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::gapSpinId)).onStep(step);
            EXPECT_EQ(io_page.getCtrlText(Page::gapId), shown);
        });
    }
}

// The up-down steps from the field's number: a step that stays in 1..32 is shown and applied, one
// beyond it (also from a number too long for the range) changes nothing, so that leaving the field
// tells the user its range.
TEST_F(CalViewPageTest, TheGapStepsOnlyWithinItsRange)
{
    struct Case {
        const char* typed;
        int button;  // 0 up, 1 down
        const char* shown;
        bool applied;
    };
    // The range is applied to the result of the step, not to its start: 33 down gives 32 and is
    // taken, while 32 up would give 33 and changes nothing. 1234567890 is still out of range after
    // a step either way.
    for (const Case& c : {Case{"7", 0, "8", true}, Case{"7", 1, "6", true}, Case{"32", 0, "32", false},
                          Case{"1", 1, "1", false}, Case{"1234567890", 0, "1234567890", false},
                          Case{"1234567890", 1, "1234567890", false}, Case{"33", 1, "32", true}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.button == 0 ? " up" : " down"));
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            typeInto(io_page, Page::gapId, c.typed);
            // Read after typing and before the click, since typing may already have stored a gap,
            // and a refused step must leave that one alone.
            const int gapBefore = CfgVars::spacesBetweenEvts;
            // The button is found by its place among the child buttons, so the cases rely on up
            // coming before down.
            QTest::mouseClick(io_page.ctrl(Page::gapSpinId)->findChildren<QToolButton*>().at(c.button),
                              Qt::LeftButton);
            EXPECT_EQ(io_page.getCtrlText(Page::gapId), c.shown);
            EXPECT_EQ(CfgVars::spacesBetweenEvts, c.applied ? std::stoi(c.shown) : gapBefore);
        });
    }
}

// The page draws its city list like the page, not like a field.
TEST_F(CalViewPageTest, TheCityListHasThePageColour)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        // With equal colours the comparisons below could not tell a page background from a field
        // background.
        ASSERT_NE(io_page.pageBgColour, io_page.editBgColour);
        const QWidget& list = *io_page.ctrl(Page::cityId);
        // The mask drops the alpha byte of Qt's colour value and leaves red, green and blue to
        // compare.
        EXPECT_EQ(list.palette().color(list.backgroundRole()).rgb() & 0xFFFFFFu,
                  ui::toQColor(io_page.pageBgColour).rgb() & 0xFFFFFFu);
        const QWidget& field = *io_page.ctrl(Page::latitudeId);
        EXPECT_EQ(field.palette().color(field.backgroundRole()).rgb() & 0xFFFFFFu,
                  ui::toQColor(io_page.editBgColour).rgb() & 0xFFFFFFu);
    });
}

// The box starts ticked, so each click tries to switch it off and asks first. Yes stands for the
// first button and keeps the setting, No lets it go off; that makes two boxes in all.
TEST_F(CalViewPageTest, PrintGapStaysOnWithTheFirstButton)
{
    CfgVars::doReduceSpacesBetEvtsPrint = true;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        boxes.queueAnswer(IDYES_MBRESULT);
        click(io_page, Page::reducePrintGapId);
        EXPECT_TRUE(io_page.isCtrlChecked(Page::reducePrintGapId));
        EXPECT_TRUE(CfgVars::doReduceSpacesBetEvtsPrint);
        boxes.queueAnswer(IDNO_MBRESULT);
        click(io_page, Page::reducePrintGapId);
        EXPECT_FALSE(CfgVars::doReduceSpacesBetEvtsPrint);
    });
    EXPECT_EQ(boxes.shown().size(), 2U);
}

TEST_F(CalViewPageTest, BoxesApplyAtOnceWithoutRedrawingTheView)
{
    const OpenCalendar calendar;
    CfgVars::doShowSpanEvtsLeftMost = false;
    CfgVars::doAlwaysShow29Feb = false;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        click(io_page, Page::spanLeftMostId);
        EXPECT_TRUE(CfgVars::doShowSpanEvtsLeftMost);
        EXPECT_TRUE(optionsTouched);
        // Cleared between the clicks, because the first box sets the flag and the second must not.
        optionsTouched = false;
        click(io_page, Page::feb29Id);
        EXPECT_TRUE(CfgVars::doAlwaysShow29Feb);
        EXPECT_FALSE(optionsTouched);
        EXPECT_EQ(calendar.view.windowUpdates, 0);
    });
    EXPECT_TRUE(CfgVars::doShowSpanEvtsLeftMost) << "kept after Cancel";
}

TEST_F(CalViewPageTest, Renders)
{
    // Saves a picture of the page without comparing it, then cancels, because the callback has to
    // close the sheet itself.
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-07");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace
