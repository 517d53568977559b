/*
 * Runs the event entry dialog: three pages on tabs over the working copy dialogEvent. A tab change
 * first runs the exchange of the page being left, which can refuse, and then showPage sets up the
 * new page on its first show and runs its exchange. OK asks the recurrence page, then the main
 * page, and ends the dialog when both accept. Cancel is handed to the main page, and the public
 * end operations let a page close the sheet.
 */
#include "entry/EventInputSheet.h"

#include "dialogs/CtrlFactory.h"
#include "messages/HighlightHints.h"
#include "entry/DetailsPage.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputPage.h"
#include "entry/RecurInputPage.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "qtplatform/UiText.h"
#include "render/ColourThemes.h"
#include "settings/CfgVars.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr std::uint32_t plainSheetColour = 0xEEEEEE;

}  // namespace

EventInputSheet::EventInputSheet() : sheetColour(computeSheetColour())
{
    auto* column = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    // The main page's construction resets the dialog state; the other pages follow it.
    mainPage = new EventInputPage;
    recurPage = new RecurInputPage;
    detailsPage = new DetailsPage;
    // The tab order must match mainPageIndex, recurPageIndex and detailsPageIndex. The pages get
    // their sheet only here, so their constructors still see a null sheet.
    for (EventInputPagesBase* page : {static_cast<EventInputPagesBase*>(mainPage),
                                      static_cast<EventInputPagesBase*>(recurPage),
                                      static_cast<EventInputPagesBase*>(detailsPage)}) {
        page->sheet = this;
        tabs->addTab(page, ui::toQString(page->getCaption()));
    }
    column->addWidget(tabs);
    column->addLayout(makeOkCancelRow(*this, this));
    // Connected last: adding the first tab makes it current and emits currentChanged, which would
    // otherwise show a page before the dialog is set up.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int i_index) { onTabChanged(i_index); });
}

EventInputSheet::~EventInputSheet()
{
    // The pages go with the tabs after this object: no tab change may reach them then.
    disconnect(tabs, nullptr, this, nullptr);
}

std::uint32_t EventInputSheet::computeSheetColour()
{
    return CfgVars::doShowColoredDialogs ? getAppLookDarkColour(CfgVars::appLook) : plainSheetColour;
}

int EventInputSheet::doModal()
{
    const int result = IdDialog::doModal();
    // The change kind compares the kind the user left with the one loaded.
    entryEvType = dialogEvent.evType;
    return result;
}

void EventInputSheet::onInitDialog()
{
    enlargeOkCancelButtons(*this);
    // The first tab is current already, so no currentChanged comes for it and its page has to be
    // shown by hand.
    showPage(mainPageIndex);
}

EventInputPagesBase& EventInputSheet::pageAt(int i_index) const
{
    switch (i_index) {
    case recurPageIndex: return *recurPage;
    case detailsPageIndex: return *detailsPage;
    default: return *mainPage;
    }
}

void EventInputSheet::setActivePage(int i_index)
{
    tabs->setCurrentIndex(i_index);
}

int EventInputSheet::getActivePage() const
{
    return tabs->currentIndex();
}

void EventInputSheet::onTabChanged(int i_index)
{
    if (shownPageIndex >= 0 && shownPageIndex != i_index && !pageAt(shownPageIndex).doDataExchange()) {
        // Without the blocker the jump back would enter onTabChanged again and run the exchange of
        // the refusing page a second time.
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(shownPageIndex);
        return;
    }
    showPage(i_index);
}

void EventInputSheet::showPage(int i_index)
{
    EventInputPagesBase& page = pageAt(i_index);
    // The flag also answers wasPageShown, by which OK leaves out a page the user has not opened.
    bool& initialised = pageInitialised[static_cast<std::size_t>(i_index)];
    if (!initialised) {
        initialised = true;
        page.onInitDialog();
        page.applyCtlColours();
    }
    shownPageIndex = i_index;
    page.doDataExchange();
}

void EventInputSheet::onOk()
{
    if (wasPageShown(recurPageIndex)) {
        recurPage->onOk();
        if (!recurPage->isDataValid)
            return;
    }
    if (wasPageShown(mainPageIndex)) {
        mainPage->onOk();
        if (!mainPage->isDataValid)
            return;
    }
    if (!mainPage->inputValid || !recurPage->isOkAccepted)
        return;
    endDialog(ui::IDOK_DLGRESULT);
    if (mainPage->styleSetByButtons)
        askAfterStyleButtons();
    ended = true;
}

void EventInputSheet::askAfterStyleButtons()
{
    const bool greyed = dialogEvent.style == 0;
    // From here on askDiscardChanges returns IDCANCEL_MBRESULT without asking, which counts as a
    // no.
    if (greyed && !CfgVars::doShowGreyedOutEvts)
        greyedQuestionAsked = true;
    hintHighlightStyleInput(greyed, refreshActiveView);
}

void EventInputSheet::onCancel()
{
    mainPage->onCancel();
}

void EventInputSheet::endWithOk()
{
    ended = true;
    endDialog(ui::IDOK_DLGRESULT);
}

void EventInputSheet::endWithCancel()
{
    cancelled = true;
    ended = true;
    endDialog(ui::IDCANCEL_DLGRESULT);
}

int EventInputSheet::askDiscardChanges() const
{
    if (greyedQuestionAsked)
        return IDCANCEL_MBRESULT;
    const std::string what(entryIsNewEvent ? "Eingaben" : "Änderungen"_w1252);
    const std::string text = "Es wurden schon " + what + " vorgenommen!\n\nWollen Sie wirklich alle " + what +
                             " verwerfen\nund den Dialog verlassen ? ";
    return showYesNoDlgWithCheckBox("Eingabefehler", text, 560, 380, false, "", "");
}

int EventInputSheet::getChangeKind()
{
    if (entryCancelled)
        return ENTRY_CANCELLED;
    // getEntryChangeKind works from the entry globals, so the kind has to be brought up to date
    // before the call.
    entryEvType = dialogEvent.evType;
    return getEntryChangeKind();
}

ui::CtlColours EventInputSheet::ctlColours(int i_id, ui::CtlKind i_kind)
{
    // Only the sheet itself, asked for with id 0, has a colour here; its child controls get none
    // from it.
    if (i_id == 0 && i_kind == ui::DIALOG_CTLKIND)
        return {std::nullopt, sheetColour};
    return {};
}

void installEventInputSheet()
{
    setEventInputDialogFactory([] { return std::make_unique<EventInputSheet>(); });
}
