// The sheet with all fifteen pages: where each start index opens, what OK and Cancel leave of a
// change on every page, the page font on their fields and lists, and a render of every page.
#include "OptionsFixture.h"

#include "foundation/NumConv.h"
#include "messages/DialogFontSizes.h"
#include "settings/CfgVarDesc.h"
#include "settings/CfgVarValues.h"
#include "settings/DefaultFontFace.h"

#include <QAbstractSpinBox>
#include <QComboBox>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <variant>
#include <vector>

namespace {

struct TreeEntry {
    int startIndex;
    int treePosition;  // 1 at the top
    const char* caption;
};

const std::array<TreeEntry, 15> treeEntries{{
    {0, 1, " Starten, Beenden und Pfade"},
    {1, 11, " Dialog-Darstellung"},
    {2, 2, " Termin-Eingabe"},
    {3, 3, " Erinnerungen"},
    {4, 4, " Feiertage & Wochenende"},
    {5, 5, " Alle Ansichten - Filter"},
    {6, 6, " Alle Ansichten - Darstellung"},
    {7, 7, " Nur Kalenderansicht "},
    {8, 8, " Nur Listenansicht "},
    {9, 9, " Navigationsbereich"},
    {10, 10, " Schnelle Navigation"},
    {11, 12, " QuickInfos "},
    {12, 13, " Best\xe4tigungen"},
    {13, 14, " Import / Export"},
    {14, 15, " Sonstige Optionen"},
}};

// One control changed on a page, and the settings key it edits: a key written at once or on
// leaving the page stays set after Cancel, one written on OK does not.
struct PageChange {
    int startIndex;
    int ctrlId;
    // Empty: the control is a box or radio button and is clicked; else the text put into it.
    const char* text;
    CfgVarRef setting;
    bool keptOnCancel;
};

const std::array<PageChange, 15> pageChanges{{
    {0, 1289, "", &CfgVars::doRedirectCloseButtonToSysTray, false},
    {1, 1275, "", &CfgVars::doShowOsBgColorForEditFlds, false},
    {2, 1494, "45", &CfgVars::alarmPreSpanDefault, true},
    {3, 1442, "", &CfgVars::doShowAlarmForLastEvtInThePast, false},
    {4, 1416, "", &CfgVars::areSaSuBothWeekend, true},
    {5, 1263, "", &CfgVars::doShowBirth, true},
    {6, 1319, "", &CfgVars::doUseRealSpanDurationMethods, true},
    {7, 33180, "", &CfgVars::sortInByTime, true},
    {8, 48, "", &CfgVars::doShowFourYearDigitsInListView, true},
    {9, 1313, "", &CfgVars::doAutoChangeCalCtrlSizeX, true},
    {10, 1313, "", &CfgVars::doStopDayWeekScrollOnViewBorder, true},
    {11, 1290, "", &CfgVars::doShowQuickInfoTextColored, false},
    {12, 1103, "", &CfgVars::doConfirmCut, false},
    {13, 1500, "", &CfgVars::doShowImportEvtsColored, true},
    {14, 1507, "", &CfgVars::enablePureLetterShortcuts, false},
}};

std::string keyOf(const CfgVarRef& i_setting)
{
    for (const CfgVarDesc& desc : cfgVarDescTable) {
        if (desc.variable == i_setting)
            return desc.keyName;
    }
    ADD_FAILURE() << "a setting outside the table";
    return {};
}

// Every key of the settings table with its value.
std::map<std::string, CfgVarValue> takeSettings()
{
    const std::vector<CfgVarValue> read = readCfgVarValues();
    std::map<std::string, CfgVarValue> values;
    for (std::size_t i = 0; i < read.size(); ++i)
        values[cfgVarDescTable[i].keyName] = read[i];
    return values;
}

// The keys whose values differ from i_before, but the page the sheet opens next.
std::set<std::string> changedKeys(const std::map<std::string, CfgVarValue>& i_before)
{
    std::set<std::string> changed;
    for (const auto& [key, value] : takeSettings()) {
        if (value != i_before.at(key) && key != "lastUsedOptionsDlgTab")
            changed.insert(key);
    }
    return changed;
}

class WholeSheetTest : public OptionsFixture {
protected:
    WholeSheetTest()
    {
        // A lead time in minutes, so that 45 is one.
        CfgVars::alarmPreSpanDefault = 15;
        CfgVars::preSpanUnitDefault = 0;
    }

    // Shows every page in the order of the tree and makes its change.
    static void changeEveryPage(OptionsDialog& io_sheet)
    {
        for (int position = 0; position < io_sheet.getTree()->topLevelItemCount(); ++position) {
            const int index = io_sheet.getTree()->topLevelItem(position)->data(0, Qt::UserRole).toInt();
            SCOPED_TRACE(index);
            ASSERT_TRUE(io_sheet.showPageOfIndex(index));
            const PageChange& change = pageChanges[static_cast<std::size_t>(index)];
            OptionsPagesBase& page = *io_sheet.pageAt(index);
            ASSERT_TRUE(page.hasCtrl(change.ctrlId)) << change.ctrlId;
            if (*change.text == '\0')
                click(page, change.ctrlId);
            else
                page.setCtrlText(change.ctrlId, change.text);
        }
    }
};

TEST_F(WholeSheetTest, EachStartIndexOpensItsPageAtItsTreePosition)
{
    for (const TreeEntry& entry : treeEntries) {
        SCOPED_TRACE(entry.startIndex);
        runSheet(entry.startIndex, [&](OptionsDialog& io_sheet) {
            QTreeWidget& tree = *io_sheet.getTree();
            EXPECT_EQ(tree.topLevelItemCount(), 15);
            EXPECT_EQ(io_sheet.getActiveIndex(), entry.startIndex);
            EXPECT_EQ(tree.indexOfTopLevelItem(tree.currentItem()) + 1, entry.treePosition);
            EXPECT_EQ(tree.currentItem()->text(0), QString::fromLatin1(entry.caption));
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
        EXPECT_EQ(CfgVars::lastUsedOptionsDlgTab, entry.startIndex);
    }
}

// Cancel after a change on every page: what the pages applied at once or on leaving stays, what
// they write on OK does not; no other setting moves.
TEST_F(WholeSheetTest, CancelKeepsOnlyWhatThePagesAppliedBeforeOk)
{
    const auto before = takeSettings();
    const int result = runSheet(0, [&](OptionsDialog& io_sheet) {
        changeEveryPage(io_sheet);
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_EQ(result, ui::IDCANCEL_DLGRESULT);
    std::set<std::string> expected;
    for (const PageChange& change : pageChanges) {
        if (change.keptOnCancel)
            expected.insert(keyOf(change.setting));
    }
    EXPECT_EQ(changedKeys(before), expected);
    EXPECT_EQ(boxes.shown().size(), 0u);
}

// OK with a threshold the confirmations page refuses: the sheet stays open on the page shown, and the
// other pages, those before it in the order of their start index first, have stored their changes.
TEST_F(WholeSheetTest, OkWithARefusedThresholdStaysOpenWhileTheOtherPagesStored)
{
    constexpr int confirmIndex = 12;
    constexpr int cutLimitId = 1297;
    const auto before = takeSettings();
    runSheet(0, [&](OptionsDialog& io_sheet) {
        changeEveryPage(io_sheet);
        io_sheet.pageAt(confirmIndex)->setCtrlText(cutLimitId, "1");
        const int shownIndex = io_sheet.getActiveIndex();
        ASSERT_NE(shownIndex, confirmIndex);
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        EXPECT_EQ(io_sheet.getActiveIndex(), shownIndex);
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
    std::set<std::string> expected;
    for (const PageChange& change : pageChanges) {
        if (change.startIndex != confirmIndex || change.keptOnCancel)
            expected.insert(keyOf(change.setting));
    }
    EXPECT_EQ(changedKeys(before), expected);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().back().text, "Bitte geben Sie eine Zahl zwischen 2 und 99 ein!");
}

// With the larger dialog fonts every page gives its number and text fields and its drop-down lists
// the page font; only the fast navigation page keeps its two lists in the template's font.
TEST_F(WholeSheetTest, FieldsAndListsTakeThePageFont)
{
    constexpr int fastNavigIndex = 10;
    constexpr std::array<int, 2> listsKeptPlain{1094, 1095};
    CfgVars::mainDlgsFontSizeMode = 1;
    runSheet(0, [&](OptionsDialog& io_sheet) {
        for (const TreeEntry& entry : treeEntries) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(entry.startIndex));
            OptionsPagesBase& page = *io_sheet.pageAt(entry.startIndex);
            // The controls are numbered from 1 to 65535; the number names a failing one.
            for (int id = 1; id <= 0xFFFF; ++id) {
                QWidget* child = page.ctrl(id);
                const bool isField = qobject_cast<QLineEdit*>(child) != nullptr ||
                                     qobject_cast<QAbstractSpinBox*>(child) != nullptr;
                if (!isField && qobject_cast<QComboBox*>(child) == nullptr)
                    continue;
                SCOPED_TRACE(std::to_string(entry.startIndex) + ": " + std::to_string(id));
                const bool keptPlain =
                    entry.startIndex == fastNavigIndex && std::ranges::find(listsKeptPlain, id) != listsKeptPlain.end();
                EXPECT_EQ(child->testAttribute(Qt::WA_SetFont), !keptPlain);
            }
        }
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

// With the smallest dialog fonts every control of every page shows its template's font: 10 points,
// 8 on the event input page.
TEST_F(WholeSheetTest, EveryControlShowsItsTemplateFont)
{
    constexpr int eventInputIndex = 2;
    runSheet(0, [&](OptionsDialog& io_sheet) {
        for (const TreeEntry& entry : treeEntries) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(entry.startIndex));
            const int templatePx = pointSizeToPixelHeight(entry.startIndex == eventInputIndex ? 8 : 10);
            OptionsPagesBase& page = *io_sheet.pageAt(entry.startIndex);
            for (int id = 1; id <= 0xFFFF; ++id) {
                const QWidget* child = page.ctrl(id);
                if (child == nullptr)
                    continue;
                SCOPED_TRACE(std::to_string(entry.startIndex) + ": " + std::to_string(id));
                EXPECT_EQ(child->font().pixelSize(), templatePx);
                EXPECT_EQ(child->font().family().toStdString(), defaultFontFace);
            }
        }
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

// With the larger dialog fonts the controls outside a page's font list keep the template's 10
// points, while those on it take the page font.
TEST_F(WholeSheetTest, TheControlsOutsideThePageFontListKeepTheTemplateFont)
{
    struct PageFonts {
        int startIndex;
        std::vector<int> templateFontIds;
        int pageFontId;
    };
    const PageFonts pages[] = {
        // Fast navigation: the two grey notes, both lists and the info button.
        {10, {1, 1414, 1094, 1095, 1402}, 1468},
        // Other settings: the labels of the count, the note on the distance colours, the three info buttons.
        {14, {1351, 1352, 46, 1402, 33283, 1116}, 1017},
    };
    CfgVars::mainDlgsFontSizeMode = 1;
    CfgVars::dlgFontPointSizePtsUserSpec = 13;
    const int templatePx = pointSizeToPixelHeight(10);
    runSheet(0, [&](OptionsDialog& io_sheet) {
        for (const PageFonts& p : pages) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(p.startIndex));
            OptionsPagesBase& page = *io_sheet.pageAt(p.startIndex);
            for (const int id : p.templateFontIds) {
                SCOPED_TRACE(std::to_string(p.startIndex) + ": " + std::to_string(id));
                ASSERT_NE(page.ctrl(id), nullptr);
                EXPECT_EQ(page.ctrl(id)->font().pixelSize(), templatePx);
            }
            EXPECT_GT(page.ctrl(p.pageFontId)->font().pixelSize(), templatePx);
        }
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

// Edit fields take the edit colours on every page; the drop-down lists take them only on the pages
// that draw their lists like their fields, elsewhere the page colours.
TEST_F(WholeSheetTest, ListsTakeTheEditColoursOnlyWhereThePageSaysSo)
{
    constexpr std::uint32_t white = 0xFFFFFF;
    constexpr std::uint32_t grey = 0xF0F0F0;
    struct ListColour {
        int startIndex;
        int ctrlId;
        std::uint32_t background;
    };
    constexpr std::array<ListColour, 16> colours{{
        {1, 1346, white}, {1, 31, grey},   {1, 37, grey},     {1, 1094, grey},  {2, 1094, grey}, {2, 1415, grey},
        {2, 65533, grey}, {3, 1094, white}, {3, 1475, white}, {4, 1094, white}, {6, 2, white},   {7, 1094, grey},
        {7, 1019, white}, {9, 1094, grey},  {10, 1094, grey}, {10, 1095, grey},
    }};
    CfgVars::doShowColoredDialogs = false;
    CfgVars::doShowOsBgColorForEditFlds = false;
    runSheet(0, [&](OptionsDialog& io_sheet) {
        for (const ListColour& c : colours) {
            SCOPED_TRACE(std::to_string(c.startIndex) + ": " + std::to_string(c.ctrlId));
            ASSERT_TRUE(io_sheet.showPageOfIndex(c.startIndex));
            const QWidget* ctrl = io_sheet.pageAt(c.startIndex)->ctrl(c.ctrlId);
            ASSERT_NE(ctrl, nullptr);
            EXPECT_EQ(ctrl->palette().color(ctrl->backgroundRole()).rgb() & 0xFFFFFFu, c.background);
        }
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

TEST_F(WholeSheetTest, RendersEveryPage)
{
    for (const TreeEntry& entry : treeEntries) {
        runSheet(entry.startIndex, [&](OptionsDialog& io_sheet) {
            EXPECT_EQ(io_sheet.getActiveIndex(), entry.startIndex);
            saveRender(io_sheet, ("OptionsDialog-" + twoDigits(entry.startIndex)).c_str());
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
}

}  // namespace
