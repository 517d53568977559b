#pragma once

#include "entry/EventInputDialog.h"
#include "qtplatform/IdDialog.h"

#include <array>
#include <cstdint>

class DetailsPage;
class EventInputPage;
class EventInputPagesBase;
class QTabWidget;
class RecurInputPage;

// The event entry dialog: the main page, the recurrence page and the details page on tabs over
// the working copy dialogEvent, with OK and Cancel (no Apply: every accepted input is in the
// working copy at once, only OK commits it).
//
// Leaving a page runs its exchange (which saves, when that page holds the truth), showing a page
// runs it again (which loads); a page is built and its onInitDialog run when it is first shown.
class EventInputSheet final : public ui::IdDialog, public EventInputDialog {
public:
    static constexpr int mainPageIndex = 0;
    static constexpr int recurPageIndex = 1;
    static constexpr int detailsPageIndex = 2;

    EventInputSheet();
    ~EventInputSheet() override;

    int doModal() override;
    int getReminderOutcome() const override { return pastReminderDecision; }

    // What the dialog did, from the entry globals: 0 cancelled, else getEntryChangeKind.
    static int getChangeKind();
    // The discard question of a cancel with changes: 6 yes, 7 or 2 no.
    int askDiscardChanges() const;
    bool isEnded() const { return ended; }
    void endWithOk();
    void endWithCancel();
    // Shows the page of the index, as clicking its tab does.
    void setActivePage(int i_index);
    int getActivePage() const;
    bool wasPageShown(int i_index) const { return pageInitialised[static_cast<std::size_t>(i_index)]; }

    EventInputPage& getMainPage() const { return *mainPage; }
    RecurInputPage& getRecurPage() const { return *recurPage; }
    DetailsPage& getDetailsPage() const { return *detailsPage; }

    // The colour of the sheet around its pages.
    static std::uint32_t computeSheetColour();

    // The outcome of the past-reminder question of the main page's save: 0, 1 or 2.
    int pastReminderDecision = 0;
    bool cancelled = false;
    // The sheet was ended by OK (or one of the end operations).
    bool ended = false;
    bool greyedQuestionAsked = false;
    const std::uint32_t sheetColour;

protected:
    void onInitDialog() override;
    void onOk() override;
    void onCancel() override;
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) override;

private:
    EventInputPagesBase& pageAt(int i_index) const;
    void showPage(int i_index);
    void onTabChanged(int i_index);
    void askAfterStyleButtons();

    QTabWidget* tabs = nullptr;
    EventInputPage* mainPage = nullptr;
    RecurInputPage* recurPage = nullptr;
    DetailsPage* detailsPage = nullptr;
    std::array<bool, 3> pageInitialised{};
    int shownPageIndex = -1;
};

// Installs the sheet as the program's event entry dialog.
void installEventInputSheet();
