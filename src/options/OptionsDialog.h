#pragma once

#include "options/OptionsPageTable.h"
#include "qtplatform/IdDialog.h"
#include "settings/CfgVarValues.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class OptionsPagesBase;
class QRect;
class QSize;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The options sheet "Optionen einstellen": a tree of the pages beside the shown page, OK and
// "Abbrechen" (no Apply). The pages are made with the sheet, each page's controls when it is first
// shown. Leaving a page runs its kill-active rule, which may keep it shown. OK asks every page
// shown so far and closes only when all of them are valid; Cancel asks none (what pages applied at
// once stays).
class OptionsDialog final : public ui::IdDialog {
public:
    // i_startIndex is a page's start index (0-14); any other value, or a page not built, opens
    // the first page of the tree.
    explicit OptionsDialog(int i_startIndex);
    ~OptionsDialog() override;

    // The OK command.
    virtual void applyAllPagesAndClose();

    // Another sheet, opened from this one, may have stored settings since i_before. The pages keep
    // their working copies and the user's pending choices; OK here writes the other sheet's
    // settings once more where its own left them as they were before the other sheet, so that
    // older copies do not overwrite them while what this sheet changed since stays.
    void keepSettingsStoredSince(const std::vector<CfgVarValue>& i_before);

    // Shows the page of the start index, as a click on its tree entry does; false when the page
    // left refused, or there is no such page.
    bool showPageOfIndex(int i_index);
    int getActiveIndex() const { return activeIndex; }
    // The page of the start index; null for a page not built.
    OptionsPagesBase* pageAt(int i_index) const;
    QTreeWidget* getTree() const { return tree; }

    static int computeTreeWidth(int i_dpi, int i_screenWidth);
    static std::uint32_t computeSheetColour();

    const std::uint32_t sheetColour;
    const int treeWidth;

protected:
    void onInitDialog() override;
    void onOk() override { applyAllPagesAndClose(); }
    void onCancel() override;
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) override;

private:
    void buildTree();
    void addPageStepKeys();
    // Shows the page i_step entries on in the tree, round from the last to the first.
    void stepPage(int i_step);
    QSize measureLargestPage() const;
    // Grows the sheet, which had i_before before the page was shown, to the pages shown so far:
    // a page first shown after the dialogs' font grew may need more than the pages measured.
    void growToShownPages(const QRect& i_before);
    void onTreeItemChanged(QTreeWidgetItem* i_current);
    void selectTreeEntry(int i_index);
    void endSheet(int i_code);
    void writeSettingsOfOtherSheet() const;

    std::array<OptionsPagesBase*, numOptionsPages> pages{};
    QTreeWidget* tree = nullptr;
    QStackedWidget* stack = nullptr;
    const int startIndex;
    int activeIndex = -1;
    // Settings a sheet opened from this one stored, by their place in the settings table.
    struct StoredByOtherSheet {
        CfgVarValue before;
        CfgVarValue stored;
    };
    std::map<std::size_t, StoredByOtherSheet> storedByOtherSheet;
};

// Installs the sheet as the options dialog the program runs.
void installOptionsDialog();
