/*
 * Checks which rows of the two context menus are enabled and which show a picture, and how the
 * options dialog is launched. The menu tests fill a CommandStateRecord by hand, ask the rule
 * functions directly and also build real menus, reading the command id back from each item's data.
 * The launcher tests put a recording function in place of the dialog, so they can choose its
 * answer and see which page was asked for.
 */
#include "ControllerFixture.h"
#include "common/FileBytes.h"
#include "common/ScopedUserFolders.h"
#include "foundation/SettingsChangeFlags.h"
#include "platform/XdgFolders.h"
#include "views/CommandActions.h"
#include "views/CommandSpec.h"
#include "views/ContextMenus.h"
#include "views/OptionsDialogLauncher.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace {

// An unknown id is recorded as a failure, but the test continues with an empty spec. ASSERT_NE
// cannot be used here, because it returns without a value.
const CommandSpec& specOf(int i_id)
{
    const CommandSpec* spec = findCommandSpec(i_id);
    EXPECT_NE(spec, nullptr) << i_id;
    // Static, so that the returned reference stays valid after the call.
    static const CommandSpec none{};
    return spec != nullptr ? *spec : none;
}

}  // namespace

TEST(ContextMenus, WithoutACalendarEveryRowOfTheViewMenuIsGreyedAboutIncluded)
{
    const CommandStateRecord noFile;
    CommandStateRecord loaded;
    loaded.isDataFileLoaded = true;
    loaded.selectedCount = 1;
    for (const ContextMenuRow& row : viewContextMenuRows()) {
        const CommandSpec* spec = findCommandSpec(row.id);
        // Rows whose id belongs to no command have no spec to pass to the rule.
        if (spec == nullptr)
            continue;
        EXPECT_FALSE(isViewMenuItemEnabled(*spec, noFile)) << row.id;
    }
    // 57664 has the update rule none in the table, yet this menu greys it without a calendar, so
    // both states are checked.
    for (int id : {57664, 57635, 32920})
        EXPECT_TRUE(isViewMenuItemEnabled(specOf(id), loaded)) << id;

    QObject owner;
    commandActions(owner);
    QMenu menu;
    buildViewContextMenu(menu, noFile);
    // Without this, an empty menu would pass the loop below unnoticed.
    ASSERT_FALSE(menu.actions().isEmpty());
    for (const QAction* item : menu.actions())
        EXPECT_FALSE(item->isEnabled() && item->text().contains(QStringLiteral("Zandrel"))) << item->text().toStdString();
}

// The view's menu shows pictures on the rows that have one, hiding and reminders included; the
// navigation pane's menu shows none.
TEST(ContextMenus, OnlyTheViewMenusRowsWithAPictureShowOne)
{
    QObject owner;
    commandActions(owner);
    std::map<int, bool> shown;
    // Descends into submenus and records only their items. A lambda cannot name itself, so it is
    // handed in as i_self.
    const auto collect = [&shown](const QMenu& i_menu, const auto& i_self) -> void {
        for (const QAction* item : i_menu.actions()) {
            if (item->menu() != nullptr)
                i_self(*item->menu(), i_self);
            else if (!item->isSeparator())
                shown[item->data().toInt()] = !item->icon().isNull();
        }
    };
    QMenu view;
    buildViewContextMenu(view, CommandStateRecord{});
    collect(view, collect);
    // operator[] yields false for an id not collected, so a missing row fails here too.
    for (const int id : {57635, 32928, 32929, 33010, 33011, 33024, 32820, 57664})
        EXPECT_TRUE(shown[id]) << id;
    for (const int id : {32902, 33184, 32988, 33046, 22, 33040, 32774})
        EXPECT_FALSE(shown[id]) << id;

    // Pictures recorded for the view menu would otherwise fail the last loop.
    shown.clear();
    QMenu navPane;
    buildNavPaneContextMenu(navPane, CommandStateRecord{});
    collect(navPane, collect);
    ASSERT_FALSE(shown.empty());
    for (const auto& [id, picture] : shown)
        EXPECT_FALSE(picture) << id;
}

// The pane's menu belongs to the view, whose rules decide its month items: the month counts only in
// the calendar view with the pane shown, the other counts there with 6 to 12 months; without a pane
// the other counts stay greyed. The menu the user opens shows the same.
TEST(ContextMenus, ThePanesMonthItemsFollowTheViewsRules)
{
    struct Case {
        int actView;
        bool paneShown;
        bool hasPane;
        int months;
        bool monthsEnabled;
        bool otherCountsEnabled;
    };
    // 6 and 12 are the limits for the other counts, and 3 lies below them. Without a pane, 6
    // months still enable the month items but not the other counts.
    const Case cases[] = {
        {2, true, true, 6, true, true},    {2, true, true, 12, true, true}, {2, true, true, 7, true, true},
        {2, true, true, 11, true, true},   {2, true, true, 3, true, false}, {2, true, false, 6, true, false},
        {3, true, true, 6, false, false},  {2, false, true, 6, false, false},
    };
    QObject owner;
    commandActions(owner);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.actView << ", shown " << c.paneShown << ", pane "
                                        << c.hasPane << ", " << c.months << " months");
        CommandStateRecord state;
        state.actView = c.actView;
        // The record holds view and category separately, so they are kept matching: view 2 gives
        // 1, view 3 gives 2.
        state.actViewCateg = c.actView == 2 ? 1 : 2;
        state.doShowCalCtrlBar = c.paneShown;
        state.hasNavPane = c.hasPane;
        state.navPaneMonths = c.months;
        for (const int id : {33100, 33101, 33102, 33103, 33104})
            EXPECT_EQ(isNavPaneMenuItemEnabled(specOf(id), state), c.monthsEnabled) << id;
        EXPECT_EQ(isNavPaneMenuItemEnabled(specOf(33063), state), c.otherCountsEnabled);

        QMenu menu;
        buildNavPaneContextMenu(menu, state);
        std::map<int, bool> enabled;
        for (const QAction* item : menu.actions())
            enabled[item->data().toInt()] = item->isEnabled();
        // at throws for a missing item, so absence cannot pass as greyed.
        EXPECT_EQ(enabled.at(33100), c.monthsEnabled);
        EXPECT_EQ(enabled.at(33063), c.otherCountsEnabled);
    }
}

// Replaces the process-wide dialog runner for each test. The function captures this, so the
// destructor must put the previous one back before the fixture is gone.
class OptionsLauncherTest : public ControllerFixture {
protected:
    OptionsLauncherTest()
    {
        previous = setOptionsDialogRunner([this](int i_page) {
            pages.push_back(i_page);
            // Read at each call, so a test can switch between OK and cancel.
            return answerOk;
        });
    }
    ~OptionsLauncherTest() override { setOptionsDialogRunner(previous); }

    std::filesystem::path autoStartEntry() const { return platform::userConfigFolder() / "autostart" / "zandrel.desktop"; }

    ScopedUserFolders user;
    RestoreOnExit<int, bool> settings{CfgVars::lastUsedOptionsDlgTab, CfgVars::doAutoStart};
    OptionsDialogRunner previous;
    std::vector<int> pages;
    bool answerOk = true;
};

TEST_F(OptionsLauncherTest, TheLastPageIsShownOnlyWhenItIsAPageOfTheDialog)
{
    struct Case {
        int lastTab;
        int request;
        int page;
    };
    // Request 16 asks for the last used page: 4 is taken, while 15 and -1 fall back to 0. Request
    // 9 wins over the stored 4.
    const Case cases[] = {{15, 16, 0}, {4, 16, 4}, {-1, 16, 0}, {4, 9, 9}};
    for (const Case& c : cases) {
        CfgVars::lastUsedOptionsDlgTab = c.lastTab;
        pages.clear();
        showOptionsDialog(c.request);
        // Comparing the whole vector also proves that the dialog ran exactly once.
        EXPECT_EQ(pages, std::vector<int>{c.page}) << c.lastTab << " " << c.request;
    }
}

TEST_F(OptionsLauncherTest, AnAutostartEntryLeftWithTheOptionOffGoesAfterOk)
{
    std::filesystem::create_directories(autoStartEntry().parent_path());
    writeFileBytes(autoStartEntry(), "[Desktop Entry]\nExec=/alt/zandrel -auto\n");
    CfgVars::doAutoStart = false;

    // Cancel comes first, because OK removes the entry. The flag is reset so that its later value
    // stems from this call.
    answerOk = false;
    settingsChanged = false;
    showOptionsDialog(16);
    EXPECT_TRUE(std::filesystem::exists(autoStartEntry()));
    EXPECT_TRUE(settingsChanged);

    answerOk = true;
    showOptionsDialog(16);
    EXPECT_FALSE(std::filesystem::exists(autoStartEntry()));
    EXPECT_TRUE(isLayoutDirty);
}
