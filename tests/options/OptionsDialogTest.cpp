#include "OptionsFixture.h"

#include "messages/OpenDialogCount.h"
#include "options/OptAllViewsFilterPage.h"
#include "options/OptStartEndPathes.h"
#include "options/OptionsPageTable.h"

#include <QStackedWidget>

#include <set>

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

TEST_F(SheetTest, TreeListsTheBuiltPagesAndTheSheetCountsAsOpenDialog)
{
    const int openBefore = openDialogCount;
    {
        OptionsDialog sheet(0);
        EXPECT_EQ(openDialogCount, openBefore + 1);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Optionen einstellen"));
        QTreeWidget& tree = *sheet.getTree();
        const QStringList expected{QStringLiteral(" Starten, Beenden und Pfade"), QStringLiteral(" Termin-Eingabe"),
                                   QStringLiteral(" Erinnerungen"), QStringLiteral(" Feiertage & Wochenende"),
                                   QStringLiteral(" Alle Ansichten - Filter"),
                                   QStringLiteral(" Alle Ansichten - Darstellung"), QStringLiteral(" Nur Kalenderansicht "),
                                   QStringLiteral(" Nur Listenansicht "), QStringLiteral(" QuickInfos "),
                                   QStringLiteral(" Best\u00e4tigungen"), QStringLiteral(" Import / Export"),
                                   QStringLiteral(" Sonstige Optionen")};
        ASSERT_EQ(tree.topLevelItemCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(tree.topLevelItem(i)->text(0), expected[i]);
        EXPECT_EQ(tree.width(), 195);
        EXPECT_EQ(sheet.pageAt(1), nullptr) << "not built yet";
    }
    EXPECT_EQ(openDialogCount, openBefore);
}

// A start index outside the pages, or of a page not built yet, opens the first entry; the shown
// page is the one the next opening returns to.
TEST_F(SheetTest, StartIndexChoosesTheFirstShownPage)
{
    struct Case {
        int startIndex, shown;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{15, 0}, Case{-1, 0}, Case{16, 0}, Case{1, 0}}) {
        SCOPED_TRACE(c.startIndex);
        CfgVars::lastUsedOptionsDlgTab = 7;
        runSheet(c.startIndex, [&](OptionsDialog& io_sheet) {
            EXPECT_EQ(io_sheet.getActiveIndex(), c.shown);
            EXPECT_EQ(io_sheet.getTree()->currentItem()->data(0, Qt::UserRole).toInt(), c.shown);
            EXPECT_TRUE(io_sheet.pageAt(c.shown)->isVisible());
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
        EXPECT_EQ(CfgVars::lastUsedOptionsDlgTab, c.shown);
    }
}

TEST_F(SheetTest, ClickingATreeEntryShowsItsPageAndRemembersIt)
{
    runSheet(0, [&](OptionsDialog& io_sheet) {
        EXPECT_FALSE(io_sheet.pageAt(5)->wasInitialised()) << "controls are made when first shown";
        io_sheet.getTree()->setCurrentItem(io_sheet.getTree()->topLevelItem(4));
        EXPECT_EQ(io_sheet.getActiveIndex(), 5);
        EXPECT_TRUE(io_sheet.pageAt(5)->wasInitialised());
        EXPECT_EQ(CfgVars::lastUsedOptionsDlgTab, 5);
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

TEST_F(SheetTest, RendersItsFirstPageAndTheFilterPage)
{
    for (const int index : {0, 5}) {
        runSheet(index, [&](OptionsDialog& io_sheet) {
            saveRender(io_sheet, index == 0 ? "OptionsDialog-00" : "OptionsDialog-05");
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
}

}  // namespace
