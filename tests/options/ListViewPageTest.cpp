/*
 * Covers the list view page: the day interval marked before the current date and the switch
 * between four-digit and two-digit years. A typed interval is checked and stored when the field
 * loses the focus, not while typing, so typeAndLeave moves the focus to another field. Both
 * settings apply while the sheet is open and remain after Cancel.
 */
#include "OptionsFixture.h"

#include "options/OptListViewPage.h"
#include "settings/SettingsStoreState.h"

namespace {

using Page = OptListViewPage;

class ListViewPageTest : public OptionsFixture {
protected:
    ListViewPageTest()
    {
        CfgVars::colorVorIvall = 5;
        CfgVars::doShowFourYearDigitsInListView = true;
        // Derived from the setting above; the two have to be set together to give a consistent
        // start.
        listViewYearDigits = 4;
    }

    void onListPage(const std::function<void(OptionsDialog&, Page&)>& i_act)
    {
        onPage<Page>(i_act);
    }

    static void typeAndLeave(Page& io_page, int i_id, const char* i_text)
    {
        io_page.ctrl(i_id)->setFocus();
        io_page.setCtrlText(i_id, i_text);
        // Losing the focus triggers the check. For the field afterId itself nothing would be left,
        // so this helper does not suit it.
        io_page.ctrl(Page::afterId)->setFocus();
    }

    RestoreOnExit<int> yearDigits{listViewYearDigits};
};

TEST_F(ListViewPageTest, IntervalIsRangeCheckedOnLeavingTheField)
{
    onListPage([&](OptionsDialog&, Page& io_page) {
        // One above the upper limit of 31: a message appears, and field and setting go back to 5.
        typeAndLeave(io_page, Page::beforeId, "32");
        ASSERT_EQ(boxes.shown().size(), 1U);
        // The literal is split after \xdf because the e that follows is a hex digit and would be
        // read as part of the escape.
        EXPECT_NE(boxes.shown().back().text.find("\"32\" Tag(e) f\xfcr das rot markierte Intervall vor dem aktuellen "
                                                 "Datum liegt au\xdf" "erhalb des zul\xe4ssigen Bereichs von [0...31]"),
                  std::string::npos)
            << boxes.shown().back().text;
        EXPECT_EQ(io_page.getCtrlText(Page::beforeId), "5");
        EXPECT_EQ(CfgVars::colorVorIvall, 5);
        typeAndLeave(io_page, Page::beforeId, "");
        EXPECT_EQ(boxes.shown().size(), 1U) << "an empty field reads as 0, which is in range";
        EXPECT_EQ(CfgVars::colorVorIvall, 0);
        typeAndLeave(io_page, Page::beforeId, "31");
        EXPECT_EQ(CfgVars::colorVorIvall, 31) << "at once";
    });
    EXPECT_EQ(CfgVars::colorVorIvall, 31);
}

TEST_F(ListViewPageTest, TwoDigitYearsAtOnceAndKeptAfterCancel)
{
    const OpenCalendar calendar;
    onListPage([&](OptionsDialog&, Page& io_page) {
        click(io_page, Page::fourDigitYearsId);
        EXPECT_EQ(listViewYearDigits, 2);
        EXPECT_EQ(calendar.view.windowUpdates, 1);
    });
    EXPECT_FALSE(CfgVars::doShowFourYearDigitsInListView);
    EXPECT_EQ(listViewYearDigits, 2);
}

TEST_F(ListViewPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-08");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace
