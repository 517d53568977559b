// Every entry the user can reach in the menus, the toolbar, the tray and the two context menus:
// an enabled one runs something, and the context menus keep their order, groups and headings.
#include "ControllerFixture.h"
#include "common/RestoreOnExit.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/CommandActions.h"
#include "views/CommandMenus.h"
#include "views/CommandSpec.h"
#include "views/ContextMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// The entries under i_actions, submenus opened; separators and submenu titles are no entries.
void collectEntries(const QList<QAction*>& i_actions, std::vector<const QAction*>& io_entries)
{
    // Recursion replaces each submenu by its contents in place, at whatever depth. The actions
    // stay owned by their menus or window, so the list is valid only as long as those live.
    for (const QAction* action : i_actions) {
        if (action->isSeparator())
            continue;
        if (action->menu() != nullptr)
            collectEntries(action->menu()->actions(), io_entries);
        else
            io_entries.push_back(action);
    }
}

// The tray's line that only closes the menu carries no command.
bool isTrayCloseLine(const QAction& i_entry)
{
    // There is no id to recognise this line by, so the visible text has to match exactly.
    return i_entry.text() == QStringLiteral("Dieses Menü schließen");
}

// A line of a menu as the user sees it: a separator "-", a submenu "> title", or an entry's id.
std::vector<std::string> linesOf(const QMenu& i_menu)
{
    std::vector<std::string> lines;
    for (const QAction* action : i_menu.actions()) {
        if (action->isSeparator()) {
            lines.emplace_back("-");
        } else if (action->menu() != nullptr) {
            lines.push_back("> " + action->text().toStdString());
            // Each level adds two spaces: entry 33025 of a submenu reads "  33025", and one level
            // deeper it would have four.
            for (const std::string& inner : linesOf(*action->menu()))
                lines.push_back("  " + inner);
        } else {
            // An action without data gives "0", since an empty QVariant converts to 0.
            lines.push_back(std::to_string(action->data().toInt()));
        }
    }
    return lines;
}

class MenuEntriesTest : public ControllerFixture {
protected:
    MenuEntriesTest()
    {
        // These three are built once per test. The two context menus depend on a state record and
        // are therefore built anew in allEntries.
        buildMenuBar(*window.menuBar());
        buildToolBar(*window.addToolBar(QStringLiteral("Standard")));
        buildTrayMenu(tray);
    }

    // Every entry of the five places, with the states of a loaded calendar applied.
    std::vector<const QAction*> allEntries(const CommandStateRecord& i_state)
    {
        // Replacing the menus destroys those of an earlier call together with the actions they
        // own, so a list returned earlier must not be used after this point.
        viewMenu = std::make_unique<QMenu>();
        navPaneMenu = std::make_unique<QMenu>();
        buildViewContextMenu(*viewMenu, i_state);
        buildNavPaneContextMenu(*navPaneMenu, i_state);
        // Takes no record: i_state shapes only the two context menus. A test that cares about the
        // menu bar or the toolbar must set the globals before calling.
        applyCommandStates();
        std::vector<const QAction*> entries;
        collectEntries(window.menuBar()->actions(), entries);
        // Finds the bar added in the constructor, which the window owns as its child.
        for (const QToolBar* bar : window.findChildren<QToolBar*>())
            collectEntries(bar->actions(), entries);
        collectEntries(tray.actions(), entries);
        collectEntries(viewMenu->actions(), entries);
        collectEntries(navPaneMenu->actions(), entries);
        return entries;
    }

    FakeMainFrame& frame = mainFrame;
    // Clears the flag after every test, also when an ASSERT leaves the test early. Being declared
    // before the window and the menus, it is destroyed after them.
    struct LoadedReset {
        ~LoadedReset() { areEventArraysLoaded = false; }
    } loadedReset;
    QMainWindow window;
    QMenu tray;
    // Held by the fixture so that the collected actions outlive allEntries.
    std::unique_ptr<QMenu> viewMenu;
    std::unique_ptr<QMenu> navPaneMenu;
};

TEST_F(MenuEntriesTest, EveryEnabledEntryRunsACommand)
{
    for (const bool fileLoaded : {false, true}) {
        SCOPED_TRACE(fileLoaded);
        areEventArraysLoaded = fileLoaded;
        CommandStateRecord record = gatherCommandState();
        // These values overwrite what was gathered and reach only the context menus. With them,
        // entries that need a selected event or a pane of several months are looked at too.
        record.selectedCount = 1;
        record.hasNavPane = true;
        record.navPaneMonths = 6;
        const std::vector<const QAction*> entries = allEntries(record);
        // A lower bound rather than an exact count. Without it an empty list would pass the loop
        // below unnoticed.
        ASSERT_GT(entries.size(), 200u);
        for (const QAction* entry : entries) {
            // Greyed entries may lack a handler, as the headings do, and the tray's closing line
            // has no command to look up.
            if (!entry->isEnabled() || isTrayCloseLine(*entry))
                continue;
            const CommandSpec* spec = findCommandSpec(entry->data().toInt());
            // Has to be an ASSERT, because the next line dereferences spec.
            ASSERT_NE(spec, nullptr) << entry->text().toStdString();
            EXPECT_NE(spec->handler, nullptr) << spec->id << " " << entry->text().toStdString();
        }
    }
}

TEST_F(MenuEntriesTest, WhatIsNotBuiltYetAndTheHeadingsAreGreyed)
{
    areEventArraysLoaded = true;
    const std::vector<const QAction*> entries = allEntries(gatherCommandState());
    for (const int id : {33213, 33191}) {
        // Counts the hits, since an id missing from all the menus would otherwise pass without a
        // single check.
        int seen = 0;
        for (const QAction* entry : entries) {
            if (entry->data().toInt() == id) {
                ++seen;
                EXPECT_FALSE(entry->isEnabled()) << id;
            }
        }
        EXPECT_GT(seen, 0) << id;
    }
}

TEST_F(MenuEntriesTest, TheSearchOptionsTheBarsAndThePaneKeysAreWired)
{
    areEventArraysLoaded = true;
    applyCommandStates();
    for (const int id : {33195, 59392, 59393, 57680, 57681})
        EXPECT_TRUE(commandAction(id)->isEnabled()) << id;

    // The bars' entries show whether the bar is shown and switch it.
    QAction* toolBarEntry = commandAction(59392);
    EXPECT_TRUE(toolBarEntry->isChecked());
    // The tick on the shared action must follow at once, without another call of
    // applyCommandStates.
    dispatchCommand(59392);
    EXPECT_FALSE(frame.toolBarShown);
    EXPECT_FALSE(toolBarEntry->isChecked());
    dispatchCommand(59393);
    EXPECT_FALSE(frame.statusBarShown);
    EXPECT_FALSE(commandAction(59393)->isChecked());

    // The two commands step in opposite directions, so forward, back and forward again leave a sum
    // of 1.
    dispatchCommand(57680);
    dispatchCommand(57681);
    dispatchCommand(57680);
    EXPECT_EQ(frame.paneSteps, 1);
}

// The larger pane font is offered, in the menu bar and in the pane's menu, up to the size the
// screen height gives.
TEST_F(MenuEntriesTest, TheLargerPaneFontIsOfferedBelowTheAutomaticSize)
{
    RestoreOnExit<int, bool> restored{screenHeightPx, CfgVars::doShowCalCtrlBar};
    areEventArraysLoaded = true;
    CfgVars::doShowCalCtrlBar = true;
    struct Case {
        int screenHeight;
        int userPoints;
        bool offered;
    };
    // The pairs lie on both sides of the limit. At 1080 px a font of 12 pt may still grow but one
    // of 13 may not; at 1500 px the limit moves up to 14.
    for (const Case c : {Case{1080, 12, true}, Case{1080, 13, false}, Case{1500, 13, true}, Case{1500, 14, false}}) {
        SCOPED_TRACE(std::to_string(c.screenHeight) + " px, " + std::to_string(c.userPoints) + " pt");
        screenHeightPx = c.screenHeight;
        CfgVars::calCtrlFontSizeUserSpec = c.userPoints;
        // Called for its effects only: it rebuilds navPaneMenu from the new state and updates the
        // shared actions. The returned list is not needed.
        allEntries(gatherCommandState());
        EXPECT_EQ(commandAction(33204)->isEnabled(), c.offered);
        for (const QAction* entry : navPaneMenu->actions()) {
            if (entry->data().toInt() == 33204) {
                EXPECT_EQ(entry->isEnabled(), c.offered);
            }
        }
    }
}

TEST_F(MenuEntriesTest, TheNavigationPaneMenuHasItsTwoGroupsUnderTheirHeadings)
{
    // Filled by hand instead of gathered, so the expected lines do not depend on the globals of
    // the moment.
    CommandStateRecord record;
    record.isDataFileLoaded = true;
    record.doShowCalCtrlBar = true;
    record.hasNavPane = true;
    record.navPaneMonths = 12;
    allEntries(record);
    // 33213 and 33191 are the headings of the two groups. They carry ids like the other entries
    // but are greyed.
    const std::vector<std::string> expected{
        "33213", "33100", "33101", "33102", "33103", "33104", "33063", "33224", "33204", "33203", "1449", "-",
        "33191", "32828", "32829", "32819", "32821", "32824", "32825", "32820", "32839", "33001",
        "> Gehe zu Verlauf-Datum  (Kalenderansicht)", "  33234", "  33235", "  33232", "  33233", "  33237",
        "  33238", "  33236"};
    EXPECT_EQ(linesOf(*navPaneMenu), expected);
    // The first line is greyed and the one after it is not, which shows that the heading alone is
    // disabled and not its whole group.
    EXPECT_FALSE(navPaneMenu->actions().front()->isEnabled()) << "the first heading";
    EXPECT_TRUE(navPaneMenu->actions().at(1)->isEnabled());
}

TEST_F(MenuEntriesTest, TheViewMenuGroupsTheEventTheJumpsAndTheProgram)
{
    CommandStateRecord record;
    record.isDataFileLoaded = true;
    allEntries(record);
    // The & in the submenu titles marks the shortcut letter. QAction::text returns it, so it
    // belongs to the expected text.
    const std::vector<std::string> expected{
        "33040", "-",
        "57635", "57634", "57637", "32920", "-",
        "> &Hervorhebung", "  33025", "  33022", "  33023", "  33024",
        "> Ver&bergen", "  32928", "  32929", "  32902",
        "> &Erinnerung", "  33010", "  33011", "  33184", "-",
        "33046", "33047", "33048", "33195", "-",
        "32820", "32839", "33001", "32995",
        "> Gehe zu Verlauf-Datum  (Kalenderansicht)", "  33234", "  33235", "  33232", "  33233", "  33237",
        "  33238", "  33236", "-",
        "33098", "33269", "33270", "33105", "33271", "-",
        "33280", "33265", "22", "33243", "32988", "-",
        "33006", "32998", "-",
        "32774", "33181", "57664"};
    EXPECT_EQ(linesOf(*viewMenu), expected);
}

// The layouts hold exactly the commands that the table places in the two menus.
TEST_F(MenuEntriesTest, TheLayoutsHoldTheCommandsOfTheirMenus)
{
    // Lines with id 0 carry no command and are skipped. A command listed twice in one layout fails
    // here, because the second insert reports false.
    const auto idsOf = [](std::span<const ContextMenuLine> i_layout) {
        std::set<int> ids;
        for (const ContextMenuLine& line : i_layout) {
            if (line.id != 0) {
                EXPECT_TRUE(ids.insert(line.id).second) << line.id;
            }
        }
        return ids;
    };
    // menus is a bit mask, so one command may land in both sets, as 32820 does. A command flagged
    // in the table but absent from the layout fails below, and so does the reverse.
    std::set<int> inView;
    std::set<int> inNavPane;
    for (const CommandSpec& spec : commandTable()) {
        if ((spec.menus & inViewMenu) != 0)
            inView.insert(spec.id);
        if ((spec.menus & inNavPaneMenu) != 0)
            inNavPane.insert(spec.id);
    }
    EXPECT_EQ(idsOf(viewContextMenuLayout()), inView);
    EXPECT_EQ(idsOf(navPaneContextMenuLayout()), inNavPane);
}

}  // namespace
