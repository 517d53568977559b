#include "OptionsFixture.h"

#include "messages/OpenDialogCount.h"
#include "options/OptAllViewsFilterPage.h"
#include "options/OptStartEndPathes.h"
#include "options/OptionsPageTable.h"

#include <QScreen>
#include <QStackedWidget>

#include <set>
#include <utility>

namespace {

using SheetTest = OptionsFixture;

TEST(OptionsPageTable, ListsEveryPageOnceInItsTreePlace)
{
    std::set<int> templates;
    for (std::size_t i = 0; i < optionsPageTable.size(); ++i) {
        EXPECT_EQ(optionsPageTable[i].startIndex, static_cast<int>(i));
        templates.insert(optionsPageTable[i].templateId);
    }
    EXPECT_EQ(templates.size(), optionsPageTable.size());
    const std::array<int, numOptionsPages> expected{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 12, 13, 14};
    EXPECT_EQ(optionsPagesInTreeOrder(), expected);
}

TEST(OptionsSheetLook, TreeWidthFollowsDpiAndScreenWidth)
{
    struct Case {
        int dpi, width, treeWidth;
    };
    for (const Case& c : {Case{96, 1199, 180}, Case{96, 1200, 195}, Case{120, 1365, 208}, Case{120, 1366, 212},
                          Case{144, 1199, 200}, Case{144, 1280, 238}, Case{144, 1366, 244}, Case{192, 1599, 325},
                          Case{192, 1600, 332}, Case{200, 800, 400}, Case{200, 3840, 400}}) {
        EXPECT_EQ(OptionsDialog::computeTreeWidth(c.dpi, c.width), c.treeWidth) << c.dpi << " " << c.width;
    }
}

TEST_F(SheetTest, ColourIsTheLooksDarkerColourOrPlainGrey)
{
    CfgVars::appLook = 216;
    CfgVars::doShowColoredDialogs = true;
    EXPECT_EQ(OptionsDialog::computeSheetColour(), 0x535353U);
    CfgVars::appLook = 208;
    EXPECT_EQ(OptionsDialog::computeSheetColour(), 0x8B4215U);
    CfgVars::doShowColoredDialogs = false;
    for (const int look : {208, 216, 219})
        EXPECT_EQ((CfgVars::appLook = look, OptionsDialog::computeSheetColour()), 0xE4E4E4U) << look;
}

// The pages' places in the tree and the start indexes inside the range are the whole sheet's tests.
TEST_F(SheetTest, TitleTreeWidthAndTheOpenDialogCount)
{
    const int openBefore = openDialogCount;
    {
        OptionsDialog sheet(0);
        EXPECT_EQ(openDialogCount, openBefore + 1);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Optionen einstellen"));
        EXPECT_EQ(sheet.getTree()->width(), 195);
    }
    EXPECT_EQ(openDialogCount, openBefore);
}

// A start index outside the pages opens the first entry; the shown page is the one the next
// opening returns to.
TEST_F(SheetTest, StartIndexOutsideThePagesOpensTheFirst)
{
    for (const int startIndex : {15, -1, 16}) {
        SCOPED_TRACE(startIndex);
        CfgVars::lastUsedOptionsDlgTab = 7;
        runSheet(startIndex, [&](OptionsDialog& io_sheet) {
            EXPECT_EQ(io_sheet.getActiveIndex(), 0);
            EXPECT_EQ(io_sheet.getTree()->currentItem()->data(0, Qt::UserRole).toInt(), 0);
            EXPECT_TRUE(io_sheet.pageAt(0)->isVisible());
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
        EXPECT_EQ(CfgVars::lastUsedOptionsDlgTab, 0);
    }
}

TEST_F(SheetTest, ClickingATreeEntryShowsItsPageAndRemembersItsFirstShowing)
{
    runSheet(0, [&](OptionsDialog& io_sheet) {
        EXPECT_FALSE(io_sheet.pageAt(5)->wasInitialised()) << "controls are made when first shown";
        io_sheet.getTree()->setCurrentItem(io_sheet.getTree()->topLevelItem(4));
        EXPECT_EQ(io_sheet.getActiveIndex(), 5);
        EXPECT_TRUE(io_sheet.pageAt(5)->wasInitialised());
        EXPECT_EQ(CfgVars::lastUsedOptionsDlgTab, 5);
        // Only a page's first showing in the sheet's run is remembered.
        io_sheet.getTree()->setCurrentItem(io_sheet.getTree()->topLevelItem(0));
        EXPECT_EQ(io_sheet.getActiveIndex(), 0);
        EXPECT_EQ(CfgVars::lastUsedOptionsDlgTab, 5);
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

// OK and "Abbrechen" get margins of 10 x 3 pixels on each side, twice that with the larger
// dialog fonts.
TEST_F(SheetTest, OkAndCancelGrowByTheirMargins)
{
    for (const auto& [fontMode, extra] : {std::pair{0, QSize(20, 6)}, std::pair{1, QSize(40, 12)}}) {
        SCOPED_TRACE(fontMode);
        CfgVars::mainDlgsFontSizeMode = fontMode;
        runSheet(0, [&](OptionsDialog& io_sheet) {
            for (const int id : {ui::IDOK_DLGRESULT, ui::IDCANCEL_DLGRESULT}) {
                const QWidget& button = *io_sheet.ctrl(id);
                EXPECT_EQ(button.minimumSize(), button.sizeHint() + extra) << id;
            }
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
}

// Growing to a larger page, the shown sheet keeps its centre, so that it stays centred where it
// was opened; only the work area's top and left edges stop it.
TEST_F(SheetTest, GrowingToALargerPageKeepsTheCentre)
{
    CfgVars::mainDlgsFontSizeMode = 2;
    runSheet(OptStartEndPathes::pageIndex, [&](OptionsDialog& io_sheet) {
        const QRect opened = io_sheet.geometry();
        ASSERT_TRUE(io_sheet.showPageOfIndex(1));
        const QRect grown = io_sheet.geometry();
        const QRect area = io_sheet.screen()->availableGeometry();
        ASSERT_GT(grown.height(), opened.height()) << "the page is larger";
        ASSERT_LT(io_sheet.frameGeometry().height(), area.height());
        EXPECT_NEAR(grown.center().y(), opened.center().y(), 1);
        if (io_sheet.frameGeometry().width() < area.width())
            EXPECT_NEAR(grown.center().x(), opened.center().x(), 1);
        else
            EXPECT_EQ(io_sheet.frameGeometry().left(), area.left());
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

// OK asks only the pages shown: a page never shown keeps its settings even when they changed
// behind it.
TEST_F(SheetTest, OkAfterOnePageAsksOnlyThatPage)
{
    CfgVars::evDataFileSearchMode = 1;
    CfgVars::doShowHolidays = true;
    const int result = runSheet(5, [&](OptionsDialog& io_sheet) {
        CfgVars::evDataFileSearchMode = 2;  // what the start page copied stays unasked
        CfgVars::doShowHolidays = false;     // the filter page writes its copy back
        click(io_sheet, ui::IDOK_DLGRESULT);
    });
    EXPECT_EQ(result, ui::IDOK_DLGRESULT);
    EXPECT_EQ(CfgVars::evDataFileSearchMode, 2);
    EXPECT_TRUE(CfgVars::doShowHolidays);
}

}  // namespace
