#include "OptionsFixture.h"

#include "messages/OpenDialogCount.h"
#include "options/OptAllViewsFilterPage.h"
#include "options/OptAllViewsPresentPage.h"
#include "options/OptStartEndPathes.h"
#include "options/OptionsPageTable.h"

#include <QApplication>
#include <QScreen>
#include <QStackedWidget>

#include <array>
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

// Strg+Tab and Strg+Bild ab show the next page of the tree, Strg+Umsch+Tab and Strg+Bild auf the
// one before, round at both ends, wherever the focus is in the sheet.
TEST_F(SheetTest, TheSheetsKeysStepThroughThePages)
{
    const std::array<int, numOptionsPages> order = optionsPagesInTreeOrder();
    const int first = order.front();
    const int second = order[1];
    const int last = order.back();
    runSheet(first, [&](OptionsDialog& io_sheet) {
        QApplication::setActiveWindow(&io_sheet);
        const auto press = [&io_sheet](Qt::Key i_key, Qt::KeyboardModifiers i_mods) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &io_sheet, i_key, i_mods);
            return io_sheet.getActiveIndex();
        };
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), second);
        EXPECT_EQ(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), first);
        EXPECT_EQ(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), last);
        EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), first);
        EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), second);
        EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier), first);
        io_sheet.getTree()->setFocus();
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), second) << "also from the tree";
        EXPECT_EQ(io_sheet.getTree()->currentItem()->data(0, Qt::UserRole).toInt(), second);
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

// The sheet opens in the size its largest page needs and keeps its size and place while every
// page of the tree is shown in turn: the tree stays under the mouse, and no page is cut or squashed.
TEST_F(SheetTest, ShowingThePagesKeepsTheSheetsSizeAndPlace)
{
    for (const int fontMode : {0, 2}) {
        SCOPED_TRACE(fontMode);
        CfgVars::mainDlgsFontSizeMode = fontMode;
        CfgVars::lastUsedOptionsDlgTab = 4;
        runSheet(OptStartEndPathes::pageIndex, [&](OptionsDialog& io_sheet) {
            const QRect opened = io_sheet.geometry();
            const QRect treeOpened = io_sheet.getTree()->geometry();
            for (int entry = 0; entry < io_sheet.getTree()->topLevelItemCount(); ++entry) {
                io_sheet.getTree()->setCurrentItem(io_sheet.getTree()->topLevelItem(entry));
                const OptionsPagesBase& page = *io_sheet.pageAt(io_sheet.getActiveIndex());
                SCOPED_TRACE(page.startIndex);
                EXPECT_EQ(io_sheet.geometry(), opened);
                EXPECT_EQ(io_sheet.getTree()->geometry(), treeOpened);
                EXPECT_GE(page.width(), page.minimumSizeHint().width());
                EXPECT_GE(page.height(), page.minimumSizeHint().height());
                if (page.hasHeightForWidth()) {
                    EXPECT_GE(page.height(), page.heightForWidth(page.width()));
                }
            }
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
}

// Measuring the pages changes no setting and shows none of them: only the page shown is asked on OK.
TEST_F(SheetTest, MeasuringThePagesChangesNoSetting)
{
    CfgVars::lastUsedOptionsDlgTab = OptAllViewsFilterPage::pageIndex;
    const std::vector<CfgVarValue> before = readCfgVarValues();
    runSheet(OptAllViewsFilterPage::pageIndex, [&](OptionsDialog& io_sheet) {
        for (int index = 0; index < numOptionsPages; ++index)
            EXPECT_EQ(io_sheet.pageAt(index)->wasInitialised(), index == OptAllViewsFilterPage::pageIndex) << index;
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_TRUE(readCfgVarValues() == before);
}

// A page first shown after the dialogs' font grew needs more room than the pages measured at the
// opening: the sheet grows around its centre, so that it stays centred where it was opened; only
// the work area's top and left edges stop it.
TEST_F(SheetTest, GrowingToALargerPageKeepsTheCentre)
{
    CfgVars::dlgFontPointSizePtsUserSpec = 13;
    runSheet(OptStartEndPathes::pageIndex, [&](OptionsDialog& io_sheet) {
        const QRect opened = io_sheet.geometry();
        // As the dialog page's radio button sets it at once: 13 points instead of the template's 10 on
        // the many texts of the presentation page.
        CfgVars::mainDlgsFontSizeMode = 1;
        ASSERT_TRUE(io_sheet.showPageOfIndex(OptAllViewsPresentPage::pageIndex));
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

// The sheet opens with the focus on the first field of the page it shows, not on OK.
TEST_F(SheetTest, OpensWithTheFocusOnThePagesFirstField)
{
    struct Case {
        int startIndex;
        int firstFieldId;
        const char* kind;
    };
    const Case cases[] = {{0, 1018, "QCheckBox"}, {4, 1094, "QComboBox"}, {7, 1026, "QLineEdit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startIndex);
        runSheet(c.startIndex, [&c](OptionsDialog& io_sheet) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused, io_sheet.pageAt(c.startIndex)->ctrl(c.firstFieldId));
            EXPECT_STREQ(focused->metaObject()->className(), c.kind);
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
}
