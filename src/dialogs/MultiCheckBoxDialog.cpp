/*
 * Builds and runs a dialog of check boxes in which an item can depend on the one before it. All
 * item controls are created disabled, the start enables those in use, and the fill sets texts and
 * ticks and disables dependants of unticked items. Clicks write to checked at once, so the array
 * and the controls stay in step while the dialog is open.
 */
#include "dialogs/MultiCheckBoxDialog.h"

#include "dialogs/CtrlFactory.h"
#include "foundation/Cp1252.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The lines the text breaks itself stay whole: the dialog grows rather than wrap them again into a
// short line before the break. Only the text's last line wraps within the width.
void keepBrokenLinesWhole(QLabel& io_label)
{
    // Of three lines only the first two are measured. A text without a break leaves widest at 0,
    // so the minimum is then just the spare character and the margins.
    const QStringList lines = io_label.text().split(u'\n');
    int widest = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        widest = std::max(widest, io_label.fontMetrics().horizontalAdvance(lines[i]));
    // A character's room more, so that the longest line does not touch the label's edge.
    const int room = io_label.fontMetrics().averageCharWidth();
    const QMargins margins = io_label.contentsMargins();
    // The label's margin and frame count twice, once for the left and once for the right side.
    io_label.setMinimumWidth(widest + room + margins.left() + margins.right() +
                             2 * (io_label.margin() + io_label.frameWidth()));
}

}  // namespace

MultiCheckBoxDialog::MultiCheckBoxDialog() : QorDialogBase(179, MCB_PANEL_CTRLID)
{
    // One handler serves every item, so that the last items also enable the items that follow them.
    for (int item = 1; item <= maxItems; ++item)
        onCommand(itemIds[item], [this, item] { onItemClicked(item); });
    onCommand(MCB_SELECT_ALL_CTRLID, [this] { setAllItems(true); });
    onCommand(MCB_REMOVE_ALL_CTRLID, [this] { setAllItems(false); });
    onCommand(MCB_BOTTOM_CHECK_CTRLID, [this] { onBottomCheckClicked(); });
    buildTemplate();
}

void MultiCheckBoxDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* page = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(makeIconLabel(), 0, Qt::AlignTop);
    top->addWidget(makeLabel(*this, this, LABEL1_CTRLID, ""), 1);
    page->addLayout(top);

    QFrame* panel = makePanel(*this, this, MCB_PANEL_CTRLID);
    auto* items = new QGridLayout(panel);
    for (int item = 1; item <= maxItems; ++item) {
        auto* box = makeCtrl<QCheckBox>(*this, panel, itemIds[item]);
        box->setEnabled(false);
        // Fills column by column: item 6 lands in row 5 of column 0, item 7 in row 0 of column 1.
        items->addWidget(box, (item - 1) % 6, (item - 1) / 6);
    }
    page->addWidget(panel, 1);

    QHBoxLayout* buttons = makeOkCancelRow(*this, this);
    buttons->insertWidget(0, makeCtrl<QPushButton>(*this, this, MCB_SELECT_ALL_CTRLID, "Alle auswählen"_w1252));
    buttons->insertWidget(1, makeCtrl<QPushButton>(*this, this, MCB_REMOVE_ALL_CTRLID, "Alle entfernen"));
    page->addLayout(buttons);
    page->addWidget(makeCtrl<QCheckBox>(*this, this, MCB_BOTTOM_CHECK_CTRLID));
}

void MultiCheckBoxDialog::onInitDialog()
{
    focusCtrl(OK_CTRLID);
    enableCtrl(LABEL1_CTRLID, true);
    // Must come before the fill: enabling the items afterwards would undo what followPrevItem
    // disabled there.
    for (int item = 1; item <= numItems; ++item)
        enableCtrl(itemIds[item], true);
    showCtrl(MCB_BOTTOM_CHECK_CTRLID, showBottomCheck);
    enableCtrl(MCB_BOTTOM_CHECK_CTRLID, showBottomCheck);
    QorDialogBase::onInitDialog();
    // Has to precede sizeToTemplate, which widens the dialog to the layout's minimum and so takes
    // this label width into account.
    keepBrokenLinesWhole(*static_cast<QLabel*>(ctrl(LABEL1_CTRLID)));
    sizeToTemplate(268, 272);
}

void MultiCheckBoxDialog::exchangeData(bool i_save)
{
    if (i_save) {
        for (int item = 1; item <= numItems; ++item)
            checked[item] = isCtrlChecked(itemIds[item]);
        return;
    }
    exchangeStdCtrls(false);
    for (int item = 1; item <= numItems; ++item) {
        setCtrlText(itemIds[item], itemTexts[item]);
        setCtrlChecked(itemIds[item], checked[item]);
        // The last item in use has no follower to set; without this test an unused item could
        // become enabled.
        if (item < numItems)
            followPrevItem(item);
    }
    // Ticked means: do not show the dialog again.
    setCtrlChecked(MCB_BOTTOM_CHECK_CTRLID, !CfgVars::doShowMultipleCopyDlg);
    setCtrlText(MCB_BOTTOM_CHECK_CTRLID, bottomCheckText);
}

// An unticked item 3 disables item 4 if dependsOnPrev[4] is set. Item 4 keeps its own tick, and
// items after it are not looked at again. The bound keeps item 12 from reading index 13.
void MultiCheckBoxDialog::followPrevItem(int i_item)
{
    if (i_item < maxItems && dependsOnPrev[i_item + 1])
        enableCtrl(itemIds[i_item + 1], checked[i_item]);
}

void MultiCheckBoxDialog::onItemClicked(int i_item)
{
    // Stored first because followPrevItem decides by checked, not by the control.
    checked[i_item] = isCtrlChecked(itemIds[i_item]);
    anyCheckBoxClicked = true;
    followPrevItem(i_item);
}

void MultiCheckBoxDialog::setAllItems(bool i_checked)
{
    // Only the items in use: an unused item is never enabled.
    for (int item = 1; item <= numItems; ++item) {
        checked[item] = i_checked;
        setCtrlChecked(itemIds[item], i_checked);
        // From item 2 on, the previous item has just been given the same state, so i_checked can
        // stand for it.
        if (dependsOnPrev[item])
            enableCtrl(itemIds[item], i_checked);
    }
    anyCheckBoxClicked = true;
}

void MultiCheckBoxDialog::onBottomCheckClicked()
{
    // Flips the setting without reading the control; this fits because the fill ticked the box
    // from the setting's opposite.
    CfgVars::doShowMultipleCopyDlg = !CfgVars::doShowMultipleCopyDlg;
    markSettingsChanged();
    anyCheckBoxClicked = true;
}

ui::CtlColours MultiCheckBoxDialog::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    if (i_id == MCB_BOTTOM_CHECK_CTRLID)
        return chooseDlgBgCheckBoxColours(scheme);
    return QorDialogBase::handleCtlColor(i_id, i_kind);
}
