/*
 * Checks the page for keyboard navigation: its scroll delays, what the page keys do and where
 * scrolling stops. Delays and the page key choice wait for OK, which checks the fields together
 * before it stores one of them, whereas the border boxes and the reference date are stored at
 * once. The five delays travel as arrays in one fixed order through the fixture, the test tables
 * and the field ids. One test goes past the page and sends a key to a calendar controller to see
 * that the stored choice takes effect.
 */
#include "OptionsFixture.h"

#include "common/FakeMainFrame.h"
#include "common/ScopedViewsReady.h"
#include "navigation/KeyHdlr.h"
#include "options/OptFastNavigPage.h"
#include "store/EventStoreState.h"
#include "store/StoreTestSupport.h"
#include "views/ViewTestSupport.h"
#include "views/VirtualKeys.h"

#include <QComboBox>
#include <QLabel>

#include <array>
#include <cstdlib>
#include <utility>

namespace {

using Page = OptFastNavigPage;

// The delays stored before each case: days, months, years, the pane's update, the year change.
constexpr std::array<int, 5> storedDelays{100, 150, 200, 300, 400};

// Gives each test five delays that differ from one another, so a value stored in the wrong place
// is noticed, and leaves both border boxes unchecked, which keeps the year change delay enabled.
class FastNavigPageTest : public OptionsFixture {
protected:
    FastNavigPageTest()
    {
        storeDelays(storedDelays);
        CfgVars::monthScrollNeedsShiftKey = false;
        CfgVars::monthScrollRefDateType = 0;
        CfgVars::doStopDayWeekScrollOnViewBorder = false;
        CfgVars::doStopMonthScrollOnViewBorder = false;
    }

    // The order here must match delaysStored, storedDelays and fieldIds; a swap in just one of
    // them would compare different delays.
    static void storeDelays(const std::array<int, 5>& i_delays)
    {
        CfgVars::scrollDelayDayMs = i_delays[0];
        CfgVars::scrollDelayMonthMs = i_delays[1];
        CfgVars::scrollDelayYearMs = i_delays[2];
        CfgVars::updateDelayCtrlView = i_delays[3];
        CfgVars::resistDelayYearChangeMs = i_delays[4];
    }

    static std::array<int, 5> delaysStored()
    {
        return {CfgVars::scrollDelayDayMs, CfgVars::scrollDelayMonthMs, CfgVars::scrollDelayYearMs,
                CfgVars::updateDelayCtrlView, CfgVars::resistDelayYearChangeMs};
    }

    // The cast is unchecked, so i_id must belong to a combo box.
    static QComboBox& list(Page& io_page, int i_id) { return *static_cast<QComboBox*>(io_page.ctrl(i_id)); }
};

// OK reads all five fields before it stores any; then the scroll delays are limited to 500 with
// one message, the pane's update delay to 0 or 100..1000, and a year change above 3000 keeps the
// sheet open.
TEST_F(FastNavigPageTest, OkChecksAllDelaysBeforeStoringThem)
{
    struct Case {
        const char* name;
        std::array<const char*, 5> typed;  // nullptr: the field as shown
        bool staysOpen;
        const char* message;  // the start of the one message expected, nullptr: none
        std::array<int, 5> stored;
    };
    // In "scroll delays" 600 becomes 500, while 20 and 500 stay. An update of 50 is raised to 100
    // and 1001 lowered to 1000, but 0 is accepted without a message. In the two cases that keep
    // the sheet open even the good values, 10 and 30, are not stored, so the result equals
    // storedDelays.
    const Case cases[] = {
        {"scroll delays", {"600", "20", "500", nullptr, nullptr}, false, "Das Delay f\xfcr das Scrollen",
         {500, 20, 500, 300, 400}},
        {"update 50", {nullptr, nullptr, nullptr, "50", nullptr}, false, "Das Update-Delay muss", {100, 150, 200, 100, 400}},
        {"update 0", {nullptr, nullptr, nullptr, "0", nullptr}, false, nullptr, {100, 150, 200, 0, 400}},
        {"update 1000", {nullptr, nullptr, nullptr, "1000", nullptr}, false, nullptr, {100, 150, 200, 1000, 400}},
        {"update 1001", {nullptr, nullptr, nullptr, "1001", nullptr}, false, "Das Update-Delay muss",
         {100, 150, 200, 1000, 400}},
        {"year change 3001", {"10", nullptr, nullptr, nullptr, "3001"}, true, "Die Verz\xf6gerung beim \xdc",
         storedDelays},
        {"year change 3000", {nullptr, nullptr, nullptr, nullptr, "3000"}, false, nullptr, {100, 150, 200, 300, 3000}},
        {"too long and empty", {"", "30", nullptr, nullptr, "99999999999"}, true, "Bitte geben Sie eine ganze Zahl ein!",
         storedDelays},
    };
    // Position i here belongs to typed[i] and stored[i].
    const std::array<int, 5> fieldIds{Page::dayDelayId, Page::monthDelayId, Page::yearDelayId, Page::paneDelayId,
                                      Page::yearChangeDelayId};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeDelays(storedDelays);
        const std::size_t boxesBefore = boxes.shown().size();
        const bool stayed = okStaysOpenOn<Page>([&](Page& io_page) {
            for (std::size_t i = 0; i < fieldIds.size(); ++i) {
                // A field without a text keeps what the page filled in from the setting, which
                // then passes through OK unchanged.
                if (c.typed[i] != nullptr)
                    io_page.setCtrlText(fieldIds[i], c.typed[i]);
            }
        });
        EXPECT_EQ(stayed, c.staysOpen);
        EXPECT_EQ(delaysStored(), c.stored);
        // The count must match exactly: even with several fields typed, at most one message
        // appears.
        ASSERT_EQ(boxes.shown().size(), boxesBefore + (c.message != nullptr ? 1 : 0));
        if (c.message != nullptr) {
            EXPECT_TRUE(boxes.shown().back().text.starts_with(c.message)) << boxes.shown().back().text;
        }
    }
}

// A refused year change stops OK before the page applies: a later page switch stores no delays.
TEST_F(FastNavigPageTest, AfterARefusedYearChangeAPageSwitchStoresNothing)
{
    storeDelays(storedDelays);
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        Page& page = pageOf<Page>(io_sheet);
        page.setCtrlText(Page::dayDelayId, "10");
        page.setCtrlText(Page::yearChangeDelayId, "3001");
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        // The value is good now, but only another OK would take it; the page switch leaves all
        // five settings alone.
        page.setCtrlText(Page::yearChangeDelayId, "20");
        EXPECT_TRUE(io_sheet.showPageOfIndex(0));
        EXPECT_EQ(delaysStored(), storedDelays);
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_EQ(delaysStored(), storedDelays);
}

// The delay is disabled only while both boxes are checked: one is not enough, and unchecking
// either enables it again. The boxes are stored on the click, so after Cancel the first setting is
// false from its second click and the other is true.
TEST_F(FastNavigPageTest, BothBorderBoxesDisableTheYearChangeDelayAtOnce)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_TRUE(io_page.ctrl(Page::yearChangeDelayId)->isEnabled());
        click(io_page, Page::stopDayWeekId);
        EXPECT_TRUE(CfgVars::doStopDayWeekScrollOnViewBorder);
        EXPECT_TRUE(io_page.ctrl(Page::yearChangeDelayId)->isEnabled());
        click(io_page, Page::stopMonthId);
        EXPECT_FALSE(io_page.ctrl(Page::yearChangeDelayId)->isEnabled());
        click(io_page, Page::stopDayWeekId);
        EXPECT_TRUE(io_page.ctrl(Page::yearChangeDelayId)->isEnabled());
    });
    EXPECT_FALSE(CfgVars::doStopDayWeekScrollOnViewBorder) << "kept after Cancel";
    EXPECT_TRUE(CfgVars::doStopMonthScrollOnViewBorder);
}

// Typed delays and the Bild auf/ab choice stay across page switches until OK takes them; the
// lists keep their entries; the reference date applies at once.
TEST_F(FastNavigPageTest, PageSwitchesKeepWhatWasTypedAndTheLists)
{
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        typeInto(io_page, Page::dayDelayId, "250");
        // Selecting the entry does not emit activated by itself, so both steps are needed to act
        // like a user.
        list(io_page, Page::pageKeyId).setCurrentIndex(1);
        emit list(io_page, Page::pageKeyId).activated(1);
        list(io_page, Page::refDateId).setCurrentIndex(2);
        emit list(io_page, Page::refDateId).activated(2);
        EXPECT_EQ(CfgVars::monthScrollRefDateType, 2) << "at once";
        // Each return to the page could fill the lists again or overwrite the typed text; the
        // counts of 2 and 3 and the 250 below show that neither happens.
        for (int visit = 0; visit < 3; ++visit) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(0));
            ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        }
        EXPECT_EQ(io_page.getCtrlText(Page::dayDelayId), "250");
        EXPECT_EQ(list(io_page, Page::pageKeyId).count(), 2);
        EXPECT_EQ(list(io_page, Page::pageKeyId).currentIndex(), 1);
        EXPECT_EQ(list(io_page, Page::refDateId).count(), 3);
        EXPECT_EQ(CfgVars::scrollDelayDayMs, 100) << "not before OK";
        EXPECT_FALSE(CfgVars::monthScrollNeedsShiftKey);
        // This OK ends the sheet inside the callback; only then do 250 and the page key choice
        // reach the settings.
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(CfgVars::scrollDelayDayMs, 250);
    EXPECT_TRUE(CfgVars::monthScrollNeedsShiftKey);
}

// The list has entries 0 to 2, so a stored 3 has none. Nothing is selected, the placeholder text
// tells the user so, and the setting is not replaced by opening the page.
TEST_F(FastNavigPageTest, StoredReferenceOutsideTheListSelectsNothing)
{
    CfgVars::monthScrollRefDateType = 3;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        QComboBox& refDates = list(io_page, Page::refDateId);
        EXPECT_EQ(refDates.currentIndex(), -1);
        EXPECT_EQ(refDates.count(), 3);
        EXPECT_TRUE(refDates.placeholderText().startsWith(QStringLiteral("Ung\u00fcltiger Wert")));
    });
    EXPECT_EQ(CfgVars::monthScrollRefDateType, 3);
}

// In the running program: after OK with "Nächster Bildschirmausschnitt", Bild ab without
// Umschalt scrolls the calendar by one screen instead of to the next month's start.
TEST_F(FastNavigPageTest, AfterOkBildAbWithoutUmschaltMovesOneScreen)
{
    // The order of these objects counts, as they are destroyed in reverse: the global controller
    // pointers are restored first, while the controller they point to still exists, and the
    // controller goes before the view it uses.
    ViewStateGuard viewState;
    StoreStateGuard store;
    FakeMainFrame mainFrame;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    RecordingController controller{view};
    ScopedViewsReady ready;
    RestoreOnExit<ViewVert*, ViewBase*> views{calendarViewController, activeViewController};
    calendarViewController = &controller;
    activeViewController = &controller;
    controller.createDocuments();
    areEventArraysLoaded = true;
    view.setScrollSizes({1000, 20 * 800}, {750, 580}, {10, 20});
    // Earlier scrolls are cleared, so the first entry belongs to this key press. The result is -1
    // if the key caused no vertical scroll, which differs from SB_PAGEDOWN.
    const auto pageDownScrollCode = [&] {
        view.vScrolls.clear();
        controller.getKeyHdlr().onKeyDown(VK_NEXT, 1, 0);
        return view.vScrolls.empty() ? -1 : view.vScrolls.front().code;
    };
    EXPECT_NE(pageDownScrollCode(), SB_PAGEDOWN) << "the next month's start";
    // Entry 1 makes month scrolling need the shift key. The same key press without shift is then
    // free to scroll by a page, which the check after OK expects.
    EXPECT_FALSE(okStaysOpenOn<Page>([](Page& io_page) {
        list(io_page, Page::pageKeyId).setCurrentIndex(1);
        emit list(io_page, Page::pageKeyId).activated(1);
    }));
    EXPECT_EQ(pageDownScrollCode(), SB_PAGEDOWN);
    areEventArraysLoaded = false;
}

// Each delay's name and unit stand whole on one line beside its field.
TEST_F(FastNavigPageTest, TheDelayNamesAndUnitsStayOnOneLineBesideTheirFields)
{
    struct Row {
        int labelId;
        int fieldId;
        int unitId;
    };
    // The text must fit into the label's width, and the label must be lower than two lines: with a
    // line spacing of 16, a height of 31 passes and 32 does not.
    const auto isOneLine = [](const QLabel& i_label) {
        return i_label.contentsRect().width() >= i_label.fontMetrics().horizontalAdvance(i_label.text()) &&
               i_label.height() < 2 * i_label.fontMetrics().lineSpacing();
    };
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        for (const Row& row : {Row{Page::dayDelayLabelId, Page::dayDelayId, Page::dayDelayUnitId},
                               Row{Page::monthDelayLabelId, Page::monthDelayId, Page::monthDelayUnitId},
                               Row{Page::yearDelayLabelId, Page::yearDelayId, Page::yearDelayUnitId},
                               Row{Page::paneDelayLabelId, Page::paneDelayId, Page::paneDelayUnitId}}) {
            const auto& label = *static_cast<QLabel*>(io_page.ctrl(row.labelId));
            const auto& unit = *static_cast<QLabel*>(io_page.ctrl(row.unitId));
            const QWidget& field = *io_page.ctrl(row.fieldId);
            SCOPED_TRACE(label.text().toStdString());
            EXPECT_TRUE(isOneLine(label));
            EXPECT_TRUE(isOneLine(unit));
            // x + width is used because QRect::right() is one less for historical reasons. The
            // positions are relative to the parent, so label, field and unit need the same one.
            EXPECT_LE(label.x() + label.width(), field.x());
            EXPECT_GE(unit.x(), field.x() + field.width());
            // Centres closer than one field height count as the same row; exact equality would
            // fail on small differences in alignment.
            EXPECT_LT(std::abs(unit.geometry().center().y() - field.geometry().center().y()), field.height());
            EXPECT_LT(std::abs(label.geometry().center().y() - field.geometry().center().y()), field.height());
        }
    });
}

// Saves the page as a picture before Cancel closes the sheet.
TEST_F(FastNavigPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-10");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace
