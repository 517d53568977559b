#include "options/OptionsDialog.h"

#include "dialogs/CtrlFactory.h"
#include "foundation/ScreenMetrics.h"
#include "messages/OpenDialogCount.h"
#include "options/OptAllViewsFilterPage.h"
#include "options/OptAllViewsPresentPage.h"
#include "options/OptCalViewPage.h"
#include "options/OptConfirmPage.h"
#include "options/OptDialogPage.h"
#include "options/OptEventInputPage.h"
#include "options/OptFastNavigPage.h"
#include "options/OptHolidaysWeekendPage.h"
#include "options/OptImExportPage.h"
#include "options/OptListViewPage.h"
#include "options/OptNavigViewPage.h"
#include "options/OptOtherSettingsPage1.h"
#include "options/OptQuickInfoPage.h"
#include "options/OptReminderPage.h"
#include "options/OptStartEndPathes.h"
#include "options/OptionsPagesBase.h"
#include "qtplatform/UiText.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVarValues.h"
#include "settings/CfgVars.h"
#include "settings/OptionValueTexts.h"
#include "settings/SettingsStoreState.h"
#include "views/OptionsDialogLauncher.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t plainSheetColour = 0xE4E4E4;
constexpr int birthdayPagesStart = 7;

std::unique_ptr<OptionsPagesBase> makeOptionsPage(int i_index)
{
    switch (i_index) {
    case OptStartEndPathes::pageIndex: return std::make_unique<OptStartEndPathes>();
    case OptDialogPage::pageIndex: return std::make_unique<OptDialogPage>();
    case OptEventInputPage::pageIndex: return std::make_unique<OptEventInputPage>();
    case OptReminderPage::pageIndex: return std::make_unique<OptReminderPage>();
    case OptAllViewsFilterPage::pageIndex: return std::make_unique<OptAllViewsFilterPage>();
    case OptHolidaysWeekendPage::pageIndex: return std::make_unique<OptHolidaysWeekendPage>();
    case OptCalViewPage::pageIndex: return std::make_unique<OptCalViewPage>();
    case OptAllViewsPresentPage::pageIndex: return std::make_unique<OptAllViewsPresentPage>();
    case OptListViewPage::pageIndex: return std::make_unique<OptListViewPage>();
    case OptQuickInfoPage::pageIndex: return std::make_unique<OptQuickInfoPage>();
    case OptConfirmPage::pageIndex: return std::make_unique<OptConfirmPage>();
    case OptImExportPage::pageIndex: return std::make_unique<OptImExportPage>();
    case OptOtherSettingsPage1::pageIndex: return std::make_unique<OptOtherSettingsPage1>();
    case OptNavigViewPage::pageIndex: return std::make_unique<OptNavigViewPage>();
    case OptFastNavigPage::pageIndex: return std::make_unique<OptFastNavigPage>();
    default: return nullptr;
    }
}

// Puts back the settings and the flag of operated options as they were when it was made.
class SettingsPutBack {
public:
    SettingsPutBack() : values(readCfgVarValues()), touched(optionsTouched) {}
    ~SettingsPutBack()
    {
        const std::vector<CfgVarValue> now = readCfgVarValues();
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] != values[i])
                writeCfgVarValue(i, values[i]);
        }
        optionsTouched = touched;
    }
    SettingsPutBack(const SettingsPutBack&) = delete;
    SettingsPutBack& operator=(const SettingsPutBack&) = delete;

private:
    const std::vector<CfgVarValue> values;
    const bool touched;
};

// The settings the palette is computed from.
auto colourSettings()
{
    return std::tuple(CfgVars::viewLook, CfgVars::appLook, CfgVars::calCtrlTextColorMode,
                      CfgVars::doBrightenWeekendHoliDayLine, CfgVars::doShowColoredDialogs);
}

// The first control of i_page that Tab stops at.
QWidget* firstFieldOf(QWidget& i_page)
{
    for (QWidget* widget = i_page.nextInFocusChain(); widget != &i_page; widget = widget->nextInFocusChain()) {
        if (i_page.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() &&
            widget->isVisibleTo(&i_page))
            return widget;
    }
    return nullptr;
}

}  // namespace

OptionsDialog::OptionsDialog(int i_startIndex)
    : sheetColour(computeSheetColour()),
      treeWidth(computeTreeWidth(screenDpiX, screenWidthPx)),
      startIndex(i_startIndex)
{
    stack = new QStackedWidget(this);
    for (int index = 0; index < numOptionsPages; ++index) {
        // The calendar pages show the birthday label samples.
        if (index == birthdayPagesStart)
            fillBirthdayLabelStyleTexts();
        if (std::unique_ptr<OptionsPagesBase> page = makeOptionsPage(index)) {
            page->setParentSheet(this);
            pages[static_cast<std::size_t>(index)] = page.get();
            stack->addWidget(page.release());
        }
    }
    raiseOpenDialogCount();

    tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setFixedWidth(treeWidth);
    buildTree();

    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(tree);
    row->addWidget(stack, 1);
    column->addLayout(row, 1);
    column->addLayout(makeOkCancelRow(*this, this));
    setCaption("Optionen einstellen");
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* i_current) { onTreeItemChanged(i_current); });
    addPageStepKeys();
}

void OptionsDialog::addPageStepKeys()
{
    // The keys of a desktop property sheet: the next page in the tree or the one before, round.
    const std::array<std::pair<QKeySequence, int>, 6> keys{{
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        // Shift+Tab arrives as Backtab.
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    }};
    for (const auto& [sequence, step] : keys) {
        auto* shortcut = new QShortcut(sequence, this);  // owned by the sheet
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepPage(step); });
    }
}

void OptionsDialog::stepPage(int i_step)
{
    const int count = tree->topLevelItemCount();
    if (count == 0)
        return;
    int row = 0;
    while (row < count && tree->topLevelItem(row)->data(0, Qt::UserRole).toInt() != activeIndex)
        ++row;
    const int next = ((row < count ? row : 0) + i_step + count) % count;
    showPageOfIndex(tree->topLevelItem(next)->data(0, Qt::UserRole).toInt());
}

OptionsDialog::~OptionsDialog()
{
    disconnect(tree, nullptr, this, nullptr);
    lowerOpenDialogCount();
}

int OptionsDialog::computeTreeWidth(int i_dpi, int i_screenWidth)
{
    if (i_dpi <= 96)
        return i_screenWidth < 1200 ? 180 : 195;
    if (i_dpi <= 120)
        return i_screenWidth < 1366 ? 208 : 212;
    if (i_dpi <= 144)
        return i_screenWidth < 1200 ? 200 : i_screenWidth < 1366 ? 238 : 244;
    if (i_dpi <= 192)
        return i_screenWidth < 1600 ? 325 : 332;
    return 400;
}

std::uint32_t OptionsDialog::computeSheetColour()
{
    return CfgVars::doShowColoredDialogs ? getAppLookDarkColour(CfgVars::appLook) : plainSheetColour;
}

void OptionsDialog::buildTree()
{
    for (const int index : optionsPagesInTreeOrder()) {
        if (pageAt(index) == nullptr)
            continue;
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, ui::toQString(optionsPageTable[static_cast<std::size_t>(index)].caption));
        item->setData(0, Qt::UserRole, index);
    }
}

OptionsPagesBase* OptionsDialog::pageAt(int i_index) const
{
    if (i_index < 0 || i_index >= numOptionsPages)
        return nullptr;
    return pages[static_cast<std::size_t>(i_index)];
}

void OptionsDialog::onInitDialog()
{
    enlargeOkCancelButtons(*this);
    // The sheet takes the size of its largest page at once and keeps it, so that the tree stays
    // under the mouse while the pages are switched.
    stack->setMinimumSize(measureLargestPage());
    const int first = tree->topLevelItem(0)->data(0, Qt::UserRole).toInt();
    showPageOfIndex(pageAt(startIndex) != nullptr ? startIndex : first);
    // As a desktop property sheet opens: on the first field of its page, not on a button.
    if (QWidget* field = firstFieldOf(*pageAt(activeIndex)))
        field->setFocus();
}

QSize OptionsDialog::measureLargestPage() const
{
    // A page makes its controls only when first shown, and that is also when it takes its start
    // values: stand-ins of the pages are made, measured and dropped, and what making them changed
    // is put back.
    const SettingsPutBack putBack;
    std::vector<std::unique_ptr<OptionsPagesBase>> standIns;
    QSize largest;
    for (int index = 0; index < numOptionsPages; ++index) {
        std::unique_ptr<OptionsPagesBase> page = makeOptionsPage(index);
        if (page == nullptr)
            continue;
        // The fonts and the style the shown pages inherit from the stack.
        page->setParent(stack);
        page->onInitDialog();
        page->ensurePolished();
        // A page's texts wrapped at its narrowest may need more height than its preferred size.
        largest = largest.expandedTo(page->sizeHint()).expandedTo(page->minimumSizeHint()).expandedTo(page->minimumSize());
        standIns.push_back(std::move(page));
    }
    // Wrapped texts take the height they need at the width every page gets.
    for (const std::unique_ptr<OptionsPagesBase>& page : standIns) {
        if (page->hasHeightForWidth())
            largest.setHeight(std::max(largest.height(), page->heightForWidth(largest.width())));
    }
    return largest;
}

bool OptionsDialog::showPageOfIndex(int i_index)
{
    OptionsPagesBase* page = pageAt(i_index);
    if (page == nullptr)
        return false;
    if (i_index == activeIndex)
        return true;
    if (OptionsPagesBase* left = pageAt(activeIndex); left != nullptr && !left->onKillActive()) {
        selectTreeEntry(activeIndex);
        return false;
    }
    activeIndex = i_index;
    selectTreeEntry(i_index);
    const bool firstShown = !page->wasInitialised();
    // Showing the page may grow the sheet already.
    const QRect before = geometry();
    if (firstShown)
        page->onInitDialog();
    stack->setCurrentWidget(page);
    page->onSetActive();
    if (firstShown)
        growToShownPages(before);
    return true;
}

void OptionsDialog::growToShownPages(const QRect& i_before)
{
    // The sheet's layouts still hold the sizes from before the page had controls: renew them,
    // then grow the sheet to the largest page shown so far, as its wrapped texts need.
    layout()->invalidate();
    layout()->activate();
    QSize wanted = size().expandedTo(sizeHint());
    // Wrapped texts take the height they need at the width they get now, not later.
    if (layout()->hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), layout()->totalHeightForWidth(wanted.width())));
    resize(wanted);
    if (!isVisible() || size() == i_before.size())
        return;
    // A shown sheet grows around its centre, so that it stays where it was opened (centred on
    // the main window), but never beyond the top or the left of the screen's work area.
    QRect grown = geometry();
    grown.moveCenter(i_before.center());
    QPoint framePos = pos() + grown.topLeft() - geometry().topLeft();
    const QRect area = screen()->availableGeometry();
    framePos.setX(std::max(framePos.x(), area.left()));
    framePos.setY(std::max(framePos.y(), area.top()));
    move(framePos);
}

void OptionsDialog::keepSettingsStoredSince(const std::vector<CfgVarValue>& i_before)
{
    const std::vector<CfgVarValue> now = readCfgVarValues();
    for (std::size_t i = 0; i < now.size() && i < i_before.size(); ++i) {
        // A setting stored by several such sheets counts from before the first of them.
        if (now[i] != i_before[i])
            storedByOtherSheet.try_emplace(i, StoredByOtherSheet{i_before[i], now[i]}).first->second.stored = now[i];
    }
}

void OptionsDialog::writeSettingsOfOtherSheet() const
{
    // Only a value this sheet did not change since: an older working copy, or no change at all.
    const std::vector<CfgVarValue> now = readCfgVarValues();
    for (const auto& [index, value] : storedByOtherSheet) {
        if (now.at(index) == value.before)
            writeCfgVarValue(index, value.stored);
    }
}

void OptionsDialog::selectTreeEntry(int i_index)
{
    const QSignalBlocker blocker(tree);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == i_index)
            tree->setCurrentItem(item);
    }
}

void OptionsDialog::onTreeItemChanged(QTreeWidgetItem* i_current)
{
    if (i_current != nullptr)
        showPageOfIndex(i_current->data(0, Qt::UserRole).toInt());
}

void OptionsDialog::applyAllPagesAndClose()
{
    // OK by Enter leaves the focused field without losing its focus: its rule runs here. A refused
    // field is only reported and reset; OK goes on with the value it got back.
    if (OptionsPagesBase* shown = pageAt(activeIndex); shown != nullptr)
        shown->runFocusedLeaveRule();
    bool allValid = true;
    for (int index = 0; index < numOptionsPages; ++index) {
        OptionsPagesBase* page = pageAt(index);
        if (page == nullptr || !page->wasInitialised())
            continue;
        page->onOk();
        allValid = allValid && page->getIsInputValid();
    }
    writeSettingsOfOtherSheet();
    // A refusing page has shown its own message; the sheet stays on the page shown.
    if (allValid)
        endSheet(ui::IDOK_DLGRESULT);
}

void OptionsDialog::onCancel()
{
    endSheet(ui::IDCANCEL_DLGRESULT);
}

void OptionsDialog::endSheet(int i_code)
{
    for (OptionsPagesBase* page : pages) {
        if (page != nullptr)
            page->stopLeaveRules();
    }
    endDialog(i_code);
}

ui::CtlColours OptionsDialog::ctlColours(int i_id, ui::CtlKind i_kind)
{
    if (i_id == 0 && i_kind == ui::DIALOG_CTLKIND)
        return {std::nullopt, sheetColour};
    return {};
}

void installOptionsDialog()
{
    setOptionsDialogRunner([](int i_startPage) {
        const auto coloursBefore = colourSettings();
        bool ok = false;
        {
            OptionsDialog sheet(i_startPage);
            ok = sheet.doModal() == ui::IDOK_DLGRESULT;
        }
        // Also after Cancel: the kinds the filter page changed at once would stay shown in the list.
        updateAnyEventKindShown();
        if (ok && colourSettings() != coloursBefore) {
            computeViewLookPalette(CfgVars::viewLook);
            getAppLookAccentColour();
        }
        return ok;
    });
}
